#pragma once
// Combines a node vector of one grid (K values) and a node vector of another
// grid (L values) into E values: the equations of a locus over a product of
// two grids, from quantities computed once per node of each factor.
// Evaluation is const and keeps no state: it is called from many threads.
#include <cstddef>

#include "numerics/basics/FixedVector.h"

template <std::size_t K, std::size_t L, std::size_t E>
class Expression {
public:
  virtual ~Expression() = default;
  virtual void evaluate(VecMat::FixedVector<double, E>& out, VecMat::FixedVector<double, K> const& left,
                        VecMat::FixedVector<double, L> const& right) const = 0;
};

extern template class Expression<5, 4, 2>;
extern template class Expression<4, 5, 2>;
extern template class Expression<6, 14, 3>;
extern template class Expression<5, 5, 3>;
