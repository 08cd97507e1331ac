#pragma once
// The raw inflection locus: the zero curve of InflectionJet over the
// product of the state grid and the angle grid of t in [0, 1], as
// polylines of (u0, u1, t). Drawn in state-space plots with t dropped.
//
// Text form: the line "Unclassified Inflection", then the polylines in the
// text form of contour points. JSON {"plCurve_"}. Stored under its name.
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/ConsLawGridValues.h"

class UnclassifiedInflection : public MultiSpaceResult, public PLCurvePlotter<2, ConsPoint<3>> {
public:
  using Curve = std::list<std::list<ConsPoint<3>>>;

  UnclassifiedInflection(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues, Grid<1> const& angleGrid,
                         Sense const& sense, Projection const& projection, ParallelMode const& parallelMode);
  UnclassifiedInflection(UnclassifiedInflection const&) = default;
  UnclassifiedInflection& operator=(UnclassifiedInflection const&) = delete;

  void insert(std::ostream& os) const override;
  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return plCurve_; }
  Curve& plCurve() override { return plCurve_; }
  Sense sense() const override { return sense_; }
  Projection projection() const override { return projection_; }

private:
  ConsLawGridValues<2>& gridValues_;
  ConsLaw<2> const& law_;
  Grid<2> const& grid_;
  Grid<1> const& angleGrid_;
  Sense const& sense_;
  Projection const& projection_;
  ParallelMode const& parallelMode_;
  Curve plCurve_;
};

void to_json(nlohmann::json& j, UnclassifiedInflection const& u);
