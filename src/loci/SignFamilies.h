#pragma once
// Two small functions of the sign vocabulary: whether the characteristic
// speeds at a state are real, and the wave family a sign type belongs to.
#include <cstddef>

#include "numerics/basics/Family.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

// True exactly when the first characteristic speed at U has imaginary part
// 0 (a double real speed counts as hyperbolic).
template <std::size_t N>
bool isHyperbolic(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U);

// Slow, Fast, Transitional or Unrecognized.
Family viscSignsTypeToFamily(ViscSignsType type);

extern template bool isHyperbolic<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&);
