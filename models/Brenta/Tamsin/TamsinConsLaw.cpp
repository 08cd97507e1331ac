#include "TamsinConsLaw.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <typeinfo>

#include "BarycentricProjection.h"
#include "ThreePhaseJet.h"
#include "helia/loguru.h"
#include "helia/ErrorLines.h"
TamsinConsLaw::TamsinConsLaw() : ConsLaw<2>(static_cast<TamsinConsLawInit const&>(*this)), viscEvaluators(3), capillarityForm(BrentaCapillarityForm::Sqrt), minSaturation(0.0), maxSaturation(1.0) {
  CHECK_F(TamsinConsLawInit::paramSize == params().size());
  set_defaults();
  check_params();
}

void TamsinConsLaw::set_defaults() {
  vel() = 1.0;
  muw() = 0.3333333333333333;
  // Close to muw but not equal: equal viscosities make the law symmetric.
  muo() = 0.3333433333333333;
  mug() = 0.3333233333333333;
  grw() = 0.0;
  gro() = 0.0;
  grg() = 0.0;
  cnw() = 0.0;
  cng() = 0.0;
  cno() = 0.0;
  b00() = 1.0;
  b01() = 0.0;
  b10() = 0.0;
  b11() = 1.0;
  coefPwo() = 1.0;
  coefPgo() = 1.0;
  viscParamCorr() = 0.001;
  viscEvaluators[0] = &TamsinConsLaw::evaluate_for_identity_matrix;
  viscEvaluators[1] = &TamsinConsLaw::evaluate_for_constant_matrix;
  viscEvaluators[2] = &TamsinConsLaw::evaluate_for_general_matrix;
  minSaturation = 5e-8;
  maxSaturation = 0.9999999;
}

void TamsinConsLaw::check_params() const {
  char const* equal = nullptr;
  if (muw() == muo())
    equal = " muw == muo.\n";
  else if (muo() == mug())
    equal = " muo == mug.\n";
  else if (mug() == muw())
    equal = " mug == muw.\n";
  if (equal)
    ErrorLines::warning("The chosen model has", equal,
                        "This symmetry may cause numerical problems,\nsuch as polylines with repeated points.  Please\n"
                        "consider changing the model parameters to break\nthe symmetry, even slightly.",
                        '\n');

  // Parameters for which no evaluation is finite (or meaningful): the
  // mobilities divide by the viscosities, the normalised saturations by
  // D = 1 - (cnw + cno + cng). The values are kept; the user is told.
  char const* const notDefined = "The flux is not defined for these parameters.\n";
  struct Named {
    char const* name;
    double value;
  };
  for (Named const v : {Named{"muw", muw()}, Named{"muo", muo()}, Named{"mug", mug()}})
    if (!(v.value > 0.0))
      ErrorLines::warning("The chosen model has ", v.name, " = ", v.value, ", not positive.\n", notDefined);
  double const residual = cnw() + cno() + cng();
  if (!(residual < 1.0))
    ErrorLines::warning("The chosen model has cnw + cno + cng = ", residual, ", not below 1.\n", notDefined);
}

