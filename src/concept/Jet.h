#pragma once
// A mapping that can also give its first and second derivatives.
//
// The full evaluation writes the value y, for order >= 1 the Jacobian Dy
// (row i: the derivatives of component i) and for order 2 the second
// derivatives D2y (one N x N matrix per component). `max_order` says how far
// a jet can go; a jet that is asked for an order it cannot give throws
// std::logic_error "not implemented".
#include <cstdint>

#include "concept/Mapping.h"

template <std::size_t N, std::size_t M>
class Jet : public Mapping<N, M> {
public:
  using DVecN = VecMat::FixedVector<double, N>;
  using DVecM = VecMat::FixedVector<double, M>;
  using Jacobian = VecMat::FixedMatrix<double, M, N>;
  using Hessians = VecMat::FixedVector<VecMat::FixedMatrix<double, N, N>, M>;

  explicit Jet(std::uint32_t maxOrder = 0) : max_order(maxOrder) {}

  // The value alone: the full evaluation with order 0 into scratch
  // derivatives that are thrown away.
  void evaluate(DVecM& y, DVecN const& x) const override {
    Jacobian Dy;
    Hessians D2y;
    evaluate(y, Dy, D2y, x, 0);
  }

  virtual void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const = 0;

  // The highest derivative order the jet supplies.
  std::uint32_t max_order;
};

extern template class Jet<1, 2>;
extern template class Jet<1, 3>;
extern template class Jet<2, 1>;
extern template class Jet<2, 2>;
extern template class Jet<3, 2>;
extern template class Jet<4, 3>;
