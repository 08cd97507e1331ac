#pragma once
// The unclassified Hugoniot locus of a law whose locus is star-shaped about
// the reference state, computed in closed form from the law's Hugoniot
// coefficients (StarShapedHugoniotImpl) instead of by contouring: one
// polyline per angular interval of the polar form and one per straight
// branch, clipped to the grid's domain, spaced about one cell apart. A
// reference state outside the domain gives an empty locus.
//
// Name, text form, store ("Unclassified Hugoniot at point: " and the state),
// reading and pictures are UnclassifiedHugoniot<2>'s; only make differs.
#include "loci/StarShapedHugoniotImpl.h"
#include "loci/UnclassifiedHugoniot.h"

class StarShapedHugoniot : public UnclassifiedHugoniot<2>, StarShapedHugoniotImpl {
public:
  using DVec = UnclassifiedHugoniot<2>::DVec;
  using Polylines = UnclassifiedHugoniot<2>::Polylines;

  // The closed form writes straight into the polylines of this locus.
  StarShapedHugoniot(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid, DVec const& refState);
  // A copy would fill the other locus's polylines; stored copies are made by
  // UnclassifiedHugoniot<2>::store.
  StarShapedHugoniot(StarShapedHugoniot const&) = delete;
  StarShapedHugoniot& operator=(StarShapedHugoniot const&) = delete;

  // Copies the followed reference state and empties the locus, then appends
  // the closed-form polylines of that state.
  void make() override;
};
