/*
 * Builds, updates, draws and stores a labelled line, as a body that handles can share and a handle
 * that copies it before a change. Accessors of the handle raise flags, and the next draw, print or
 * image runs the pending update: value corners first, then labels, then the array that draw hands
 * to the graphics. Labels take their places from the corners but their numbers from the value
 * corners, which lets an image move the line and keep the numbers.
 */
#include "Axis.h"

#include "Map.h"
#include "ReadLimits.h"

#include <kestra/GUI.h>
#include <doral/Prims.h>

#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace plenar {

ActualAxis::ActualAxis(const Space& space)
    : ActualGeomObj(space),
      cornerInf(space.dim(), 0.0),
      cornerSup(space.dim(), 1.0),
      valueStart(space.dim(), 0.0),
      valueEnd(space.dim(), 1.0),
      labelShift(space.dim(), 0.0),
      scaleNumbersSize(GUI::default_textsize) {}

ActualAxis::ActualAxis(const Space& space, std::istream& is) : ActualAxis(space) {
  const std::size_t d = space.dim();
  ColorState c;
  c.read(is);
  std::vector<double> inf = read_coords(is, d), sup = read_coords(is, d);
  std::vector<double> start = read_coords(is, d), end = read_coords(is, d), shift = read_coords(is, d);
  bool corners = false, scale = false;
  long long size = 0, n = 0, position = 0, projection = 0;
  read_flag(is, corners);
  read_flag(is, scale);
  is >> size >> n >> position >> projection;
  // The fields are still untouched here, so a failed read leaves a complete default axis. End of
  // input fails this test too, so a record needs a character after its last number, such as the
  // newline that print writes.
  if (!is.good()) return;
  // The numbers are read as signed so that a minus sign shows here; -1 read straight into an
  // unsigned field would wrap to a huge value.
  if (size < 0 || size > std::numeric_limits<std::uint32_t>::max() || n < 0 ||
      static_cast<unsigned long long>(n) > MAX_SCALE_NUMBERS() || position < 0 || position > MAX_TEXT_POSITION() ||
      projection < 0 || static_cast<unsigned long long>(projection) >= d) {
    is.setstate(std::ios::badbit);
    return;
  }
  colors = c;
  cornerInf = std::move(inf);
  cornerSup = std::move(sup);
  valueStart = std::move(start);
  valueEnd = std::move(end);
  labelShift = std::move(shift);
  valueCorners = corners;
  hasScaleNumbers = scale;
  scaleNumbersSize = static_cast<std::uint32_t>(size);
  nScaleNumbers = static_cast<std::uint64_t>(n);
  textPosition = static_cast<Graphics::TextPosition>(position);
  projectionIndex = static_cast<std::uint64_t>(projection);
  labelsOutOfDate = true;
  update();
}

ActualAxis::ActualAxis(const ActualAxis& other)
    : ActualGeomObj(other),
      colors(other.colors),
      cornerInf(other.cornerInf),
      cornerSup(other.cornerSup),
      valueStart(other.valueStart),
      valueEnd(other.valueEnd),
      labelShift(other.labelShift),
      valueCorners(other.valueCorners),
      hasScaleNumbers(other.hasScaleNumbers),
      scaleNumbersSize(other.scaleNumbersSize),
      nScaleNumbers(other.nScaleNumbers),
      textPosition(other.textPosition),
      projectionIndex(other.projectionIndex) {
  labelsOutOfDate = true;
  update();
}

// Six decimals are printed, trailing zeros dropped and the rest cut: 0.5 gives "0.5", 1/3 gives
// "0.333" and 2 gives "2.", since only zeros are stripped.
std::string ActualAxis::label_text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  std::string text(buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text.substr(0, 5);
}

// Spreads nScaleNumbers + 2 labels evenly, so that both ends get one. With 4 scale numbers k runs
// from 0 to 5 and t is 0, 0.2, 0.4, 0.6, 0.8 and 1; with 0 scale numbers just the two ends remain.
void ActualAxis::setLabels() {
  if (!hasScaleNumbers) {
    labels_.clear();
    return;
  }
  if (projectionIndex >= valueStart.size() || projectionIndex >= valueEnd.size())
    throw std::out_of_range("Axis: projection index out of range");
  const std::uint64_t n = nScaleNumbers;
  if (labels_.size() != n + 2) {
    labels_.clear();
    for (std::uint64_t k = 0; k < n + 2; ++k) labels_.emplace_back(space(), "", scaleNumbersSize, textPosition);
  }
  const std::size_t d = space().dim();
  const std::size_t placed = std::min<std::size_t>(d, 3);
  for (std::uint64_t k = 0; k < n + 2; ++k) {
    const double t = double(k) / double(n + 1);
    const double s = 1 - t;
    const double value = t * valueEnd[projectionIndex] + s * valueStart[projectionIndex];
    Text& label = labels_[k];
    label.color() = colors.color;
    label.make_copy();
    label.actual_text()->text() = label_text(value);
    for (std::size_t j = 0; j < placed; ++j) {
      const double position = t * cornerSup[j] + s * cornerInf[j];
      // An image copies the shift unmapped, so in a range of higher dimension it is shorter than
      // the space; a missing entry counts as 0.
      label.origin(j) = position + (j < labelShift.size() ? labelShift[j] : 0.0);
    }
  }
}

