/*
 * Computes the locus by contouring the jet's scalar field, and provides its storage, name, colour,
 * picture and JSON form. make() fills plCurve_, which the picture and JSON functions then draw on.
 */
#include "loci/BogdanovTakens.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "loci/BogdanovTakensJet.h"
#include "loci/GVBogdanovTakensMapping.h"

// The old curves are dropped first, so a second run does not start from them. The jet only refers
// to law_.
void BogdanovTakens<2>::make() {
  plCurve_.clear();
  GVBogdanovTakensMapping<2> const mapping;
  BogdanovTakensJet<2> const jet(law_);
  contour(jet, mapping, CurveType::BogdanovTakens);
}

void BogdanovTakens<2>::store(bool keep) {
  if (!keep) return;
  // A copy is stored, since this object's own lifetime is not shared.
  auto const copy = std::make_shared<BogdanovTakens<2>>(*this);
  storeUnderName(copy, *copy);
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
  addCurvesPicture(scene, space, color());
  return scene;
}

void to_json(nlohmann::json& j, BogdanovTakens<2> const& c) {
  j = nlohmann::json{{"plCurve_", speedLocusCurvesJSON(c.plCurve())}};
}
