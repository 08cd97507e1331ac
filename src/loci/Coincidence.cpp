#include "loci/Coincidence.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Scene.h"
#include "results/JSONTable.h"
#include "loci/CoincidenceJet.h"
#include "loci/GVCoincidenceMapping.h"
#include "loci/SpeedLocusCurves.h"
#include "plot/Marker.h"
#include "results/SpaceType.h"
#include "results/Table.h"

Coincidence<2>::Coincidence(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues,
                            Sense const& sense, CurveAttributes const& attributes, Projection const& projection,
                            Interval const& interval, ParallelMode const& parallelMode)
    : PLCurvePlotter<2, ClassPoint<2>>(law), law_(law), scales_(scales), gridValues_(gridValues), sense_(sense),
      attributes_(attributes), projection_(projection), grid_(gridValues.grid()), interval_(interval),
      parallelMode_(parallelMode) {}

void Coincidence<2>::make() {
  plCurve_.clear();
  isolatedCoincidencePoints_.clear();
  GVCoincidenceMapping<2> const mapping;
  CoincidenceJet<2> const jet(law_);
  plCurve_ = contourSpeedLocus(jet, gridValues_, mapping, mapping.gridValuesGroups(), CurveType::Coincidence,
                               parallelMode_, [&jet](auto const& U) { return jet.evaluateSpeed(U); });
}

void Coincidence<2>::store(bool keep) {
  if (!keep) return;
  auto copy = std::make_shared<Coincidence<2>>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(name(), copy);
  JSONTable::store(name(), j);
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
    if (wave) scene.add(Marker<2>::umbilicPointMarker(scales_, p.coords_, interval_.lower()).shape(space, color()));
  }
  addSpeedLocusPicture(scene, space, plCurve_, color(), attributes_, interval_);
  return scene;
}

void to_json(nlohmann::json& j, Coincidence<2> const& c) {
  nlohmann::json lines = nlohmann::json::array();
  for (auto const& line : c.plCurve()) {
    nlohmann::json l = nlohmann::json::array();
    for (auto const& p : line) {
      nlohmann::json q;
      to_json(q, p);
      l.push_back(q);
    }
    lines.push_back(l);
  }
  nlohmann::json isolated = nlohmann::json::array();
  for (auto const& p : c.isolatedCoincidencePoints()) {
    nlohmann::json q;
    to_json(q, p);
    isolated.push_back(q);
  }
  j = nlohmann::json{{"plCurve_", lines}, {"isolatedCoincidencePoints_", isolated}};
}