namespace {

// The quadratic relative permeability of one phase at saturation s with
// residual saturation cn: kr = sbar^2 with sbar = (s - cn)/D, and its first
// and second derivatives with respect to s. Below the residual saturation
// the phase does not flow: everything is 0 (at sbar = 0 exactly the second
// derivative stays 2/D^2). T is double or ThreePhasePair (two states, the
// branch taken lane by lane).
template <class T>
struct RelPerm {
  T kr;
  T d;
  T dd;
};

template <class T>
T broadcast(double c) {
  if constexpr (sizeof(T) == sizeof(double)) {
    return c;
  } else {
    T r;
    for (unsigned i = 0; i < sizeof(T) / sizeof(double); ++i) r[i] = c;
    return r;
  }
}

// Without residual saturations D is 1, and a quotient by 1 is its
// dividend, bit for bit: the divisions are left out there.
template <class T>
[[gnu::always_inline]] inline RelPerm<T> relPerm(T s, double cn, double D) {
  bool const unit = D == 1.0;
  T const sbar = unit ? s - cn : (s - cn) / D;
  T const twiceSbar = 2.0 * sbar;
  T const d = unit ? twiceSbar : twiceSbar / D;
  double const dd = 2.0 / (D * D);
  if constexpr (sizeof(T) == sizeof(double)) {
    if (sbar < 0.0) return {0.0, 0.0, 0.0};
    return {sbar * sbar, d, dd};
  } else {
    // The lanes below the residual saturation take 0, the others the
    // values of the branch above: the same bits as a double each.
    auto const below = sbar < 0.0;
    T const zero{};
    return {below ? zero : sbar * sbar, below ? zero : d, below ? zero : broadcast<T>(dd)};
  }
}

// The mobilities (kr + corr)/mu of water, oil and gas as jets in (sw, so)
// of order O: water depends on sw only, oil on so only, gas on both through
// sg = 1 - sw - so (the derivative of krg with respect to sg is negated).
template <int O, class T = double>
struct Mobilities {
  ThreePhaseJetOf<O, T> w, o, g;
};

template <int O, class T = double>
Mobilities<O, T> mobilities(T sw, T so, T sg, double const* p, double corr) {
  double const muw = p[1], muo = p[2], mug = p[3];
  double const D = 1.0 - (p[7] + p[8] + p[9]);
  RelPerm<T> const kw = relPerm(sw, p[7], D);
  RelPerm<T> const ko = relPerm(so, p[8], D);
  RelPerm<T> const kg = relPerm(sg, p[9], D);
  Mobilities<O, T> m;
  m.w.v = (kw.kr + corr) / muw;
  m.o.v = (ko.kr + corr) / muo;
  m.g.v = (kg.kr + corr) / mug;
  if constexpr (O >= 1) {
    T const zero = broadcast<T>(0.0);
    m.w.g = {kw.d / muw, zero};
    m.o.g = {zero, ko.d / muo};
    m.g.g = {-kg.d / mug, -kg.d / mug};
  }
  if constexpr (O >= 2) {
    m.w.h[0][0] = kw.dd / muw;
    m.o.h[1][1] = ko.dd / muo;
    m.g.h = {{{kg.dd / mug, kg.dd / mug}, {kg.dd / mug, kg.dd / mug}}};
  }
  return m;
}

// The jets of the water and oil fluxes of order O at (sw, so).
template <int O, class T>
void fluxJets(TamsinConsLaw const& law, T sw, T so, ThreePhaseJetOf<O, T>& Fw, ThreePhaseJetOf<O, T>& Fo) {
  Mobilities<O, T> const m = mobilities<O, T>(sw, so, 1.0 - sw - so, law.params().data(), 0.0);
  threePhaseFlux(m.w, m.o, m.g, law.vel(), law.grw(), law.gro(), law.grg(), Fw, Fo);
}

// The flux of order O: F always, DF from order 1, D2F from order 2. Only
// what the order asks for is computed; what is computed does not depend on
// the order (see ThreePhaseJet.h).
template <int O>
void evaluateFlux(TamsinConsLaw const& law, TamsinConsLaw::DVec const& U, TamsinConsLaw::DVec& F,
                  TamsinConsLaw::DMat& DF, TamsinConsLaw::Hessians& D2F) {
  ThreePhaseJetOf<O> Fw, Fo;
  fluxJets<O>(law, U[0], U[1], Fw, Fo);
  F[0] = Fw.v;
  F[1] = Fo.v;
  if constexpr (O >= 1) {
    ThreePhaseJetOf<O> const* comps[2] = {&Fw, &Fo};
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j) DF(i, j) = comps[i]->g[j];
    if constexpr (O >= 2)
      for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
          // The mixed entry from one place: each Hessian is exactly symmetric.
          for (std::size_t k = 0; k < 2; ++k) D2F[i](j, k) = comps[i]->h[std::min(j, k)][std::max(j, k)];
  }
}

// evaluateStates for the two states at U and U + 2 (order 0 or 1) in one
// pass of the jets on pairs: each lane has the bits of evaluateFlux at its
// state, at half the division instructions.
template <int O>
void evaluatePair(TamsinConsLaw const& law, double const* U, double* G, double* F, double* DG, double* DF) {
  ThreePhasePair const sw = {U[0], U[2]}, so = {U[1], U[3]};
  ThreePhaseJetOf<O, ThreePhasePair> Fw, Fo;
  fluxJets<O>(law, sw, so, Fw, Fo);
  for (int s = 0; s < 2; ++s) {
    G[2 * s] = U[2 * s];
    G[2 * s + 1] = U[2 * s + 1];
    F[2 * s] = Fw.v[s];
    F[2 * s + 1] = Fo.v[s];
    if constexpr (O >= 1) {
      double* dg = DG + 4 * s;
      dg[0] = dg[3] = 1.0;
      dg[1] = dg[2] = 0.0;
      double* df = DF + 4 * s;
      df[0] = Fw.g[0][s];
      df[1] = Fw.g[1][s];
      df[2] = Fo.g[0][s];
      df[3] = Fo.g[1][s];
    }
  }
}

