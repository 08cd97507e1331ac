#pragma once
// The classified inflection locus: the raw locus classified point by point
// (InflectionClassification), the lines of the family chosen by the
// "Family" setting kept (coincidence lines are kept for every family), the
// change points marked, each line drawn in the colour of its type and, in
// a wave manifold, at its speed and again on the floor of the plot.
//
// Text form: "Inflection", the raw locus's text, the classification's
// text and "# family: <name>". Reading it back restores the lines, the
// change points and the family, and rebuilds the change-point table and
// the markers from what was read. JSON {"classif_"}. Stored under the key
// "Inflection"; a stored copy owns a copy of the raw locus, so that a later
// make does not change what it saves.
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/InflectionBase.h"
#include "loci/UnclassifiedInflection.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/Interval.h"
#include "plot/InflPointMarkerSet.h"

class Inflection : public InflectionBase {
public:
  using Curve = std::list<std::list<ClassInflPoint<2>>>;

  Inflection(UnclassifiedInflection& unclassified, ConsLaw<2> const& law, Scales<2> const& scales,
             Family const& familySetting, Sense const& sense, CurveAttributes const& attributes,
             Projection const& projection, Interval const& interval);
  Inflection(Inflection const& other);
  Inflection& operator=(Inflection const&) = delete;

  void insert(std::ostream& os) const override;
  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return classification_.plCurve(); }
  Curve& plCurve() override { return classification_.plCurve(); }
  Projection projection() const override { return projection_; }
  Sense sense() const override { return sense_; }
  InflectionClassification const& classification() const override { return classification_; }
  InflectionClassification& classification() override { return classification_; }
  CurveAttributes const& attributes() const override { return attributes_; }

  // Whether lines of this type stay for the current "Family" setting.
  bool keep(ViscSignsType type) const;
  bool shouldRemove(std::list<ClassInflPoint<2>> const& line) const;

  UnclassifiedInflection const& unclassified() const { return *unclassified_; }
  Family family() const { return family_; }
  InflPointMarkerSet<2> const& markers() const { return markers_; }

private:
  // After the lines changed: the table and the change-point markers.
  void rebuildTableAndMarkers();

  std::shared_ptr<UnclassifiedInflection> ownUnclassified_;
  UnclassifiedInflection* unclassified_;
  Scales<2> const& scales_;
  Family const& familySetting_;
  Sense const& sense_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  Interval const& interval_;
  Family family_ = Family::Slow;
  InflectionClassification classification_;
  InflPointMarkerSet<2> markers_;
};

void to_json(nlohmann::json& j, Inflection const& i);
