#pragma once
// The coincidence locus of the whole state space: the states where the two
// characteristic speeds coincide, the zero curve of the discriminant of
// det(DF - lambda DG) (CoincidenceJet<2>), each point carrying the double
// speed. The cells are selected on the cached Jacobians of the state grid
// and solved with the jet. A model may list isolated coincidence points
// (umbilic points) besides the curves; the general computation lists none.
//
// Stored under the key "Coincidence"; JSON {"plCurve_",
// "isolatedCoincidencePoints_"}; no text form of its own.
#include <cstddef>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "settings/FlagSets.h"

template <std::size_t N>
class Coincidence;

template <>
class Coincidence<2> : public MultiSpaceResult, public PLCurvePlotter<2, ClassPoint<2>> {
public:
  using Curve = std::list<std::list<ClassPoint<2>>>;

  Coincidence(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues, Sense const& sense,
              CurveAttributes const& attributes, Projection const& projection, Interval const& interval,
              ParallelMode const& parallelMode);
  Coincidence(Coincidence const&) = default;
  Coincidence& operator=(Coincidence const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return plCurve_; }
  Curve& plCurve() override { return plCurve_; }
  Sense sense() const override { return sense_; }
  Projection projection() const override { return projection_; }
  std::list<ClassPoint<2>> const& isolatedCoincidencePoints() const { return isolatedCoincidencePoints_; }

  static plenar::Color const& color();

protected:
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
  std::list<ClassPoint<2>> isolatedCoincidencePoints_;
};

void to_json(nlohmann::json& j, Coincidence<2> const& c);
