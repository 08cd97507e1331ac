#pragma once
// The plain form of a curve extension: the same two equations in (V1, V2,
// s) as Extension<ConsPoint<4>>, solved by evaluating the extension jet at
// every node of the product of the state grid and the parameter grid
// (nx ny ns evaluations of the law against nx ny + ns), with no cube
// excluded, so that the trivial branch V = C(s) stays in the contour. It
// keeps the raw contour (V1, V2, s) and draws its extension states; it has
// no text form of its own. A base curve of fewer than two vertices gives
// an empty result.
#include <list>

#include "concept/Curve.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "results/Result.h"
#include "settings/Enums.h"

class ExtensionNoPreCalc : public Result {
public:
  using Polylines = std::list<std::list<ConsPoint<3>>>;

  ExtensionNoPreCalc(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                     ::Curve<2> const& baseCurve, Family const& family, CharacteristicSide const& side,
                     ParallelMode const& parallelMode)
      : law_(law), stateGrid_(stateGrid), parameterGrid_(parameterGrid), baseCurve_(baseCurve), family_(family),
        side_(side), parallelMode_(parallelMode) {}

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  Polylines const& polylines() const { return polylines_; }

private:
  ConsLaw<2> const& law_;
  Grid<2> const& stateGrid_;
  Grid<1> const& parameterGrid_;
  ::Curve<2> const& baseCurve_;
  Family const& family_;
  CharacteristicSide const& side_;
  ParallelMode const& parallelMode_;
  Polylines polylines_;
};
