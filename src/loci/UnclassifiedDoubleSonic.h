#pragma once
// The raw double sonic locus: the pairs (U_L, U_R) joined by a shock whose
// speed is the left family's characteristic speed at U_L and the right
// family's at U_R, contoured over the product of the left and the right
// grid. "No Precalculation" on evaluates DoubleSonicJet at every node of
// the 4-D grid; off, it combines the node values of the two grids
// (EquationSpeed of each family) by DoubleSonicExpression.
//
// Drawn in the state space as the curve of left states and the curve of
// right states; in a wave manifold each at the shock speed of the pair.
// Stored under "Unclassified Double Sonic" with JSON
// {"contourResult_": {"plCurve_"}}; a stored copy's correspondence is bound
// to the copy's own polylines.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/ContourResult.h"
#include "loci/UnclassifiedDoubleSonicBase.h"

class UnclassifiedDoubleSonic : public UnclassifiedDoubleSonicBase {
public:
  using Curve = std::list<std::list<ConsPoint<4>>>;

  UnclassifiedDoubleSonic(ConsLaw<2> const& law, Grid<2> const& leftGrid, Grid<2> const& rightGrid,
                          Family const& leftFamily, Family const& rightFamily, Sense const& sense,
                          Projection const& projection, ParallelMode const& parallelMode,
                          bool const& noPrecalculation, double const& exclusionFactor);
  UnclassifiedDoubleSonic(UnclassifiedDoubleSonic const&) = default;
  UnclassifiedDoubleSonic& operator=(UnclassifiedDoubleSonic const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return contourResult_.plCurve(); }
  Curve& plCurve() override { return contourResult_.plCurve(); }
  Projection projection() const override { return contourResult_.projection(); }
  Sense sense() const override { return contourResult_.sense(); }
  Correspondence<2, ConsPoint<4>> const& correspondence() const override { return contourResult_.correspondence(); }

  ContourResult<ConsPoint<4>, 5, 5> const& contourResult() const { return contourResult_; }

private:
  ConsLaw<2> const& law_;
  bool const& noPrecalculation_;
  Family const& leftFamily_;
  Family const& rightFamily_;
  ContourResult<ConsPoint<4>, 5, 5> contourResult_;
};

void to_json(nlohmann::json& j, UnclassifiedDoubleSonic const& locus);
