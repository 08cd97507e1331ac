#pragma once
// A curve that an orbit must not cross, given as the zero set of a scalar
// function phi of the state (a one-component jet).
#include <cstddef>

#include "concept/Jet.h"

template <std::size_t N>
class Obstacle {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  // Keeps the jet by pointer; it must outlive the obstacle.
  explicit Obstacle(Jet<N, 1> const& jet) : jet_(&jet) {}

  Jet<N, 1> const* getJet() const { return jet_; }
  double value(DVecN const& x) const;
  // Whether phi changes sign strictly between a and b.
  bool intersect(DVecN const& a, DVecN const& b) const { return value(a) * value(b) < 0; }

private:
  Jet<N, 1> const* jet_;
};

extern template class Obstacle<2>;
