#pragma once
// Characteristic speeds of a conservation law, at one state or at both
// states of a shock.
//
// At a state U the speeds are the roots of det(DF - lambda DG) = 0, the slow
// family first. Relative to a shock of speed s (the Rankine-Hugoniot speed of
// the two states) they are taken either for the Lax entropy conditions, as
// the eigenvalues of DF - s DG, or for the viscous-profile entropy
// conditions, as the generalised eigenvalues of (DF - s DG, B) with B the
// viscosity matrix. `setUp` chooses between the two by the law's viscosity
// matrix type; an expression shared between threads must not be set up while
// they use it.
#include <array>
#include <cstddef>

#include "numerics/basics/EigenProblem.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class EigenvaluesExpression {
public:
  using DVec = VecMat::FixedVector<double, N>;
  using DMat = VecMat::FixedMatrix<double, N, N>;
  using Evs = std::array<Eigenvalue, N>;

  explicit EigenvaluesExpression(ConsLaw<N> const& law) : law_(law) {}

  // Identity: the Lax strategies; Constant, Variable, ForcedVariable: the
  // viscous-profile strategies.
  void setUp(ViscosityMatrixType type) const { type_ = type; }
  ViscosityMatrixType type() const { return type_; }

  // Both speeds at U, ascending (or a complex pair).
  void get(DVec const& U, Evs& evs) const;
  // The speed of one family at U.
  void get(DVec const& U, Eigenvalue& ev, Family family) const;
  // The speed of one family at U with its right and left eigenvectors.
  void get(DVec const& U, Eigenpair<N>& ep, Family family) const;
  // The selected strategy for the shock from U0 to U1: s its speed, evs0 and
  // evs1 the speeds at U0 and U1 relative to s.
  void get(DVec const& U0, Evs& evs0, DVec const& U1, Evs& evs1, double& s) const;
  // The same with the left state given by its evaluated values (the
  // viscosity matrix B0 is used by the viscous-profile strategy only).
  void get(DVec const& F0, DMat DF0, DVec const& G0, DMat DG0, DMat const& B0, DVec const& U1, Evs& evs0,
           Evs& evs1, double& s) const;

  // A left state evaluated once for many shocks from it: G, F, their
  // Jacobians and, for the viscous-profile strategy set up now, the
  // viscosity matrix. get with it gives what get with U0 gives.
  struct LeftState {
    DVec G, F;
    DMat DG, DF, B;
  };
  LeftState evaluate(DVec const& U0) const;
  void get(LeftState const& left, DVec const& U1, Evs& evs0, Evs& evs1, double& s) const {
    get(left.F, left.DF, left.G, left.DG, left.B, U1, evs0, evs1, s);
  }

  void get_forLaxEntropyConditions(DVec const& U0, Evs& evs0, DVec const& U1, Evs& evs1, double& s) const;
  void get_forLaxEntropyConditions(DVec const& F0, DMat DF0, DVec const& G0, DMat DG0, DMat const& B0,
                                   DVec const& U1, Evs& evs0, Evs& evs1, double& s) const;
  void get_forViscousProfileEntropyConditions(DVec const& U0, Evs& evs0, DVec const& U1, Evs& evs1,
                                              double& s) const;
  void get_forViscousProfileEntropyConditions(DVec const& F0, DMat DF0, DVec const& G0, DMat DG0,
                                              DMat const& B0, DVec const& U1, Evs& evs0, Evs& evs1,
                                              double& s) const;

  ConsLaw<N> const& law() const { return law_; }

private:
  bool viscous() const { return type_ != ViscosityMatrixType::Identity; }

  ConsLaw<N> const& law_;
  mutable ViscosityMatrixType type_ = ViscosityMatrixType::Identity;
};

extern template class EigenvaluesExpression<2>;
