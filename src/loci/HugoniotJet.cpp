/*
 * Evaluates the Hugoniot function of a reference state for laws of two and of three components.
 * The constructor calls reset(), which stores the law's values at the reference state; evaluate()
 * subtracts them from the values at U and forms cross products of the jumps. The reference state
 * is held by reference, so a change to it reaches the results only after another reset().
 */
#include "loci/HugoniotJet.h"

#include <stdexcept>

HugoniotJet<2>::HugoniotJet(ConsLaw<2> const& law, DVec const& refState)
    : Jet<2, 1>(2), law_(law), refState_(refState) {
  // Virtual dispatch in a constructor stops at this class, so an override in a derived class does
  // not run here.
  reset();
}

// Writes the members that evaluate() reads, so it must not run while another thread evaluates.
void HugoniotJet<2>::reset() {
  refStateCopy_ = refState_;
  law_.evaluate(G0_, DG0_, D2G0_, F0_, DF0_, D2F0_, refStateCopy_, 0);
}

void HugoniotJet<2>::evaluate(VecMat::FixedVector<double, 1>& y, Jacobian& Dy, Hessians&, DVec const& U,
                              unsigned order) const {
  DVec G, F;
  DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  DVec const dG = G - G0_;
  DVec const dF = F - F0_;
  // Zero for parallel jumps: dG = (1, 2) and dF = (3, 6) give 1 * 6 - 2 * 3 = 0, with speed 3.
  y[0] = dG[0] * dF[1] - dG[1] * dF[0];
  if (order >= 1) {
    // Product rule on both cross terms.
    for (std::size_t j = 0; j < 2; ++j)
      Dy(0, j) = DG(0, j) * dF[1] + dG[0] * DF(1, j) - (DG(1, j) * dF[0] + dG[1] * DF(0, j));
  }
  if (order >= 2) throw std::logic_error("not implemented");
}

void HugoniotJet<2>::evaluate(VecMat::FixedVector<double, 1>& y, DVec const& U) const {
  DVec G, F;
  accumulationAndFlux(law_, U, G, F);
  DVec const dG = G - G0_;
  DVec const dF = F - F0_;
  y[0] = dG[0] * dF[1] - dG[1] * dF[0];
}

void actual_evaluate(VecMat::FixedVector<double, 3> const& dG, VecMat::FixedVector<double, 3> const& dF,
                     VecMat::FixedVector<double, 2>& y, VecMat::FixedMatrix<double, 3, 3> const* DG,
                     VecMat::FixedMatrix<double, 3, 3> const* DF, VecMat::FixedMatrix<double, 2, 3>* Dy) {
  for (std::size_t r = 0; r < 2; ++r) {
    // Both rows share component 0, so if dG[0] and dF[0] are both zero, y is zero whatever the
    // other components are.
    std::size_t const k = r + 1;
    y[r] = dG[0] * dF[k] - dG[k] * dF[0];
    if (Dy && DG && DF)
      for (std::size_t j = 0; j < 3; ++j)
        (*Dy)(r, j) = (*DG)(0, j) * dF[k] + dG[0] * (*DF)(k, j) - ((*DG)(k, j) * dF[0] + dG[k] * (*DF)(0, j));
  }
}

HugoniotJet<3>::HugoniotJet(ConsLaw<3> const& law, DVec const& refState)
    : Jet<3, 2>(2), law_(law), refState_(refState) {
  reset();
}

void HugoniotJet<3>::reset() {
  refStateCopy_ = refState_;
  accumulationAndFlux(law_, refStateCopy_, G0_, F0_);
}

void HugoniotJet<3>::evaluate(VecMat::FixedVector<double, 2>& y, Jacobian& Dy, Hessians&, DVec const& U,
                              unsigned order) const {
  DVec G, F;
  DMat DG, DF;
  ConsLaw<3>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  actual_evaluate(G - G0_, F - F0_, y, order >= 1 ? &DG : nullptr, order >= 1 ? &DF : nullptr,
                  order >= 1 ? &Dy : nullptr);
  if (order >= 2) throw std::logic_error("not implemented");
}
