#pragma once
// The right-hand side of the travelling-wave equation of a shock.
//
// A shock from U- with speed s is admissible when the parabolic system
// G(U)_t + F(U)_x = (B(U) U_x)_x has a travelling wave joining its states;
// the wave solves the planar autonomous equation
//
//     B(U) U' = F(U) - F(U-) - s (G(U) - G(U-)) =: f0(U).
//
// The jet gives f, its Jacobian J and (where defined) its second
// derivatives H in one of four forms:
//   identity          f = f0, J = J0 = DF - s DG, H_k = D2F_k - s D2G_k;
//   constant          f = Binv f0 with Binv = B(U-)^-1, J = Binv J0,
//                     H_k = sum_i Binv(k, i) H0_i;
//   variable          f = B(U)^-1 f0, J = B^-1 J0 + C with column i of C
//                     equal to -B^-1 (dB/dU_i) B^-1 f0 (no H);
//   variable adjugate f = adj B(U) f0, J = adj B J0 + C with column i of C
//                     equal to adj(dB/dU_i) f0 (no H): the variable field times
//                     det B, which has the same orbits where det B > 0 and
//                     stays finite where B is singular.
// Asked for second derivatives, the variable forms write f and J and throw
// std::logic_error "not implemented". The law's derivative tensor of B holds
// the derivatives of row i of B in entry i: dB(i, j)/dU_k at DB[i](j, k).
//
// The jet keeps references to the law, the reference state, the speed and
// the two choices; `init` copies the state and the speed and evaluates
// G(U-), F(U-) (and, for a constant viscosity, B(U-)^-1), so a change of
// any of them takes effect at the owner's next `init`. Until the first
// `init` it evaluates the identity form with zero reference values.
// Evaluation only reads that cache: concurrent evaluations are safe while no
// `init` runs.
#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ProfileODEJet;

template <>
class ProfileODEJet<2> : public Jet<2, 2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using DMat = VecMat::FixedMatrix<double, 2, 2>;
  using Jet<2, 2>::evaluate;

  ProfileODEJet(ConsLaw<2> const& law, DVec const& refState, double const& shockSpeed,
                ViscosityMatrixType const& viscosityMatrixType, AdjugateChoice const& adjugateChoice);
  ProfileODEJet(ProfileODEJet const&) = default;
  ProfileODEJet& operator=(ProfileODEJet const&) = delete;
  ~ProfileODEJet() override = default;

  // Refreshes the cached reference values and chooses the form; with
  // useInverse a variable viscosity is always inverted (the true field, for
  // eigenvalue signs), otherwise the adjugate choice decides.
  void init(bool useInverse);
  void setEvaluate(bool useInverse);

  void evaluate(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const override;

  ConsLaw<2> const& consLaw() const { return law_; }
  DVec const& refState() const { return refState_; }
  double const& shockSpeed() const { return shockSpeed_; }

private:
  using Variant = void (ProfileODEJet::*)(DVec&, Jacobian&, Hessians&, DVec const&, unsigned) const;

  // f0, J0 and H0 at U from the cached reference values.
  void baseField(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const;
  void evaluateIdentity(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const;
  void evaluateConstant(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const;
  void evaluateVariable(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const;
  void evaluateVariableAdjugate(DVec& f, Jacobian& J, Hessians& H, DVec const& U, unsigned order) const;

  ConsLaw<2> const& law_;
  DVec const& refState_;
  double const& shockSpeed_;
  ViscosityMatrixType const& viscosityMatrixType_;
  AdjugateChoice const& adjugateChoice_;
  Variant evaluateVariant_;
  DVec cachedRefState_;
  double cachedShockSpeed_;
  DVec accumulationRef_;
  DVec fluxRef_;
  DMat viscosityRef_;
  DMat viscosityRefInverse_;
};
