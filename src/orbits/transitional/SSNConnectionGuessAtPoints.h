#pragma once
// The saddle to saddle-node connection between the map points nearest to
// two picked points: the guess at A, the guess at B, then the connection.
// Its picture is the connection's.
#include "orbits/connections/SSNConnection.h"
#include "orbits/transitional/SSNConnectionGuess.h"

template <std::size_t N>
class SSNConnectionGuessAtPoints;

template <>
class SSNConnectionGuessAtPoints<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  SSNConnectionGuessAtPoints(SSNConnection<2>& connection, std::list<TransMapPoint<2>> const& points,
                             TransMapPoint<2>& prevTransMapPoint, TransMapPoint<2>& nextTransMapPoint, DVec& guess)
      : connection_(connection), guess_(points, prevTransMapPoint, nextTransMapPoint, guess) {}

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override { return connection_.geomObj(space); }

  DVec A{0.0};
  DVec B{0.0};

private:
  SSNConnection<2>& connection_;
  SSNConnectionGuess<2> guess_;
};
