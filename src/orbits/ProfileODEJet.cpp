/*
 * Evaluates the travelling-wave field of a shock with its first derivatives and, in the identity
 * and constant forms, its second ones. A call to init copies the bound state and speed, computes
 * the reference fluxes and picks a form by member pointer; evaluate then only dispatches through
 * that pointer. The forms share the residual from baseField, and all but the identity multiply it
 * by an inverse or adjugate of the viscosity matrix. Since evaluation reads the cached values,
 * init has to run before a changed state or speed has an effect.
 */
#include "orbits/ProfileODEJet.h"

#include <stdexcept>

#include "numerics/basics/LinearAlgebra.h"

namespace {

// dB/dU_k from the law's derivative tensor, which holds the derivatives of
// row i of B in DB[i]: DB[i](j, k) = dB(i, j)/dU_k (the layout of the
// three-phase law and of the PDE solver's data).
VecMat::FixedMatrix<double, 2, 2> viscosityDerivative(ConsLaw<2>::Hessians const& DB, std::size_t k) {
  VecMat::FixedMatrix<double, 2, 2> m;
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) m(i, j) = DB[i](j, k);
  return m;
}

}  // namespace

ProfileODEJet<2>::ProfileODEJet(ConsLaw<2> const& law, DVec const& refState, double const& shockSpeed,
                                ViscosityMatrixType const& viscosityMatrixType,
                                AdjugateChoice const& adjugateChoice)
    : Jet<2, 2>(2),
      law_(law),
      refState_(refState),
      shockSpeed_(shockSpeed),
      viscosityMatrixType_(viscosityMatrixType),
      adjugateChoice_(adjugateChoice),
      evaluateVariant_(&ProfileODEJet::evaluateIdentity),
      cachedRefState_(refState),
      cachedShockSpeed_(shockSpeed),
      accumulationRef_(0.0),
      fluxRef_(0.0),
      viscosityRef_(0.0),
      viscosityRefInverse_(0.0) {}

void ProfileODEJet<2>::init(bool useInverse) {
  cachedRefState_ = refState_;
  cachedShockSpeed_ = shockSpeed_;
  accumulationAndFlux(law_, cachedRefState_, accumulationRef_, fluxRef_);
  // Only the constant form reads viscosityRefInverse_, so the other types leave it as it was. A
  // switch to Constant therefore needs init; setEvaluate alone would select a form that multiplies
  // by an outdated or still zero inverse.
  if (viscosityMatrixType_ == ViscosityMatrixType::Constant) {
    Hessians DB;
    law_.evaluate(viscosityRef_, DB, cachedRefState_, 0);
    VecMat::inverse(viscosityRef_, viscosityRefInverse_);
  }
  setEvaluate(useInverse);
}

void ProfileODEJet<2>::setEvaluate(bool useInverse) {
  switch (viscosityMatrixType_) {
    case ViscosityMatrixType::Variable:
      evaluateVariant_ = (useInverse || adjugateChoice_ == AdjugateChoice::UseInverse)
                             ? &ProfileODEJet::evaluateVariable
                             : &ProfileODEJet::evaluateVariableAdjugate;
      break;
    // This type inverts B whatever useInverse and the adjugate choice say.
    case ViscosityMatrixType::ForcedVariable:
      evaluateVariant_ = &ProfileODEJet::evaluateVariable;
      break;
    case ViscosityMatrixType::Constant:
      evaluateVariant_ = &ProfileODEJet::evaluateConstant;
      break;
    default:
      evaluateVariant_ = &ProfileODEJet::evaluateIdentity;
      break;
  }
}

void ProfileODEJet<2>::evaluate(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const {
  (this->*evaluateVariant_)(f, J, H, U, order);
}

void ProfileODEJet<2>::baseField(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const {
  DVec G, F;
  DMat DG, DF;
  Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  double const s = cachedShockSpeed_;
  // Both differences vanish when U is the cached reference state, which makes that state an
  // equilibrium. With F - fluxRef_ = (0.3, 0.1), G - accumulationRef_ = (0.2, 0.1) and s = 1, f is
  // (0.1, 0).
  f = (F - fluxRef_) - s * (G - accumulationRef_);
  if (order >= 1) {
    J = DF;
    J += -s * DG;
  }
  if (order >= 2)
    for (std::size_t k = 0; k < 2; ++k) {
      H[k] = D2F[k];
      H[k] += -s * D2G[k];
    }
}

void ProfileODEJet<2>::evaluateIdentity(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const {
  baseField(f, J, H, U, order);
}

void ProfileODEJet<2>::evaluateConstant(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const {
  DVec f0;
  Jacobian J0;
  Hessians H0;
  baseField(f0, J0, H0, U, order);
  DMat const& Binv = viscosityRefInverse_;
  f = Binv * f0;
  if (order >= 1) J = Binv * J0;
  // Second derivatives of component k of Binv f0: the combination of the
  // components' second derivatives with row k of Binv.
  if (order >= 2)
    for (std::size_t k = 0; k < 2; ++k) {
      H[k] = Binv(k, 0) * H0[0];
      H[k] += Binv(k, 1) * H0[1];
    }
}

void ProfileODEJet<2>::evaluateVariable(DVec& f, Jacobian& J, Hessians&, DVec const& U, unsigned order) const {
  DVec f0;
  Jacobian J0;
  Hessians H0;
  // The order is capped at 1 because this form has no second derivatives to build from H0.
  baseField(f0, J0, H0, U, order >= 1 ? 1 : 0);
  DMat B, Binv;
  Hessians DB;
  law_.evaluate(B, DB, U, 1);
  VecMat::inverse(B, Binv);
  f = Binv * f0;
  if (order >= 1) {
    // d(B^-1)/dU_i = -B^-1 DB_i B^-1, applied to f0.
    J = Binv * J0;
    for (std::size_t i = 0; i < 2; ++i) {
      DVec const c = -1.0 * (Binv * (viscosityDerivative(DB, i) * f));
      J(0, i) += c[0];
      J(1, i) += c[1];
    }
  }
  if (order >= 2) throw std::logic_error("not implemented");
}

void ProfileODEJet<2>::evaluateVariableAdjugate(DVec& f, Jacobian& J, Hessians&, DVec const& U,
                                                unsigned order) const {
  DVec f0;
  Jacobian J0;
  Hessians H0;
  baseField(f0, J0, H0, U, order >= 1 ? 1 : 0);
  DMat B, adjB;
  Hessians DB;
  law_.evaluate(B, DB, U, 1);
  VecMat::adjugate(B, adjB);
  f = adjB * f0;
  if (order >= 1) {
    // The adjugate of a 2x2 matrix is linear in its entries, so its
    // derivative along U_i is the adjugate of DB_i.
    J = adjB * J0;
    for (std::size_t i = 0; i < 2; ++i) {
      DMat adjDB;
      VecMat::adjugate(viscosityDerivative(DB, i), adjDB);
      // The derivative of the adjugate acts on the residual f0 itself, not on f as in the inverse
      // form. If DB_0 has a single 1 at (0, 0), its adjugate has a single 1 at (1, 1), and f0 =
      // (3, 5) adds 5 to J(1, 0).
      DVec const c = adjDB * f0;
      J(0, i) += c[0];
      J(1, i) += c[1];
    }
  }
  if (order >= 2) throw std::logic_error("not implemented");
}