// The value corners go first because setLabels reads them. needsUpdate is cleared last, so an
// update that throws is tried again at the next use.
void ActualAxis::update() {
  if (valueCorners) {
    valueStart = cornerInf;
    valueEnd = cornerSup;
    valueCorners = false;
  }
  if (labelsOutOfDate) {
    setLabels();
    labelsOutOfDate = false;
  }
  const unsigned d = space().dim();
  if (d == 2) {
    line2_ = {cornerInf[0], cornerInf[1], cornerSup[0], cornerSup[1]};
  } else if (d == 3) {
    line3_ = {cornerInf[0], cornerInf[1], cornerInf[2], cornerSup[0], cornerSup[1], cornerSup[2]};
  } else {
    throw std::logic_error("inappropriate dimension");
  }
  needsUpdate = false;
}

// Drawing, printing and imaging are const, but an axis brings itself up to
// date lazily; bodies always live on the heap as non-const objects, so
// updating through the const path is sound.
void ActualAxis::update_if_needed() const {
  if (needsUpdate) const_cast<ActualAxis*>(this)->update();
}

// The source is updated first so that its value corners are settled and valueCorners is false;
// copied as true, it would make the image's own update overwrite the values with the mapped
// corners. Under a map that doubles, an axis from 0 to 10 ends at 20 while its labels still show 0
// to 10.
std::shared_ptr<ActualGeomObj> ActualAxis::image(const Map& map) const {
  check_domain(map);
  update_if_needed();
  auto img = std::make_shared<ActualAxis>(map.range());
  img->colors = colors;
  img->cornerInf = map.image_of(cornerInf);
  img->cornerSup = map.image_of(cornerSup);
  img->valueStart = valueStart;
  img->valueEnd = valueEnd;
  img->valueCorners = valueCorners;
  img->labelShift = labelShift;
  img->hasScaleNumbers = hasScaleNumbers;
  img->scaleNumbersSize = scaleNumbersSize;
  img->nScaleNumbers = nScaleNumbers;
  img->textPosition = textPosition;
  img->projectionIndex = projectionIndex;
  img->labelsOutOfDate = true;
  img->update();
  return img;
}

void ActualAxis::draw(Prims& prims) const {
  update_if_needed();
  const unsigned d = space().dim();
  prims.line_color(colors.color);
  if (d == 2)
    prims.polyline(CoordsArray(2, line2_));
  else if (d == 3)
    prims.polyline(CoordsArray(3, line3_));
  else
    throw std::logic_error("inappropriate dimension");
  for (const Text& label : labels_) label.draw(prims);
}

void ActualAxis::print(std::ostream& os) const {
  update_if_needed();
  os << "#Axis ";
  colors.write(os);
  os << '\n';
  for (const std::vector<double>* v : {&cornerInf, &cornerSup, &valueStart, &valueEnd, &labelShift}) {
    write_coords(os, *v);
    os << '\n';
  }
  write_flag(os, valueCorners);
  os << ' ';
  write_flag(os, hasScaleNumbers);
  os << ' ' << scaleNumbersSize << ' ' << nScaleNumbers << ' ' << static_cast<int>(textPosition) << ' '
     << projectionIndex << '\n';
}

Axis::Axis(const Space& space) : GeomObj(std::make_shared<ActualAxis>(space)) {}

Axis::Axis(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualAxis>(space, is)) {}

Axis::Axis(const Map& map, const Axis& a) : GeomObj(map, a) {}

Color& Axis::color() { return own<ActualAxis>().colors.change(); }

// The flags are raised by the call, not by the write. A reference kept past the next update would
// change the corner unnoticed, so each change needs a fresh call.
std::vector<double>& Axis::corner_inf() {
  ActualAxis& a = own<ActualAxis>();
  a.valueCorners = a.needsUpdate = true;
  return a.cornerInf;
}

std::vector<double>& Axis::corner_sup() {
  ActualAxis& a = own<ActualAxis>();
  a.valueCorners = a.needsUpdate = true;
  return a.cornerSup;
}

// Both flags are needed: needsUpdate makes update run at all, and labelsOutOfDate makes it remake
// the labels.
ActualAxis& Axis::relabel() {
  ActualAxis& a = own<ActualAxis>();
  a.labelsOutOfDate = a.needsUpdate = true;
  return a;
}

std::vector<double>& Axis::label_shift() { return relabel().labelShift; }
bool& Axis::hasScaleNumbers() { return relabel().hasScaleNumbers; }
std::uint32_t& Axis::scaleNumbersSize() { return relabel().scaleNumbersSize; }
std::uint64_t& Axis::nScaleNumbers() { return relabel().nScaleNumbers; }
Graphics::TextPosition& Axis::textPosition() { return relabel().textPosition; }
std::uint64_t& Axis::projectionIndex() { return relabel().projectionIndex; }

}  // namespace plenar
