/*
 * Evaluates the law at one or two states and hands its Jacobians to EigenProblem. For a shock, s
 * is computed first from the jumps of G and F, because both matrices are shifted by it; the type
 * given to setUp then decides whether the viscosity matrix enters the eigenvalue problem.
 * Overloads that take U0 evaluate it and forward to those taking F0, DF0, G0, DG0 and B0, so one
 * left state from evaluate can serve many right states.
 */
#include "numerics/conslaw/EigenvaluesExpression.h"

#include "numerics/conslaw/ShockExpression.h"

namespace {

// G, F and their Jacobians at U.
template <std::size_t N>
struct Evaluation {
  typename ConsLaw<N>::DVec G, F;
  typename ConsLaw<N>::DMat DG, DF;

  // Order 1 asks for values and Jacobians; the Hessians only fill the argument list and are
  // dropped.
  Evaluation(ConsLaw<N> const& law, typename ConsLaw<N>::DVec const& U) {
    typename ConsLaw<N>::Hessians D2G, D2F;
    law.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  }
};

template <std::size_t N>
typename ConsLaw<N>::DMat viscosity(ConsLaw<N> const& law, typename ConsLaw<N>::DVec const& U) {
  typename ConsLaw<N>::DMat B;
  typename ConsLaw<N>::Hessians DB;
  law.evaluate(B, DB, U, 0);
  return B;
}

}  // namespace

template <std::size_t N>
void EigenvaluesExpression<N>::get(DVec const& U, Evs& evs) const {
  Evaluation<N> const e(law_, U);
  EigenProblem<N>().find_eigenvalues(e.DF, e.DG, evs);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get(DVec const& U, Eigenvalue& ev, Family family) const {
  Evaluation<N> const e(law_, U);
  EigenProblem<N>().find_eigenvalue(e.DF, e.DG, family, ev);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get(DVec const& U, Eigenpair<N>& ep, Family family) const {
  Evaluation<N> const e(law_, U);
  EigenProblem<N>().find_eigenpair(e.DF, e.DG, family, ep);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get(DVec const& U0, Evs& evs0, DVec const& U1, Evs& evs1, double& s) const {
  if (viscous())
    get_forViscousProfileEntropyConditions(U0, evs0, U1, evs1, s);
  else
    get_forLaxEntropyConditions(U0, evs0, U1, evs1, s);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get(DVec const& F0, DMat DF0, DVec const& G0, DMat DG0, DMat const& B0,
                                   DVec const& U1, Evs& evs0, Evs& evs1, double& s) const {
  if (viscous())
    get_forViscousProfileEntropyConditions(F0, DF0, G0, DG0, B0, U1, evs0, evs1, s);
  else
    get_forLaxEntropyConditions(F0, DF0, G0, DG0, B0, U1, evs0, evs1, s);
}

template <std::size_t N>
typename EigenvaluesExpression<N>::LeftState EigenvaluesExpression<N>::evaluate(DVec const& U0) const {
  Evaluation<N> const e(law_, U0);
  LeftState left{e.G, e.F, e.DG, e.DF, DMat()};
  // B is computed only under a viscous type, so a LeftState made under Identity must not be used
  // after setUp has switched to a viscous one.
  if (viscous()) left.B = viscosity(law_, U0);
  return left;
}

template <std::size_t N>
void EigenvaluesExpression<N>::get_forLaxEntropyConditions(DVec const& U0, Evs& evs0, DVec const& U1, Evs& evs1,
                                                           double& s) const {
  Evaluation<N> const e0(law_, U0);
  get_forLaxEntropyConditions(e0.F, e0.DF, e0.G, e0.DG, DMat(), U1, evs0, evs1, s);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get_forLaxEntropyConditions(DVec const& F0, DMat DF0, DVec const& G0, DMat DG0,
                                                           DMat const&, DVec const& U1, Evs& evs0, Evs& evs1,
                                                           double& s) const {
  Evaluation<N> const e1(law_, U1);
  // When G is equal at both states this is UNDEFINED_SPEED (1e8), and both matrices are shifted by
  // that.
  s = ShockExpression<N>::get(G0, e1.G, F0, e1.F);
  EigenProblem<N> const ep;
  // DG enters only through the shift: with DG the identity, a characteristic speed 3 and s = 2
  // give 1, but for another DG the result is not simply lambda - s.
  ep.find_eigenvalues(e1.DF + (-s) * e1.DG, evs1);
  ep.find_eigenvalues(DF0 + (-s) * DG0, evs0);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get_forViscousProfileEntropyConditions(DVec const& U0, Evs& evs0, DVec const& U1,
                                                                      Evs& evs1, double& s) const {
  Evaluation<N> const e0(law_, U0);
  get_forViscousProfileEntropyConditions(e0.F, e0.DF, e0.G, e0.DG, viscosity(law_, U0), U1, evs0, evs1, s);
}

template <std::size_t N>
void EigenvaluesExpression<N>::get_forViscousProfileEntropyConditions(DVec const& F0, DMat DF0, DVec const& G0,
                                                                      DMat DG0, DMat const& B0, DVec const& U1,
                                                                      Evs& evs0, Evs& evs1, double& s) const {
  Evaluation<N> const e1(law_, U1);
  DMat const B1 = viscosity(law_, U1);
  s = ShockExpression<N>::get(G0, e1.G, F0, e1.F);
  EigenProblem<N> const ep;
  // Each side is paired with the viscosity of its own state, B1 with U1 and B0 with U0.
  ep.find_eigenvalues(e1.DF + (-s) * e1.DG, B1, evs1);
  ep.find_eigenvalues(DF0 + (-s) * DG0, B0, evs0);
}

template class EigenvaluesExpression<2>;
