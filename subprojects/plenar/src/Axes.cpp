/*
 * Derives one axis per dimension from two opposite corners and settings common to them all, and
 * reads, copies, maps, draws and prints the set. The corners, colour and scale-number settings are
 * the source from which update() fills the axes. Accessors on the handle raise needsUpdate and
 * hand out a reference; drawing, copying and mapping run the pending update first.
 */
#include "Axes.h"

#include "Map.h"
#include "ReadLimits.h"

#include <helia/Debug.h>
#include <kestra/GUI.h>

#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include "PlenarChannels.h"

namespace plenar {

ActualAxes::ActualAxes(const Space& space)
    : ActualGeomObj(space),
      cornerInf(space.dim(), 0.0),
      cornerSup(space.dim(), 0.0),
      scaleNumbersSize(GUI::default_textsize) {
  for (unsigned i = 0; i < space.dim(); ++i) axes_.emplace_back(space);
}

ActualAxes::ActualAxes(const Space& space, std::istream& is) : ActualAxes(space) {
  const std::size_t d = space.dim();
  ColorState c;
  c.read(is);
  std::vector<double> inf = read_coords(is, d);
  std::vector<double> sup(d, 1.0);
  for (double& x : sup) is >> x;
  bool scale = false;
  long long size = 0, n = 0;
  read_flag(is, scale);
  is >> size >> n;
  if (!is.good()) return;
  // The sign of n is tested before the cast, since -1 would turn into a huge unsigned number. The
  // size has to fit the 32-bit field it goes into.
  if (size < 0 || size > std::numeric_limits<std::uint32_t>::max() || n < 0 ||
      static_cast<unsigned long long>(n) > MAX_SCALE_NUMBERS()) {
    is.setstate(std::ios::badbit);
    return;
  }
  std::vector<Axis> axes;
  for (std::size_t i = 0; i < d; ++i) {
    std::string word;
    is >> word;
    if (word != "#Axis") {
      is.setstate(std::ios::badbit);
      return;
    }
    Axis axis(space, is);
    if (!is.good()) return;
    axes.push_back(axis);
  }
  // Nothing is taken over before this point, so each return above leaves the default axes built by
  // the delegated constructor.
  colors = c;
  cornerInf = std::move(inf);
  cornerSup = std::move(sup);
  hasScaleNumbers = scale;
  scaleNumbersSize = static_cast<std::uint32_t>(size);
  nScaleNumbers = static_cast<std::uint64_t>(n);
  axes_ = std::move(axes);
  // Replaces the corners, label shifts, colour and scale settings that the axis records brought by
  // those derived from the common values.
  update();
  if (Debug::debugging(PlenarChannels::plenarRead)) {
    std::cerr << "ActualAxes ctor(const Space&, std::istream&):\n";
    print(std::cerr);
  }
}

ActualAxes::ActualAxes(const ActualAxes& other) : ActualGeomObj(other) {
  // Has to run before axes_ is copied; otherwise stale axes would be copied and then marked as
  // current below.
  other.update_if_needed();
  colors = other.colors;
  cornerInf = other.cornerInf;
  cornerSup = other.cornerSup;
  hasScaleNumbers = other.hasScaleNumbers;
  scaleNumbersSize = other.scaleNumbersSize;
  nScaleNumbers = other.nScaleNumbers;
  axes_ = other.axes_;
  needsUpdate = false;
}

void ActualAxes::update() {
  const std::size_t d = space().dim();
  for (std::size_t i = 0; i < d && i < axes_.size(); ++i) {
    Axis& axis = axes_[i];
    axis.color() = colors.color;
    std::vector<double>& inf = axis.corner_inf();
    std::vector<double>& sup = axis.corner_sup();
    std::vector<double>& shift = axis.label_shift();
    // Axis i varies in coordinate i only. With corners (0,0) and (4,3), axis 0 runs from (0,0) to
    // (4,0) with label shift (0,-0.02), and axis 1 from (0,0) to (0,3) with shift (-0.02,0).
    for (std::size_t j = 0; j < d; ++j) {
      if (j == i) {
        inf[j] = cornerInf[j];
        sup[j] = cornerSup[j];
        shift[j] = 0;
      } else {
        inf[j] = sup[j] = cornerInf[j];
        shift[j] = -0.02;
      }
    }
    axis.hasScaleNumbers() = hasScaleNumbers;
    axis.scaleNumbersSize() = scaleNumbersSize;
    axis.nScaleNumbers() = nScaleNumbers;
    axis.textPosition() = i == 0 ? Graphics::Below : Graphics::Left;
    axis.projectionIndex() = i;
  }
  needsUpdate = false;
}

// As for an axis: bodies live on the heap as non-const objects, so the lazy
// update through the const path is sound.
void ActualAxes::update_if_needed() const {
  if (needsUpdate) const_cast<ActualAxes*>(this)->update();
}

std::shared_ptr<ActualGeomObj> ActualAxes::image(const Map& map) const {
  check_domain(map);
  const std::size_t m = map.range().dim();
  // Keeps the loop below within axes_. A range of fewer dimensions is accepted, and the later axes
  // are dropped.
  if (m > axes_.size()) throw std::out_of_range("Axes: image in a space of more dimensions than the axes");
  update_if_needed();
  auto img = std::make_shared<ActualAxes>(map.range());
  img->colors = colors;
  img->hasScaleNumbers = hasScaleNumbers;
  img->scaleNumbersSize = scaleNumbersSize;
  img->nScaleNumbers = nScaleNumbers;
  // The constructor has already made default axes, and the images would be appended behind them.
  img->axes_.clear();
  for (std::size_t i = 0; i < m; ++i) img->axes_.emplace_back(map, axes_[i]);
  img->cornerInf = map.image_of(cornerInf);
  img->cornerSup = map.image_of(cornerSup);
  // The axes are already mapped one by one. An update would rebuild them parallel to the
  // coordinate axes from the mapped corners, which differs under a rotation, for example.
  img->needsUpdate = false;
  return img;
}

void ActualAxes::draw(Prims& prims) const {
  update_if_needed();
  for (const Axis& axis : axes_) axis.draw(prims);
}

void ActualAxes::obscure() {
  for (Axis& axis : axes_) axis.obscure();
}

void ActualAxes::reveal() {
  for (Axis& axis : axes_) axis.reveal();
}

void ActualAxes::print(std::ostream& os) const {
  os << "#Axes ";
  colors.write(os);
  os << '\n';
  write_coords(os, cornerInf);
  os << '\n';
  write_coords(os, cornerSup);
  os << '\n';
  write_flag(os, hasScaleNumbers);
  os << ' ' << scaleNumbersSize << ' ' << nScaleNumbers << '\n';
  for (const Axis& axis : axes_) axis.print(os);
}

Axes::Axes(const Space& space) : GeomObj(std::make_shared<ActualAxes>(space)) {}

Axes::Axes(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualAxes>(space, is)) {}

Axes::Axes(const Map& map, const Axes& a) : GeomObj(map, a) {}

// Write through the reference before the next draw, copy or image: the update clears the flag, and
// a later write through the same reference goes unnoticed.
double& Axes::corner_inf(std::size_t i) {
  if (i >= space().dim()) throw std::out_of_range("range violation");
  ActualAxes& a = own<ActualAxes>();
  a.needsUpdate = true;
  return a.cornerInf[i];
}

double& Axes::corner_sup(std::size_t i) {
  if (i >= space().dim()) throw std::out_of_range("range violation");
  ActualAxes& a = own<ActualAxes>();
  a.needsUpdate = true;
  return a.cornerSup[i];
}

std::uint32_t& Axes::scaleNumbersSize() {
  ActualAxes& a = own<ActualAxes>();
  a.needsUpdate = true;
  return a.scaleNumbersSize;
}

}  // namespace plenar
