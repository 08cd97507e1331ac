#pragma once
// What the coincidence and Bogdanov-Takens loci have in common: a result of
// the whole state space made of the zero curves of a field contoured on the
// cached grid values, each point carrying the speed the locus attaches to it
// (SpeedLocusCurves.h). The base holds the settings and grid values the
// locus is made with and its curves, contours a field into the curves,
// stores a copy under the locus's name and writes the curves as JSON; a
// derived locus chooses its field and speed, its name, its colour and what
// it adds to the picture and the JSON text.
#include <list>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "loci/SpeedLocusCurves.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "settings/FlagSets.h"

class SpeedLocus : public MultiSpaceResult, public PLCurvePlotter<2, ClassPoint<2>> {
public:
  using Curve = SpeedLocusCurve;

  Curve const& plCurve() const override { return plCurve_; }
  Curve& plCurve() override { return plCurve_; }
  Sense sense() const override { return sense_; }
  Projection projection() const override { return projection_; }

  // The locus made on the grid values of the law with the settings given
  // (all kept by reference); the curves are empty until make().
  SpeedLocus(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues, Sense const& sense,
             CurveAttributes const& attributes, Projection const& projection, Interval const& interval,
             ParallelMode const& parallelMode);

protected:
  SpeedLocus(SpeedLocus const&) = default;
  SpeedLocus& operator=(SpeedLocus const&) = delete;

  // The curves become the zero curves of the jet, the cells selected
  // through the mapping on the cached values, each point with the jet's
  // speed there (contourSpeedLocus).
  template <class LocusJet, class LocusMapping>
  void contour(LocusJet const& jet, LocusMapping const& mapping, CurveType type) {
    plCurve_ = contourSpeedLocus(jet, gridValues_, mapping, mapping.gridValuesGroups(), type, parallelMode_,
                                 [&jet](auto const& U) { return jet.evaluateSpeed(U); });
  }
  // Stores the copy of the locus in the table of results and its JSON (the
  // copy's, through its to_json) in the JSON table, both under name().
  void storeUnderName(std::shared_ptr<GeomRepresentable> copy, nlohmann::json const& json) const;
  // Adds the picture of the curves in the colour (addSpeedLocusPicture).
  void addCurvesPicture(plenar::Scene& scene, plenar::Space const& space, plenar::Color const& color) const;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  ConsLawGridValues<2>& gridValues_;
  Sense const& sense_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  Grid<2> const& grid_;
  Interval const& interval_;
  ParallelMode const& parallelMode_;
  Curve plCurve_;
};

// The points as a JSON array (each point's own JSON), and the polylines of
// the curves as an array of such arrays.
nlohmann::json speedLocusPointsJSON(std::list<ClassPoint<2>> const& points);
nlohmann::json speedLocusCurvesJSON(SpeedLocusCurve const& curves);
