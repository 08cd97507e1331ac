#pragma once
// The classified double sonic locus: the raw locus made again and
// classified (DoubleSonicClassification), its change points marked, each
// single-signed line drawn as the curve of its left states and the curve of
// its right states (at the shock speed in a wave manifold) in the colour of
// its type. Which sides are drawn: in a wave manifold the manifold's side,
// elsewhere the sides that Sense and Projection call for.
//
// Stored under "Double Sonic" with JSON {"classif_"}; a stored copy's
// correspondence is bound to the copy's own lines. No text form.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/DoubleSonicBase.h"
#include "loci/UnclassifiedDoubleSonic.h"
#include "numerics/basics/Scales.h"
#include "plot/ShockPointMarkerSet.h"
#include "settings/FlagSets.h"

class DoubleSonic : public DoubleSonicBase {
public:
  using Curve = std::list<std::list<ClassShockPoint<2>>>;

  DoubleSonic(UnclassifiedDoubleSonic& unclassified, ConsLaw<2> const& law, Scales<2> const& scales,
              Family const& leftFamily, Family const& rightFamily, Sense const& sense,
              Projection const& projection, CurveAttributes const& attributes);
  DoubleSonic(DoubleSonic const& other);
  DoubleSonic& operator=(DoubleSonic const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return classif_.plCurve(); }
  Curve& plCurve() override { return classif_.plCurve(); }
  Projection projection() const override { return projection_; }
  // The Sense of the last classification (Unrecognized before the first).
  Sense sense() const override { return classif_.actualSense(); }
  Correspondence<2, ClassShockPoint<2>> const& correspondence() const override { return correspondence_; }
  DoubleSonicClassification const& classification() const override { return classif_; }
  DoubleSonicClassification& classification() override { return classif_; }
  CurveAttributes const& attributes() const override { return attributes_; }

  // The Sense setting (the closest point and the consult read it).
  Sense const& senseSetting() const { return sense_; }
  ShockPointMarkerSet<2> const& markers() const { return markers_; }

private:
  UnclassifiedDoubleSonic* unclassified_;
  Scales<2> const& scales_;
  Family const& leftFamily_;
  Family const& rightFamily_;
  Sense const& sense_;
  Projection const& projection_;
  CurveAttributes const& attributes_;
  DoubleSonicClassification classif_;
  ShockPointMarkerSet<2> markers_;
  Correspondence<2, ClassShockPoint<2>> correspondence_;
};

void to_json(nlohmann::json& j, DoubleSonic const& locus);
