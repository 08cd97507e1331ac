#pragma once
// The interior of the transitional map: a saddle-saddle connection search
// (the factory's "SSConnection") for every sample of the list that is not
// settled yet (no connection, not computed in closed form), in list order, each from the opposite state of the last
// connection found as guess. A failed search ends the walk unless
// continueAfterFailure ("Transitional Grid Calculation") is set; the guess
// state ends as the last successful guess.
//
// Text form: "Transitional Interior", "Surface size: " and the number of
// saddle-saddle points, "Surface Points:" and their shocks. Octave/Matlab:
// the rows "left right speed" of the points with a connection of either
// kind in x, and with "MatlabProgram" a program that draws the map over
// its domain and its range (merging the boundary curves xb of a boundary
// file run before). Reading is not implemented. Pictures: the samples up
// to the first one not yet settled (green: saddle-saddle, orange: saddle
// to saddle-node, red: reference state of a failed search); in a wave
// manifold the saddle-saddle shocks over their speed.
#include <iosfwd>
#include <list>
#include <string>

#include "orbits/transitional/TransMapPoint.h"
#include "results/MultiSpaceResult.h"

template <std::size_t N>
class TransitionalInterior;

template <>
class TransitionalInterior<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Factory = FactoryShared<Result, UnrecognizedResult>;

  TransitionalInterior(Factory const& factory, std::list<TransMapPoint<2>>& points, DVec& guess)
      : factory_(factory), points_(points), guess_(guess) {}
  TransitionalInterior(TransitionalInterior const&) = default;

  void insert(std::ostream& os) const override;
  void make() override;
  // With keep, a copy under "Transitional Map".
  void store(bool keep) override;
  std::string const& name() const override;
  void insertMatlab(std::ostream& os) const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  // A saddle-saddle connection of the point from the guess; whether one
  // was found.
  bool hasSSConnection(TransMapPoint<2>& point) const { return hasSSConnection(factory_, point, guess_); }
  static bool hasSSConnection(Factory const& factory, TransMapPoint<2>& point, DVec const& guess);

  std::list<TransMapPoint<2>> const& points() const { return points_; }
  std::list<TransMapPoint<2>>& points() { return points_; }

  bool continueAfterFailure = false;

private:
  Factory const& factory_;
  std::list<TransMapPoint<2>>& points_;
  DVec& guess_;
};

// The Octave/Matlab row of a connected point: "left right speed" with the
// left and right states of its shock (precision as the stream has it).
void insertTransitionalRow(std::ostream& os, TransMapPoint<2> const& point);
