/*
 * Edits a domain in place through references to its corners and shape, and draws it as a frame.
 * Writing a corner does not touch the shape: update_shape() has to be called afterwards to derive
 * it from the new corners and the initial copy.
 */
#include "plot/WorkArea.h"

#include <iostream>

#include "helia/Debug.h"
#include "plenar/Scene.h"
#include "settings/NumericsEnums.h"
#include "plot/PlotChannels.h"

template <std::size_t N>
WorkArea<N>::WorkArea(Domain<N>& domain)
    : domain_(domain), initialDomain_(domain), lower_(domain.lower_), upper_(domain.upper_),
      shape_(domain.shape_), informativePoint_(lower_, ""), informativeFrame_(lower_, upper_, shape_) {}

template <std::size_t N>
plenar::GeomObj WorkArea<N>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  scene.add(informativeFrame_.geomObj(space));
  return scene;
}

template <std::size_t N>
std::string const& WorkArea<N>::name() const {
  static std::string const n = "WorkArea";
  return n;
}

template <std::size_t N>
void WorkArea<N>::update_shape() const {
  // Allowed in a const method because shape_ is a reference into the edited domain.
  shape_ = initialDomain_.display_shape(lower_, upper_);
  if (Debug::debugging(PlotChannels::workArea)) {
    std::cerr << "WorkArea::update_shape():\n" << "lower_, upper_ = ";
    std::cerr << lower_ << ' ' << upper_ << "\nshape_ = " << EnumIO<Shape>::enum_names().at(static_cast<std::size_t>(shape_)) << '\n';
  }
}

// The member templates are defined here, so another dimension needs its own instantiation beside
// these.
template class WorkArea<2>;
template class WorkArea<3>;

plenar::Bounds2d boxOf(WorkArea<2> const& area) {
  // Corners (0, 1) and (2, 3) give {0, 1, 2, 3}; they are passed on as they stand, without
  // sorting.
  return {area.lower_[0], area.lower_[1], area.upper_[0], area.upper_[1]};
}

plenar::Bounds3d boxOf(WorkArea<3> const& area) {
  return {area.lower_[0], area.lower_[1], area.lower_[2], area.upper_[0], area.upper_[1], area.upper_[2]};
}
