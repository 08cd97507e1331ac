/*
 * Answers two questions about a state or shock: whether its characteristic speeds are real, and
 * which family its sign type counts towards.
 */
#include "loci/SignFamilies.h"

#include "numerics/conslaw/EigenSigns.h"

template <std::size_t N>
bool isHyperbolic(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U) {
  std::array<Eigenvalue, N> evs;
  jacobianEigenvalues(law, U, evs);
  // For N = 2 one test is enough, since complex eigenvalues of a real matrix come in conjugate
  // pairs. The comparison is exact, with no tolerance.
  return evs[0].imag == 0;
}

Family viscSignsTypeToFamily(ViscSignsType type) {
  using V = ViscSignsType;
  switch (type) {
    case V::Slow_RefState:
    case V::Complex_Slow_RefState:
    case V::Slow_Inflection:
    case V::Slow_Shock:
    case V::Complex_Slow_Shock:
    case V::Slow_Left_Sonic:
    case V::Overcompressive_Slow_Left_Sonic:
    case V::Slow_Right_Sonic:
    case V::Slow_Slow_Double_Sonic:
    case V::Slow_Fast_Double_Sonic:
    case V::CENTER_TO_SADDLE: return Family::Slow;
    case V::Fast_RefState:
    case V::Complex_Fast_RefState:
    case V::Fast_Inflection:
    case V::Fast_Shock:
    case V::Complex_Fast_Shock:
    case V::Fast_Left_Sonic:
    case V::Overcompressive_Fast_Right_Sonic:
    case V::Fast_Right_Sonic:
    case V::Fast_Fast_Double_Sonic:
    case V::SADDLE_TO_CENTER: return Family::Fast;
    case V::Transitional:
    case V::Signs_M0MP:
    case V::Signs_MP0P: return Family::Transitional;
    // Every type not listed above ends here, so a new enumerator stays Unrecognized until it gets
    // a case.
    default: return Family::Unrecognized;
  }
}

template bool isHyperbolic<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&);
