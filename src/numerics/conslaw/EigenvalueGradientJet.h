#pragma once
// The gradient of one family's characteristic speed as a jet: its value at
// x is grad lambda(x); its own derivatives are not given (order mark 0, the
// derivative outputs are left untouched).
//
// For a real speed with l DG r != 0 (r, l the right and left eigenvectors of
// DF r = lambda DG r) the gradient is exact:
//   d lambda / dx_k = l (d_k DF - lambda d_k DG) r / (l DG r),
// with (d_k DF)(i, j) = D2F[i](k, j). Where the speeds form a complex pair,
// or the pair is degenerate, it is the gradient of tr(adj(DG) DF), the sum
// of the two speeds times det DG: a direction that moves the real part.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class EigenvalueGradientJet;

template <>
class EigenvalueGradientJet<2> : public Jet<2, 2> {
public:
  using Jet<2, 2>::evaluate;

  // Slow or Fast; another family makes evaluate throw std::out_of_range.
  EigenvalueGradientJet(ConsLaw<2> const& law, Family family) : Jet<2, 2>(0), law_(law), family_(family) {}

  void evaluate(DVecM& value, Jacobian& Dvalue, Hessians& D2value, DVecN const& x, unsigned order) const override;

  ConsLaw<2> const& law_;
  Family family_;
};
