#pragma once
// The closed-form (star-shaped) unclassified Hugoniot locus of a reference
// state that the locus owns itself: the model's computation behind the
// loci that other computations make by name from the result factory (the
// standalone Hugoniot locus of the shock curve, the standalone equilibria).
// The closed form writes straight into the polylines that the unclassified
// locus draws, writes and reads; only make differs from
// StandaloneUnclassifiedHugoniot<2>, and like it, store records nothing.
#include "loci/StandaloneUnclassifiedHugoniot.h"
#include "loci/StarShapedHugoniotImpl.h"

class StandaloneStarShapedHugoniot : public StandaloneUnclassifiedHugoniot<2>, StarShapedHugoniotImpl {
public:
  StandaloneStarShapedHugoniot(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid);
  // The closed form of a copy would fill the other locus's polylines.
  StandaloneStarShapedHugoniot(StandaloneStarShapedHugoniot const&) = delete;
  StandaloneStarShapedHugoniot& operator=(StandaloneStarShapedHugoniot const&) = delete;

  // Takes the owned state into the locus and empties it, then appends the
  // closed-form polylines of that state.
  void make() override;
};

// The three-phase model's own kind of it, enrolled as "Model Unclassified
// Hugoniot".
class StandaloneTamsinUnclassifiedHugoniot : public StandaloneStarShapedHugoniot {
public:
  using StandaloneStarShapedHugoniot::StandaloneStarShapedHugoniot;
};
