/*
 * Builds a typed, drawable curve from a raw curve of state pairs. make() recomputes the raw locus,
 * classifies its lines into classif_ and then hands the change points to the markers; each stage
 * reads what the one before it left, so the order must stay. Drawing and the JSON output only read
 * these stored results.
 */
#include "loci/DoubleSonic.h"

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "loci/StoreWithJSON.h"
#include "results/SpaceType.h"

// The settings and scales are held by reference, so they must outlive this object. correspondence_
// refers to the lines inside classif_, which must therefore be declared before it.
DoubleSonic::DoubleSonic(UnclassifiedDoubleSonic& unclassified, ConsLaw<2> const& law, Scales<2> const& scales,
                         Family const& leftFamily, Family const& rightFamily, Sense const& sense,
                         Projection const& projection, CurveAttributes const& attributes)
    : DoubleSonicBase(law), unclassified_(&unclassified), scales_(scales), leftFamily_(leftFamily),
      rightFamily_(rightFamily), sense_(sense), projection_(projection), attributes_(attributes),
      classif_(law, leftFamily, rightFamily, sense), markers_(scales, changePointMarkerKind, plenar::Color::FOREGROUND),
      correspondence_(classif_.plCurve()) {}

DoubleSonic::DoubleSonic(DoubleSonic const& other)
    : DoubleSonicBase(other), unclassified_(other.unclassified_), scales_(other.scales_),
      leftFamily_(other.leftFamily_), rightFamily_(other.rightFamily_), sense_(other.sense_),
      projection_(other.projection_), attributes_(other.attributes_), classif_(other.classif_),
      markers_(other.markers_), correspondence_(classif_.plCurve()) {}

std::string const& DoubleSonic::name() const {
  static std::string const n = "Double Sonic";
  return n;
}

void DoubleSonic::make() {
  unclassified_->make();
  classif_.makeClassification(unclassified_->plCurve());
  classif_.makeChangePointTable();
  markers_.points() = classif_.changePointList();
  markers_.make();
}

void DoubleSonic::store(bool keep) {
  if (keep) storeWithJSON(*this);
}

plenar::GeomObj DoubleSonic::generalGeomObj(plenar::Space const& space) const {
  bool left = false, right = false, mapped = false;
  bool const wave = SpaceType::isWaveManifold(space.name());
  // Outside a wave manifold the sides follow the Sense and Projection settings as they stand at
  // drawing time, not the Sense of the last classification.
  if (wave) SpaceType::findWaveManifoldMapType(space.name(), left, right, mapped);
  else SpaceType::findStateSpaceProjections(sense_, projection_, left, right);
  plenar::Scene scene(space);
  scene.add(shockCurvesPicture(space, plCurve(), wave, left, right, false, law_,
                               [this](std::list<ClassShockPoint<2>> const& l, plenar::Polyline& p) { dress(l, p); }));
  // The side switches are reached through the class, not through markers_, so they are set again
  // before each drawing of the markers.
  if (attributes_.test(CurveAttributes::Markers) && (left || right)) {
    ShockPointMarkerSet<2>::doPlotLeft() = left;
    ShockPointMarkerSet<2>::doPlotRight() = right;
    scene.add(markers_.generalGeomObj(space));
  }
  return scene;
}

void to_json(nlohmann::json& j, DoubleSonic const& locus) {
  nlohmann::json c;
  to_json(c, locus.classification());
  j = nlohmann::json{{"classif_", c}};
}
