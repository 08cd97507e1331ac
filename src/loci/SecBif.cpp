/*
 * Drives the locus from raw pairs to drawable and storable results. Making it refreshes the raw
 * locus, passes its polylines to the classification and copies the resulting change points into
 * the markers. Drawing and JSON output then read what those steps left behind.
 */
#include "loci/SecBif.h"

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "loci/StoreWithJSON.h"

SecBif::SecBif(UnclassifiedSecBif& unclassified, ConsLaw<2> const& law, Scales<2> const& scales, Sense const& sense,
               Projection const& projection, CurveAttributes const& attributes)
    : SecBifBase(law), unclassified_(&unclassified), scales_(scales), sense_(sense), projection_(projection),
      attributes_(attributes), classif_(law, scales, sense),
      markers_(scales, changePointMarkerKind, plenar::Color::FOREGROUND), correspondence_(classif_.plCurve()) {}

// The correspondence is built from this object's own classif_, not copied, as it would otherwise
// refer to the lines of the other locus. This relies on classif_ being declared before
// correspondence_.
SecBif::SecBif(SecBif const& other)
    : SecBifBase(other), unclassified_(other.unclassified_), scales_(other.scales_), sense_(other.sense_),
      projection_(other.projection_), attributes_(other.attributes_), classif_(other.classif_),
      markers_(other.markers_), correspondence_(classif_.plCurve()) {}

std::string const& SecBif::name() const {
  static std::string const n = "Secondary Bifurcation";
  return n;
}

void SecBif::make() {
  unclassified_->make();
  makeClassification(unclassified_->plCurve());
}

// The markers take their points from the change-point list, so they can be made only after the
// classification has filled it.
void SecBif::makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) {
  classif_.makeClassification(polylines);
  classif_.makeChangePointTable();
  markers_.points() = classif_.changePointList();
  markers_.make();
}

void SecBif::store(bool keep) {
  if (keep) storeWithJSON(*this);
}

plenar::GeomObj SecBif::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  scene.add(PLCurvePlotter<2, ClassShockPoint<2>>::generalGeomObj(space));
  bool wave = false, left = false, right = false, mapped = false;
  whichPlots(space.name(), wave, left, right, mapped);
  // The left and right switches are reached through the class, not through markers_, so they are
  // set just before the markers are drawn, from what whichPlots reports for this space.
  if (attributes_.test(CurveAttributes::Markers) && (left || right)) {
    ShockPointMarkerSet<2>::doPlotLeft() = left;
    ShockPointMarkerSet<2>::doPlotRight() = right;
    scene.add(markers_.generalGeomObj(space));
  }
  return scene;
}

void to_json(nlohmann::json& j, SecBif const& locus) {
  nlohmann::json raw = nlohmann::json::array();
  for (auto const& line : locus.unclassified().plCurve()) {
    nlohmann::json l = nlohmann::json::array();
    for (ConsPoint<4> const& p : line) l.push_back(p);
    raw.push_back(std::move(l));
  }
  nlohmann::json c;
  to_json(c, locus.classification());
  j = nlohmann::json{{"unclassifiedSecBif_.plCurve()", raw}, {"classif_", c}};
}
