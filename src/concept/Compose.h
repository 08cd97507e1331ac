#pragma once
// x -> second(first(x)): a curve parameter mapped through a curve to the
// value of an equation. Holds both mappings by reference; they must outlive
// the composition.
#include "concept/Mapping.h"

template <std::size_t K, std::size_t N, std::size_t M>
class Compose : public Mapping<K, M> {
public:
  Compose(Mapping<K, N> const& first, Mapping<N, M> const& second) : first_(first), second_(second) {}

  void evaluate(VecMat::FixedVector<double, M>& y, VecMat::FixedVector<double, K> const& x) const override {
    VecMat::FixedVector<double, N> z;  // starts at zero
    first_.evaluate(z, x);
    second_.evaluate(y, z);
  }

private:
  Mapping<K, N> const& first_;
  Mapping<N, M> const& second_;
};

extern template class Compose<1, 2, 4>;
extern template class Compose<1, 2, 5>;
extern template class Compose<1, 3, 5>;
