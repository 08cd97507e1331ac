#pragma once
// Picks the two reference states of a saddle to saddle-node search among
// the transitional-map points: the map point nearest to the picked point
// becomes the first point (and its opposite state the guess) when it has a
// saddle-saddle connection, the second point otherwise. Without map points
// it reports "SSNConnection::make(): ERROR: there are no transitional map
// points" as a failure and changes nothing. Its picture is the chosen map
// point.
#include <list>
#include <optional>
#include <string>

#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"

template <std::size_t N>
class SSNConnectionGuess;

template <>
class SSNConnectionGuess<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  SSNConnectionGuess(std::list<TransMapPoint<2>> const& points, TransMapPoint<2>& prevTransMapPoint,
                     TransMapPoint<2>& nextTransMapPoint, DVec& guess)
      : points_(points), prevTransMapPoint_(prevTransMapPoint), nextTransMapPoint_(nextTransMapPoint),
        guess_(guess) {}

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The picked point.
  DVec point_{0.0};

private:
  std::list<TransMapPoint<2>> const& points_;
  TransMapPoint<2>& prevTransMapPoint_;
  TransMapPoint<2>& nextTransMapPoint_;
  DVec& guess_;
  std::optional<DVec> chosen_;
};
