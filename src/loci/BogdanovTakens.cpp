#include "loci/BogdanovTakens.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Scene.h"
#include "results/JSONTable.h"
#include "loci/BogdanovTakensJet.h"
#include "loci/GVBogdanovTakensMapping.h"
#include "loci/SpeedLocusCurves.h"
#include "results/Table.h"

BogdanovTakens<2>::BogdanovTakens(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues,
                                  Sense const& sense, CurveAttributes const& attributes, Projection const& projection,
                                  Interval const& interval, ParallelMode const& parallelMode)
    : PLCurvePlotter<2, ClassPoint<2>>(law), law_(law), scales_(scales), gridValues_(gridValues), sense_(sense),
      attributes_(attributes), projection_(projection), grid_(gridValues.grid()), interval_(interval),
      parallelMode_(parallelMode) {}

void BogdanovTakens<2>::make() {
  plCurve_.clear();
  GVBogdanovTakensMapping<2> const mapping;
  BogdanovTakensJet<2> const jet(law_);
  plCurve_ = contourSpeedLocus(jet, gridValues_, mapping, mapping.gridValuesGroups(), CurveType::BogdanovTakens,
                               parallelMode_, [&jet](auto const& U) { return jet.evaluateSpeed(U); });
}

void BogdanovTakens<2>::store(bool keep) {
  if (!keep) return;
  auto copy = std::make_shared<BogdanovTakens<2>>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(name(), copy);
  JSONTable::store(name(), j);
}

std::string const& BogdanovTakens<2>::name() const {
  static std::string const n = "BogdanovTakens";
  return n;
}

plenar::Color const& BogdanovTakens<2>::color() {
  static plenar::Color const btColor = plenar::Color::DARKORANGE;
  return btColor;
}

plenar::GeomObj BogdanovTakens<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  addSpeedLocusPicture(scene, space, plCurve_, color(), attributes_, interval_);
  return scene;
}

void to_json(nlohmann::json& j, BogdanovTakens<2> const& c) {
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
  j = nlohmann::json{{"plCurve_", lines}};
}
