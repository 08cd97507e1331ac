/*
 * Gets a shock speed by projecting the flux jump on the accumulation jump. The member overloads
 * evaluate both states and pass the values to the static ones, which do the arithmetic.
 */
#include "numerics/conslaw/ShockExpression.h"

namespace {
// The jump of the accumulation is negligible (and the shock speed
// undefined) when |dG|^2 is at most this fraction of dF . dG.
constexpr double ACCUMULATION_JUMP_FRACTION = 1e-8;
}  // namespace

template <std::size_t N>
bool ShockExpression<N>::get(DVec const& G0, DVec const& G1, DVec const& F0, DVec const& F1, double& num,
                             double& den) {
  DVec const dG = G1 - G0;
  DVec const dF = F1 - F0;
  // The sums are added to, not reset, so a caller starts them at zero.
  num += dF * dG;
  den += dG * dG;
  // With den = 1 and num = 2e8 this is 1 <= 2, degenerate; equal states give 0 <= 0, degenerate
  // too.
  return den <= ACCUMULATION_JUMP_FRACTION * num;
}

template <std::size_t N>
double ShockExpression<N>::get(DVec const& G0, DVec const& G1, DVec const& F0, DVec const& F1) {
  double num = 0.0;
  double den = 0.0;
  if (get(G0, G1, F0, F1, num, den)) return UNDEFINED_SPEED;
  return num / den;
}

template <std::size_t N>
double ShockExpression<N>::get(DVec const& U0, DVec const& U1) const {
  DVec G0, F0, G1, F1;
  accumulationAndFlux(law_, U0, G0, F0);
  accumulationAndFlux(law_, U1, G1, F1);
  return get(G0, G1, F0, F1);
}

template <std::size_t N>
bool ShockExpression<N>::get(DVec const& U0, DVec const& U1, double& num, double& den) const {
  DVec G0, F0, G1, F1;
  accumulationAndFlux(law_, U0, G0, F0);
  accumulationAndFlux(law_, U1, G1, F1);
  return get(G0, G1, F0, F1, num, den);
}

template class ShockExpression<2>;
