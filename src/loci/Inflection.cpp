/*
 * Turns the raw inflection locus into the classified lines of one family with markers at the
 * change points, and saves, reads back and draws the result. make() computes the raw locus,
 * classifies its polylines, drops the lines not wanted and then rebuilds the table and markers,
 * which depend on what is left. The settings are held by reference, so they are read at the time
 * of use and must outlive the object.
 */
#include "loci/Inflection.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "plenar/Attribute.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/JSONTable.h"
#include "helia/expect.h"
#include "plot/ClassificationColor.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "settings/EnumIO.h"

namespace {

// The static lives until the program ends, so the returned reference stays valid for as long as a
// marker set may need it.
MarkerSet<2>::MarkerType const& changePointMarkerType() {
  static MarkerSet<2>::MarkerType const t = MarkerSet<2>::ChangePointMarker;
  return t;
}

}  // namespace

Inflection::Inflection(UnclassifiedInflection& unclassified, ConsLaw<2> const& law, Scales<2> const& scales,
                       Family const& familySetting, Sense const& sense, CurveAttributes const& attributes,
                       Projection const& projection, Interval const& interval)
    : InflectionBase(law), unclassified_(&unclassified), scales_(scales), familySetting_(familySetting),
      sense_(sense), attributes_(attributes), projection_(projection), interval_(interval),
      classification_(law, scales), markers_(scales, changePointMarkerType(), plenar::Color::FOREGROUND) {}

// ownUnclassified_ is declared before unclassified_ and so is initialised first, which lets the
// pointer be taken from it. In an object made by the other constructor it stays empty and the raw
// locus belongs to the caller.
Inflection::Inflection(Inflection const& other)
    : InflectionBase(other), ownUnclassified_(std::make_shared<UnclassifiedInflection>(*other.unclassified_)),
      unclassified_(ownUnclassified_.get()), scales_(other.scales_), familySetting_(other.familySetting_),
      sense_(other.sense_), attributes_(other.attributes_), projection_(other.projection_),
      interval_(other.interval_), family_(other.family_), classification_(other.classification_),
      markers_(other.markers_) {
  ownUnclassified_->forgetPictures();
}

std::string const& Inflection::name() const {
  static std::string const n = "Inflection";
  return n;
}

bool Inflection::keep(ViscSignsType type) const {
  if (type == ViscSignsType::Coincidence) return true;
  if (familySetting_ == Family::Slow) return type == ViscSignsType::Slow_Inflection;
  // Any setting other than Slow ends here and keeps each type except Slow_Inflection.
  return type != ViscSignsType::Slow_Inflection;
}

bool Inflection::shouldRemove(std::list<ClassInflPoint<2>> const& line) const {
  // A single point draws no segment. The size test comes first so that front() is not called on an
  // empty list; the front point can speak for the line because classification cuts lines at each
  // type change.
  return line.size() < 2 || !keep(line.front().viscSignsType_);
}

void Inflection::rebuildTableAndMarkers() {
  classification_.makeChangePointTable();
  markers_.points() = classification_.changePointList();
  markers_.make();
}

void Inflection::make() {
  // Records the setting these lines are made with, so that insert() still names their family after
  // the setting has changed.
  family_ = familySetting_;
  unclassified_->make();
  classification_.makeClassification(unclassified_->plCurve());
  // Only lines are removed here, not change points. The table built during classification
  // describes the lines before this step, hence the rebuild that follows.
  classification_.plCurve_.remove_if([this](auto const& line) { return shouldRemove(line); });
  rebuildTableAndMarkers();
  unclassified_->forgetPictures();
}

void Inflection::store(bool keep) {
  if (!keep) return;
  auto copy = std::make_shared<Inflection>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(name(), copy);
  JSONTable::store(name(), j);
}

void Inflection::insert(std::ostream& os) const {
  os << name() << '\n';
  unclassified_->insert(os);
  classification_.insert(os);
  os << "# family: " << family_ << '\n';
}

void Inflection::extract(std::istream& is) {
  is >> expect(name()) >> expect("\n");
  if (!is) return;
  unclassified_->extract(is);
  if (is) classification_.extract(is);
  if (is) {
    // Read into a local first, so that a failed read leaves family_ as it was.
    Family f = family_;
    is >> expect("# family: ") >> f >> expect("\n");
    if (is) family_ = f;
  }
  // Also runs when one of the parts above failed to read, so that table and markers match the
  // lines now held.
  rebuildTableAndMarkers();
}

plenar::GeomObj Inflection::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  bool const wave = SpaceType::isWaveManifold(space.name());
  for (auto const& line : classification_.plCurve()) {
    plenar::Polyline polyline(space, line.size());
    std::size_t i = 0;
    for (ClassInflPoint<2> const& p : line) {
      polyline[i][0] = p.coords_[0];
      polyline[i][1] = p.coords_[1];
      if (wave) polyline[i][2] = p.shockSpeed_;
      ++i;
    }
    if (attributes_.test(CurveAttributes::Color))
      polyline.color() = ClassificationColor::viscSignsTypeToColor(InflectionClassification::viscSignsType(line));
    polyline.attributes().push_back(
        plenar::Attribute(attributes_.test(CurveAttributes::Line) ? plenar::Graphics::Solid
                                                             : plenar::Graphics::SquareDots));
    polyline.attributes().push_back(plenar::Attribute(plenar::Graphics::Thick));
    scene.add(polyline);
    if (wave) {
      // Copied after colour and attributes are set, so the floor line looks the same and differs
      // only in its third coordinate.
      plenar::Polyline floor = polyline;
      for (std::size_t k = 0; k < line.size(); ++k) floor[k][2] = interval_.lower();
      scene.add(floor);
    }
  }
  if (attributes_.test(CurveAttributes::Markers)) scene.add(markers_.generalGeomObj(space));
  return scene;
}

// Only the classification is written; the family appears in the text form but not here.
void to_json(nlohmann::json& j, Inflection const& i) {
  nlohmann::json c;
  to_json(c, i.classification());
  j = nlohmann::json{{"classif_", c}};
}
