#pragma once
// The Rankine-Hugoniot speed between two states: the least-squares solution
// s = ([F].[G]) / |[G]|^2 of [F] = s [G], with [X] = X(U1) - X(U0).
#include <cstddef>

#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class ShockExpression {
public:
  using DVec = VecMat::FixedVector<double, N>;

  // The speed given when |[G]|^2 is too small to divide by.
  static constexpr double UNDEFINED_SPEED = 1e8;

  explicit ShockExpression(ConsLaw<N> const& law) : law_(law) {}

  // Adds [F].[G] to num and |[G]|^2 to den; true (degenerate) when, after
  // the additions, den <= 1e-8 num.
  static bool get(DVec const& G0, DVec const& G1, DVec const& F0, DVec const& F1, double& num, double& den);
  // The speed from the values at both states; UNDEFINED_SPEED when degenerate.
  static double get(DVec const& G0, DVec const& G1, DVec const& F0, DVec const& F1);
  // The speed between two states.
  double get(DVec const& U0, DVec const& U1) const;
  // Evaluates both states and adds to the sums as the static form does.
  bool get(DVec const& U0, DVec const& U1, double& num, double& den) const;

private:
  ConsLaw<N> const& law_;
};

extern template class ShockExpression<2>;
