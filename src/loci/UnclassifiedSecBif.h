#pragma once
// The raw secondary bifurcation locus: the pairs (U_L, U_R) such that U_R
// is a singular point of the Hugoniot locus of U_L (H = 0 and its gradient
// in U_R zero), contoured over the product of the left and the right grid.
// "No Precalculation" on evaluates SecBifJet at every node of the 4-D grid;
// off, it combines the node values of SecBifLeftMapping and
// SecBifRightMapping by SecBifExpression.
//
// Drawn in the state space as the curve of left states and the curve of
// right states. Stored under "Unclassified Secondary Bifurcation" with JSON
// {"contourResult_": {"plCurve_"}}; a stored copy's correspondence is bound
// to the copy's own polylines. The model's locus derives from this class.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/ContourResult.h"
#include "loci/UnclassifiedSecBifBase.h"

class UnclassifiedSecBif : public UnclassifiedSecBifBase {
public:
  using Curve = std::list<std::list<ConsPoint<4>>>;

  UnclassifiedSecBif(ConsLaw<2> const& law, Grid<2> const& leftGrid, Grid<2> const& rightGrid, Sense const& sense,
                     Projection const& projection, ParallelMode const& parallelMode, bool const& noPrecalculation,
                     double const& exclusionFactor);
  UnclassifiedSecBif(UnclassifiedSecBif const&) = default;
  UnclassifiedSecBif& operator=(UnclassifiedSecBif const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return contourResult_.plCurve(); }
  Curve& plCurve() override { return contourResult_.plCurve(); }
  Projection projection() const override { return contourResult_.projection(); }
  Sense sense() const override { return contourResult_.sense(); }
  Correspondence<2, ConsPoint<4>> const& correspondence() const override { return contourResult_.correspondence(); }

  ContourResult<ConsPoint<4>, 6, 14> const& contourResult() const { return contourResult_; }

protected:
  ConsLaw<2> const& law_;
  bool const& noPrecalculation_;
  ContourResult<ConsPoint<4>, 6, 14> contourResult_;
};

void to_json(nlohmann::json& j, UnclassifiedSecBif const& locus);
