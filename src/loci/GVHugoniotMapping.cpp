/*
 * Evaluates the Hugoniot function at a grid node by subtracting the reference state's accumulation
 * and flux, computed in reset(), from those cached for the node.
 */
#include "loci/GVHugoniotMapping.h"

#include "loci/HugoniotJet.h"
#include "riemann/contour/ConsLawGridValues.h"

GVHugoniotMapping<2>::GVHugoniotMapping(ConsLaw<2> const& law, DVec const& refState)
    : law_(law), refState_(refState) {
  reset();
}

void GVHugoniotMapping<2>::reset() {
  // evaluate() works with G0_ and F0_, so a change of the referenced state takes effect at the
  // next reset().
  refStateCopy_ = refState_;
  accumulationAndFlux(law_, refStateCopy_, G0_, F0_);
}

void GVHugoniotMapping<2>::evaluate(VecMat::FixedVector<double, 1>& y,
                                    VecMat::FixedVector<double, 16> const& values) const {
  DVec G, F;
  ConsLawGridValues<2>::get_zeroth_order(values, G, F);
  DVec const dG = G - G0_;
  DVec const dF = F - F0_;
  // Zero where the two jumps are parallel: dG = (1, 2) and dF = (3, 6) give 1*6 - 2*3 = 0.
  y[0] = dG[0] * dF[1] - dG[1] * dF[0];
}

GVHugoniotMapping<3>::GVHugoniotMapping(ConsLaw<3> const& law, DVec const& refState) : law_(law), refState_(refState) {
  reset();
}

void GVHugoniotMapping<3>::reset() {
  refStateCopy_ = refState_;
  accumulationAndFlux(law_, refStateCopy_, G0_, F0_);
}

void GVHugoniotMapping<3>::evaluate(VecMat::FixedVector<double, 2>& y,
                                    VecMat::FixedVector<double, 30> const& values) const {
  DVec G, F;
  ConsLawGridValues<3>::get_zeroth_order(values, G, F);
  actual_evaluate(G - G0_, F - F0_, y, nullptr, nullptr, nullptr);
}
