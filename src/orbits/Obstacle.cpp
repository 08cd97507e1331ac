/*
 * Evaluates the scalar function whose sign tells the two sides of an obstacle apart.
 */
#include "orbits/Obstacle.h"

template <std::size_t N>
double Obstacle<N>::value(DVecN const& x) const {
  VecMat::FixedVector<double, 1> phi;
  jet_->evaluate(phi, x);
  return phi[0];
}

template class Obstacle<2>;
