/*
 * Contours the zero set of the discriminant jet to get the coincidence curves, then stores, draws
 * or serializes them. Each make starts from empty lists and leaves the list of isolated points
 * empty.
 */
#include "loci/Coincidence.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "loci/CoincidenceJet.h"
#include "loci/GVCoincidenceMapping.h"
#include "plot/Marker.h"
#include "results/SpaceType.h"

void Coincidence<2>::make() {
  plCurve_.clear();
  isolatedCoincidencePoints_.clear();
  GVCoincidenceMapping<2> const mapping;
  CoincidenceJet<2> const jet(law_);
  contour(jet, mapping, CurveType::Coincidence);
}

void Coincidence<2>::store(bool keep) {
  if (!keep) return;
  // The copy goes into storage under shared ownership, so this object stays free to be made again.
  auto const copy = std::make_shared<Coincidence<2>>(*this);
  storeUnderName(copy, *copy);
}

std::string const& Coincidence<2>::name() const {
  static std::string const n = "Coincidence";
  return n;
}

plenar::Color const& Coincidence<2>::color() {
  static plenar::Color const coincColor = plenar::Color::SADDLEBROWN;
  return coincColor;
}

plenar::GeomObj Coincidence<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  bool const wave = SpaceType::isWaveManifold(space.name());
  for (ClassPoint<2> const& p : isolatedCoincidencePoints_) {
    scene.add(Marker<2>::umbilicPointMarker(scales_, p.coords_, p.shockSpeed_).shape(space, color()));
    // In the wave manifold a point gets a second marker at the lower end of the speed interval,
    // besides the one at its own shock speed.
    if (wave) scene.add(Marker<2>::umbilicPointMarker(scales_, p.coords_, interval_.lower()).shape(space, color()));
  }
  addCurvesPicture(scene, space, color());
  return scene;
}

void to_json(nlohmann::json& j, Coincidence<2> const& c) {
  j = nlohmann::json{{"plCurve_", speedLocusCurvesJSON(c.plCurve())},
                     {"isolatedCoincidencePoints_", speedLocusPointsJSON(c.isolatedCoincidencePoints())}};
}