// Order 1 and above, out of line: the value alone (order 0, asked for at
// every step of a profile orbit and at every point searched on a locus)
// then costs a copy and a jump to the flux.
[[gnu::noinline]] void evaluateWithDerivatives(TamsinConsLaw const& law, TamsinConsLaw::DMat& DG,
                                               TamsinConsLaw::Hessians& D2G, TamsinConsLaw::DVec& F,
                                               TamsinConsLaw::DMat& DF, TamsinConsLaw::Hessians& D2F,
                                               TamsinConsLaw::DVec const& U, unsigned order) {
  if (order == 1) {
    evaluateFlux<1>(law, U, F, DF, D2F);
  } else {
    evaluateFlux<2>(law, U, F, DF, D2F);
    D2G = TamsinConsLaw::Hessians(TamsinConsLaw::DMat(0.0));
  }
  DG = TamsinConsLaw::DMat(0.0);
  DG(0, 0) = DG(1, 1) = 1.0;
}

}  // namespace

void TamsinConsLaw::evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                             unsigned order) const {
  G = U;
  if (order == 0) return evaluateFlux<0>(*this, U, F, DF, D2F);
  evaluateWithDerivatives(*this, DG, D2G, F, DF, D2F, U, order);
}

void TamsinConsLaw::evaluateStates(std::size_t count, double const* U, unsigned order, double* G, double* F,
                                   double* DG, double* DF) const {
  if (typeid(*this) != typeid(TamsinConsLaw)) return ConsLaw<2>::evaluateStates(count, U, order, G, F, DG, DF);
  DVec state, f;
  DMat df;
  Hessians d2f;
  std::size_t j = 0;
  for (; j + 2 <= count; j += 2) {
    if (order == 0)
      evaluatePair<0>(*this, U + 2 * j, G + 2 * j, F + 2 * j, nullptr, nullptr);
    else
      evaluatePair<1>(*this, U + 2 * j, G + 2 * j, F + 2 * j, DG + 4 * j, DF + 4 * j);
  }
  for (; j < count; ++j) {
    state[0] = G[2 * j] = U[2 * j];
    state[1] = G[2 * j + 1] = U[2 * j + 1];
    if (order == 0) {
      evaluateFlux<0>(*this, state, f, df, d2f);
    } else {
      evaluateFlux<1>(*this, state, f, df, d2f);
      double* dg = DG + 4 * j;
      dg[0] = dg[3] = 1.0;
      dg[1] = dg[2] = 0.0;
      for (std::size_t i = 0; i < 4; ++i) DF[4 * j + i] = df(i / 2, i % 2);
    }
    F[2 * j] = f[0];
    F[2 * j + 1] = f[1];
  }
}

void TamsinConsLaw::evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const {
  std::size_t const type = std::min<std::size_t>(static_cast<std::size_t>(viscosityMatrixType()), 2);
  (this->*viscEvaluators[type])(B, DB, U, order);
}

void TamsinConsLaw::evaluate_for_identity_matrix(DMat& B, Hessians& DB, DVec const&, unsigned order) const {
  B = DMat(0.0);
  B(0, 0) = B(1, 1) = 1.0;
  if (order >= 1) DB = Hessians(DMat(0.0));
}

void TamsinConsLaw::evaluate_for_constant_matrix(DMat& B, Hessians& DB, DVec const&, unsigned order) const {
  B(0, 0) = b00();
  B(0, 1) = b01();
  B(1, 0) = b10();
  B(1, 1) = b11();
  if (order >= 1) DB = Hessians(DMat(0.0));
}

