#include "riemann/contour/Nearby3CubesExclusion.h"

#include <cmath>

template <std::size_t N>
Nearby3CubesExclusion<N>::Nearby3CubesExclusion(Grid<2> const& stateGrid, Grid<1> const& paramGrid,
                                                Curve<N> const& curve, double factor)
    : stateGrid_(stateGrid), paramGrid_(paramGrid), curve_(curve), factor_(factor) {
  reset();
}

template <std::size_t N>
void Nearby3CubesExclusion<N>::reset() {
  for (std::size_t k = 0; k < 2; ++k)
    threshold_[k] = factor_ * (stateGrid_.upper_[k] - stateGrid_.lower_[k]) /
                    static_cast<double>(stateGrid_.n_points()[k]);
}

template <std::size_t N>
bool Nearby3CubesExclusion<N>::exclude(UVec const& cube) const {
  if (curve_.vCurve_.size() < 2) return false;
  auto const centre = cell_centre(stateGrid_, cube[0], cube[1]);
  VecMat::FixedVector<double, N> c0, c1;
  curve_.evaluate(c0, paramGrid_.local_coords(VecMat::FixedVector<unsigned long, 1>(cube[2])));
  curve_.evaluate(c1, paramGrid_.local_coords(VecMat::FixedVector<unsigned long, 1>(cube[2] + 1)));
  for (std::size_t m = 0; m < 2; ++m)
    if (!(std::fabs(centre[m] - 0.5 * (c0[m] + c1[m])) <= threshold_[m])) return false;
  return true;
}

template class Nearby3CubesExclusion<2>;
template class Nearby3CubesExclusion<3>;
