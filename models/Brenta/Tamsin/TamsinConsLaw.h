#pragma once
// The three-phase flow law in the water and oil saturations U = (sw, so),
// gas sg = 1 - sw - so:
//
//   U_t + F(U)_x = (B(U) U_x)_x,
//   Fw = fw (vel + (grw - gro) lo + (grw - grg) lg),
//   Fo = fo (vel + (gro - grw) lw + (gro - grg) lg),
//
// with quadratic relative permeabilities of the normalised saturations
// (s - cn)/D, D = 1 - (cnw + cno + cng), clipped to 0 below the residual
// saturation, mobilities l = kr/mu and fractional flows fw = lw/l,
// fo = lo/l. The viscosity matrix B is the identity, a constant matrix or
// the product of a mobility matrix and the Jacobian of the capillary
// pressures, chosen by the viscosity-matrix type.
//
// Every derivative tensor T of a matrix A follows one rule:
// T[i](j, k) = dA(i, j)/dU_k; for the flux D2F[i] is the Hessian of F_i.
#include <vector>

#include "BrentaEnums.h"
#include "TamsinConsLawInit.h"
#include "numerics/conslaw/ConsLaw.h"

class TamsinConsLaw : TamsinConsLawInit, public ConsLaw<2> {
public:
  using ViscEvaluator = void (TamsinConsLaw::*)(DMat& B, Hessians& DB, DVec const& U, unsigned order) const;

  TamsinConsLaw();

  // Writes the default parameters (without publishing the settings), the
  // viscosity evaluators and the projection bounds.
  void set_defaults();

  // Warns on standard error about parameters that make the evaluation
  // degenerate: two equal viscosities (only the first equal pair is
  // named), a viscosity that is not positive, residual saturations whose
  // sum is not below 1.
  void check_params() const override;

  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override;
  void evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const override;
  // The values of evaluate state by state (order 0 or 1), without a call
  // per state; a derived law (which may evaluate otherwise) takes the default.
  void evaluateStates(std::size_t count, double const* U, unsigned order, double* G, double* F, double* DG,
                      double* DF) const override;
  void hugoniotCoefficients(DVec const& U0, double& c1, double& c2, double& c3, double& c4, double& c5, double& c6,
                            double& c7) const override;

  void evaluate_for_identity_matrix(DMat& B, Hessians& DB, DVec const& U, unsigned order) const;
  void evaluate_for_constant_matrix(DMat& B, Hessians& DB, DVec const& U, unsigned order) const;
  // B = Lambda(U) P'(U) at the state moved into [minSaturation,
  // maxSaturation] by the barycentric projection; DB differentiates as if
  // the projection were the identity.
  void evaluate_for_general_matrix(DMat& B, Hessians& DB, DVec const& U, unsigned order) const;

#define TAMSIN_PARAM(name, index)                        \
  double name() const { return params()[index]; }        \
  double& name() { return params()[index]; }
  TAMSIN_PARAM(vel, 0)
  TAMSIN_PARAM(muw, 1)
  TAMSIN_PARAM(muo, 2)
  TAMSIN_PARAM(mug, 3)
  TAMSIN_PARAM(grw, 4)
  TAMSIN_PARAM(gro, 5)
  TAMSIN_PARAM(grg, 6)
  TAMSIN_PARAM(cnw, 7)
  TAMSIN_PARAM(cno, 8)
  TAMSIN_PARAM(cng, 9)
  TAMSIN_PARAM(b00, 10)
  TAMSIN_PARAM(b01, 11)
  TAMSIN_PARAM(b10, 12)
  TAMSIN_PARAM(b11, 13)
  TAMSIN_PARAM(coefPwo, 14)
  TAMSIN_PARAM(coefPgo, 15)
  TAMSIN_PARAM(viscParamCorr, 16)
#undef TAMSIN_PARAM

  // Indexed by the ViscosityMatrixType value (Variable and ForcedVariable
  // share the general entry).
  std::vector<ViscEvaluator> viscEvaluators;
  BrentaCapillarityForm capillarityForm;
  double minSaturation;
  double maxSaturation;
};
