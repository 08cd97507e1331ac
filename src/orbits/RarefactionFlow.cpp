/*
 * Computes a grid flow of rarefaction orbits and keeps the states and characteristic speeds of
 * each half orbit as a curve for the plotter. After make has fixed the family and emptied the old
 * results, the base flow runs; make_one_side_orbit lets the base integrate and then reads points
 * and eigenvalues back from the one rarOrbit_.
 */
#include "orbits/RarefactionFlow.h"

#include "plenar/Attribute.h"
#include "plot/FamilyColor.h"

namespace {

// Attribute flags of a curve.
constexpr std::size_t COLOR = 0;
constexpr std::size_t LINE = 4;

}  // namespace

RarefactionFlow<2>::RarefactionFlow(ConsLaw<2> const& law, Grid<2> const& grid, Boundary<2> const& boundary,
                                    Scales<2> const& scales, UVec const& resolution, OrbitConfig<2> const& config,
                                    Family const& family, CurveAttributes const& attributes,
                                    Projection const& projection)
    : RarefactionFlowBase(law, boundary, scales, family, config),
      OrbitFlow<2>(grid, resolution, config, rarOrbit_),
      RanHugPlotter<2, ClassShockPoint<2>>(law),
      consLaw_(law),
      family_(family),
      control_{computedFamily_, rarSense_, attributes, projection, point_} {
  arrowsOn = false;
}

std::string const& RarefactionFlow<2>::name() const {
  static std::string const n = "Rarefaction Flow";
  return n;
}

void RarefactionFlow<2>::make() {
  // A copy, so that curves already computed keep their family's colour when the bound family_
  // changes later.
  computedFamily_ = family_;
  speeds_.clear();
  speedLists_.clear();
  rhCurve_.clear();
  OrbitFlow<2>::make();
}

void RarefactionFlow<2>::make_one_side_orbit(DVec const& seed, bool backward, Curves& curves) {
  // Set before the base call, since rarOrbit_ was built over rarSense_ and integrates during that
  // call.
  rarSense_ = backward ? Sense::Backward : Sense::Forward;
  OrbitFlow<2>::make_one_side_orbit(seed, backward, curves);
  // The speeds are read now because the next half orbit reuses rarOrbit_. A forward and a backward
  // half from one seed leave two entries in speedLists_, while speeds_ holds just the latest.
  speeds_.clear();
  for (Eigenvalue const& e : rarOrbit_.eigenvalues()) speeds_.push_back(e.real);
  speedLists_.push_back(speeds_);
  std::list<DVec> const states(rarOrbit_.points().begin(), rarOrbit_.points().end());
  add_rhCurve(states, speeds_, computedFamily_);
}

plenar::GeomObj RarefactionFlow<2>::generalGeomObj(plenar::Space const& space) const {
  return generalGeomObj_for_ClassShockPoint(space, control_);
}

plenar::GeomObj RarefactionFlow<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  return generalGeomObj(space);
}

void RarefactionFlow<2>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const& attributes,
                               plenar::Polyline& polyline) const {
  // With the flag off, the polyline keeps the colour it came with.
  if (attributes.test(COLOR)) polyline.color() = familyToColor(computedFamily_);
  polyline.attributes().push_back(
      plenar::Attribute(attributes.test(LINE) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
}
