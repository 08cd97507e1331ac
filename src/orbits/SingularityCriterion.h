#pragma once
// "Singularity": stops an orbit that approaches a singular point (an
// equilibrium of its field): y1 lies within the singularity distance of the
// point and nearer to it than y0. The points are asked in list order; an
// orbit moving away from a point inside the range goes on. The bound is the
// singular point itself.
#include <vector>

#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class SingularityCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  SingularityCriterion(OrbitState<N> const& state, std::vector<DVecN> singularPoints, double singularityDistance);

  DVecN bound() const override { return singularity_; }
  bool check() const override;

private:
  std::vector<DVecN> singularPoints_;
  double singularityDistance_;
  // The point approached, found by the last check that stopped.
  mutable DVecN singularity_;
};

extern template class SingularityCriterion<2>;
