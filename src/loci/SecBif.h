#pragma once
// The classified secondary bifurcation locus: the raw locus made again and
// classified by sonic shocks (SecBifClassification), its change points
// marked, drawn by the plotter in the colour of each line's type. The model
// classifies pairs of its own through makeClassification.
//
// Stored under "Secondary Bifurcation" with JSON
// {"unclassifiedSecBif_.plCurve()": the raw polylines, "classif_"}; a
// stored copy's correspondence is bound to the copy's own lines. No text
// form.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/SecBifBase.h"
#include "loci/UnclassifiedSecBif.h"
#include "numerics/basics/Scales.h"
#include "plot/ShockPointMarkerSet.h"
#include "settings/FlagSets.h"

class SecBif : public SecBifBase {
public:
  using Curve = std::list<std::list<ClassShockPoint<2>>>;

  SecBif(UnclassifiedSecBif& unclassified, ConsLaw<2> const& law, Scales<2> const& scales, Sense const& sense,
         Projection const& projection, CurveAttributes const& attributes);
  SecBif(SecBif const& other);
  SecBif& operator=(SecBif const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  // Classifies the pairs, then rebuilds the change-point table and the
  // change-point markers.
  virtual void makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines);

  Curve const& plCurve() const override { return classif_.plCurve(); }
  Curve& plCurve() override { return classif_.plCurve(); }
  Projection projection() const override { return projection_; }
  Sense sense() const override { return sense_; }
  Correspondence<2, ClassShockPoint<2>> const& correspondence() const override { return correspondence_; }
  SecBifClassification const& classification() const override { return classif_; }
  SecBifClassification& classification() override { return classif_; }
  CurveAttributes const& attributes() const override { return attributes_; }

  UnclassifiedSecBif const& unclassified() const { return *unclassified_; }
  Sense const& senseSetting() const { return sense_; }
  ShockPointMarkerSet<2> const& markers() const { return markers_; }

protected:
  UnclassifiedSecBif* unclassified_;
  Scales<2> const& scales_;
  Sense const& sense_;
  Projection const& projection_;
  CurveAttributes const& attributes_;
  SecBifClassification classif_;
  ShockPointMarkerSet<2> markers_;
  Correspondence<2, ClassShockPoint<2>> correspondence_;
};

void to_json(nlohmann::json& j, SecBif const& locus);
