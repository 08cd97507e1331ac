/*
 * Evaluates the Rankine-Hugoniot residual against a reference state, with one component of U held
 * fixed so that the other component and the speed s are the two unknowns.
 */
#include "loci/HugoniotImprovementJet.h"

#include <stdexcept>

HugoniotImprovementJet<2>::HugoniotImprovementJet(ConsLaw<2> const& law, DVec const& refState)
    : Jet<2, 2>(2), law_(law), refState_(refState) {
  accumulationAndFlux(law_, refState_, G0_, F0_);
}

void HugoniotImprovementJet<2>::evaluate(DVec& y, Jacobian& Dy, Hessians&, DVec const& u, unsigned order) const {
  DVec U = u;
  U[fixedIndex_] = fixedValue_;
  // The fixed component's slot in u carries s.
  double const s = u[fixedIndex_];
  DVec G, F;
  DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  DVec const dG = G - G0_;
  y = (F - F0_) - s * dG;
  if (order >= 1) {
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j) Dy(i, j) = DF(i, j) - s * DG(i, j);
    // Must follow the loop above, whose column for the fixed component it replaces with the
    // derivative by s.
    for (std::size_t i = 0; i < 2; ++i) Dy(i, fixedIndex_) = -dG[i];
  }
  if (order >= 2) throw std::logic_error("not implemented");
}
