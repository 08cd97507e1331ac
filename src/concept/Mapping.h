#pragma once
// A function from N to M values. Evaluation is const and keeps no state, so
// one mapping may be evaluated from several threads at once.
#include <cstddef>

#include "numerics/basics/FixedVector.h"

template <std::size_t N, std::size_t M>
class Mapping {
public:
  virtual ~Mapping() = default;
  // y = f(x).
  virtual void evaluate(VecMat::FixedVector<double, M>& y, VecMat::FixedVector<double, N> const& x) const = 0;
};

extern template class Mapping<1, 2>;
extern template class Mapping<1, 3>;
extern template class Mapping<1, 4>;
extern template class Mapping<1, 5>;
extern template class Mapping<2, 1>;
extern template class Mapping<2, 2>;
extern template class Mapping<2, 4>;
extern template class Mapping<2, 5>;
extern template class Mapping<2, 6>;
extern template class Mapping<2, 14>;
extern template class Mapping<3, 2>;
extern template class Mapping<3, 5>;
extern template class Mapping<4, 3>;
extern template class Mapping<16, 1>;
