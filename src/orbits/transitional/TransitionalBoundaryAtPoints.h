#pragma once
// The transitional boundary between the map samples nearest to two picked
// states: each pick chooses a sample (as the first sample when it has a
// saddle-saddle connection, its opposite state becoming the guess, as the
// second otherwise), then the boundary is made. store and the picture are
// the boundary's.
#include "orbits/transitional/SSNConnectionGuess.h"
#include "orbits/transitional/TransitionalBoundary.h"

template <std::size_t N>
class TransitionalBoundaryAtPoints;

template <>
class TransitionalBoundaryAtPoints<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  TransitionalBoundaryAtPoints(TransitionalBoundary<2>& boundary, std::list<TransMapPoint<2>> const& points)
      : boundary_(boundary), guess_(points, boundary.previous(), boundary.next(), boundary.guess()) {}

  void make() override;
  void store(bool keep) override { boundary_.store(keep); }
  std::string const& name() const override { return boundary_.name(); }
  plenar::GeomObj geomObj(plenar::Space const& space) const override { return boundary_.geomObj(space); }

  DVec first{0.0};
  DVec second{0.0};

private:
  TransitionalBoundary<2>& boundary_;
  SSNConnectionGuess<2> guess_;
};
