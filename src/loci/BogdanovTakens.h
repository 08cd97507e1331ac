#pragma once
// The Bogdanov-Takens locus of the whole state space: the states U at which
// the travelling-wave field B^-1 (DF - sigma DG) of a shock with U as an
// equilibrium has a double zero eigenvalue (BogdanovTakensJet<2>). Each
// point carries the speed sigma = mix(DF, B) / mix(DG, B) at which the
// trace of that field vanishes, the speed its value is computed with. The
// cells are selected on the cached Jacobians with the identity viscosity
// and solved with the jet and the law's viscosity.
//
// Stored under the key "BogdanovTakens"; JSON {"plCurve_"}; no text form.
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
class BogdanovTakens;

template <>
class BogdanovTakens<2> : public MultiSpaceResult, public PLCurvePlotter<2, ClassPoint<2>> {
public:
  using Curve = std::list<std::list<ClassPoint<2>>>;

  BogdanovTakens(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues, Sense const& sense,
                 CurveAttributes const& attributes, Projection const& projection, Interval const& interval,
                 ParallelMode const& parallelMode);
  BogdanovTakens(BogdanovTakens const&) = default;
  BogdanovTakens& operator=(BogdanovTakens const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return plCurve_; }
  Curve& plCurve() override { return plCurve_; }
  Sense sense() const override { return sense_; }
  Projection projection() const override { return projection_; }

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
};

void to_json(nlohmann::json& j, BogdanovTakens<2> const& c);
