/*
 * Provides the do-nothing prepare and the averaged boundary point that criteria share.
 */
#include "riemann/wavecurve/PointwiseAdmissibilityCriterion.h"

template <class P, std::size_t N>
void PointwiseAdmissibilityCriterion<P, N>::prepare(P const&) const {}

template <class P, std::size_t N>
P PointwiseAdmissibilityCriterion<P, N>::midpoint(P const& a, P const& b) {
  P m;
  m.coords_ = 0.5 * a.coords_ + 0.5 * b.coords_;
  m.shockSpeed_ = 0.5 * a.shockSpeed_ + 0.5 * b.shockSpeed_;
  // Real and imaginary parts are averaged separately: imaginary parts 0 and 0.4 give 0.2, so the
  // midpoint of a real and a complex speed is still complex.
  for (std::size_t i = 0; i < m.spectrum_.size(); ++i) {
    m.spectrum_[i].real = 0.5 * a.spectrum_[i].real + 0.5 * b.spectrum_[i].real;
    m.spectrum_[i].imag = 0.5 * a.spectrum_[i].imag + 0.5 * b.spectrum_[i].imag;
  }
  m.viscSignsType_ = ViscSignsType::AdmissibilityBoundary;
  return m;
}

template class PointwiseAdmissibilityCriterion<ClassPoint<2>, 2>;
template class PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>;
