#pragma once
// "Boundary": stops an orbit whose next point is not inside the boundary
// (the boundary's own `inside` test). The bound is the point where the step
// from y0 to y1 meets the boundary's border; when that cannot be found the
// warning is written and the bound is y0, the last point known inside.
#include "numerics/basics/Boundary.h"
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class BoundaryStoppingCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  BoundaryStoppingCriterion(OrbitState<N> const& state, Boundary<N> const& boundary);

  DVecN bound() const override;
  bool check() const override;

private:
  Boundary<N> const& boundary_;
};

extern template class BoundaryStoppingCriterion<2>;