void TamsinConsLaw::evaluate_for_general_matrix(DMat& B, Hessians& DB, DVec const& U, unsigned order) const {
  double sw = U[0], so = U[1], sg = 1.0 - U[0] - U[1];
  barycentricProjection(minSaturation, maxSaturation, sw, so, sg);

  // Mobility matrix Lambda = (lw (1 - fw), -lw fo; -lo fw, lo (1 - fo)) of
  // the corrected mobilities.
  Mobilities<2> const m = mobilities<2>(sw, so, sg, params().data(), viscParamCorr());
  ThreePhaseJet const l = m.w + m.o + m.g;
  ThreePhaseJet const fw = m.w / l;
  ThreePhaseJet const fo = m.o / l;
  ThreePhaseJet const one = ThreePhaseJet::constant(1.0);
  ThreePhaseJet const Lambda[2][2] = {{m.w * (one - fw), (-1.0) * (m.w * fo)},
                                      {(-1.0) * (m.o * fw), m.o * (one - fo)}};

  // Derivatives of the capillary pressures: P'wo with respect to sw, P'go
  // with respect to s = sw + so, and their derivatives P''.
  double const cwo = coefPwo(), cgo = coefPgo();
  double const s = sw + so;
  double dPwo = 0, dPgo = 0, ddPwo = 0, ddPgo = 0;
  switch (capillarityForm) {
    case BrentaCapillarityForm::Poly:
      dPwo = cwo * (3.0 - 2.0 * sw);
      dPgo = cgo * (2.0 * s + 1.0);
      ddPwo = -2.0 * cwo;
      ddPgo = 2.0 * cgo;
      break;
    case BrentaCapillarityForm::Sqrt:
      // Both gas-oil terms carry the product of the two coefficients.
      dPwo = 0.5 * cwo * (sw + 1.0) / std::sqrt(sw * sw * sw);
      dPgo = 0.5 * cgo * cwo * (2.0 - s) / std::sqrt(sg * sg * sg);
      ddPwo = -0.25 * cwo * (sw + 3.0) / std::sqrt(std::pow(sw, 5));
      ddPgo = 0.25 * cwo * cgo * (4.0 - s) / std::sqrt(std::pow(sg, 5));
      break;
    case BrentaCapillarityForm::Fraction:
      dPwo = 2.0 * cwo * (1.0 / std::pow(sw, 3) + 1.0 / std::pow(1.0 - sw, 3));
      dPgo = 2.0 * cgo * (1.0 / std::pow(sg, 3) + 1.0 / std::pow(s, 3));
      ddPwo = -6.0 * cwo * (1.0 / std::pow(sw, 4) - 1.0 / std::pow(1.0 - sw, 4));
      ddPgo = 6.0 * cgo * (1.0 / std::pow(sg, 4) - 1.0 / std::pow(s, 4));
      break;
  }
  ThreePhaseJet Pwo, Pgo;
  Pwo.v = dPwo;
  Pwo.g = {ddPwo, 0.0};
  Pgo.v = dPgo;
  Pgo.g = {ddPgo, ddPgo};
  ThreePhaseJet const P[2][2] = {{Pwo + Pgo, Pgo}, {Pgo, Pgo}};

  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      ThreePhaseJet const b = Lambda[i][0] * P[0][j] + Lambda[i][1] * P[1][j];
      B(i, j) = b.v;
      if (order >= 1)
        for (std::size_t k = 0; k < 2; ++k) DB[i](j, k) = b.g[k];
    }
}

void TamsinConsLaw::hugoniotCoefficients(DVec const& U0, double& c1, double& c2, double& c3, double& c4, double& c5,
                                         double& c6, double& c7) const {
  double const sw = U0[0], so = U0[1], sg = 1.0 - U0[0] - U0[1];
  double const sum = muw() + muo() + mug();
  double const mw = muw() / sum, mo = muo() / sum, mg = mug() / sum;
  double const a = sw / mw, b = so / mo, c = sg / mg;
  double const A = sw * sw / mw, Bo = so * so / mo, C = sg * sg / mg;
  c1 = 2.0 * (b - c) * A;
  c2 = 2.0 * ((b - c) * A + (c - a) * Bo - (a - b) * C);
  c3 = 2.0 * (c - a) * Bo;
  c4 = -(1.0 / mo + 1.0 / mg) * A;
  c5 = -(1.0 / mo + 2.0 / mg) * A + Bo / mg - C / mo;
  c6 = (2.0 / mg + 1.0 / mw) * Bo - A / mg + C / mw;
  c7 = (1.0 / mg + 1.0 / mw) * Bo;
}
