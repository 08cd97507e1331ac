#pragma once
// The sign-change scan of the inflection equations over the product of the
// state grid and the angle grid. The law does not depend on the angle, so
// it is evaluated once per state node (values, Jacobians and Hessians) and
// the two equations of InflectionJet are formed from those for every angle
// of the node's column: the fill costs one law evaluation per state node
// instead of one per node of the product grid.
#include <list>

#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/SignChangesBasic.h"
#include "settings/NumericsEnums.h"

class InflectionScan : public SignChangesBasic<3> {
public:
  // The product grid must outlive the scan.
  InflectionScan(ConsLaw<2> const& law, Grid<3> const& productGrid, Exclusion<3> const& exclusion)
      : SignChangesBasic<3>(productGrid, exclusion), law_(law) {}

protected:
  void fillGridMap() override;

private:
  ConsLaw<2> const& law_;
};

// The raw inflection locus over the product of the two grids: the scan
// above, then the cells solved with InflectionJet and joined into
// polylines of (u0, u1, t).
std::list<std::list<ConsPoint<3>>> inflectionContour(ConsLaw<2> const& law, Grid<2> const& stateGrid,
                                                     Grid<1> const& angleGrid, ParallelMode mode);
