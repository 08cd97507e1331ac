#pragma once
// Node quantities of a conservation law for the contours over products of
// grids: at a state U the accumulation and the flux, (G_0, G_1, F_0, F_1).
// Holds the law by reference; evaluation only reads it (OpenMP fills call
// it concurrently).
#include <cstddef>

#include "concept/Mapping.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class Equation;

template <>
class Equation<2> : public Mapping<2, 4> {
public:
  explicit Equation(ConsLaw<2> const& law) : law_(law) {}

  void evaluate(VecMat::FixedVector<double, 4>& out, VecMat::FixedVector<double, 2> const& U) const override;

private:
  ConsLaw<2> const& law_;
};
