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
  // Bounds lo <= out <= hi (componentwise) of the values evaluate gives,
  // rounding included, for every left node vector in the box [leftLo,
  // leftHi] and every right one in [rightLo, rightHi]; the bounds of each
  // box are finite. An expression that knows none returns false (the
  // default); a scan then evaluates it at every node.
  virtual bool bound(VecMat::FixedVector<double, E>& lo, VecMat::FixedVector<double, E>& hi,
                     VecMat::FixedVector<double, K> const& leftLo, VecMat::FixedVector<double, K> const& leftHi,
                     VecMat::FixedVector<double, L> const& rightLo,
                     VecMat::FixedVector<double, L> const& rightHi) const {
    (void)lo, (void)hi, (void)leftLo, (void)leftHi, (void)rightLo, (void)rightHi;
    return false;
  }
};

extern template class Expression<5, 4, 2>;
extern template class Expression<4, 5, 2>;
extern template class Expression<6, 14, 3>;
extern template class Expression<5, 5, 3>;
