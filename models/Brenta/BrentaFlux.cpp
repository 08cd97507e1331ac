/*
 * Computes the three-phase flux and its derivatives from an installed permeability hook. The
 * permeabilities come back rescaled to the state's own saturations and are divided by the
 * viscosities into mobility jets, which threePhaseFlux combines with velocity and gravity into the
 * water and oil components. The hook is one pointer shared by the whole process and must be set
 * before either function is called.
 */
#include "BrentaFlux.h"

#include <stdexcept>

#include "ThreePhaseJet.h"

extern "C" {

BrentaPermFunction evaluatePerm = nullptr;

void accountForConnates(double* k, double* dk, double* d2k, double const* U, double const* params, int order) {
  if (evaluatePerm == nullptr) throw std::logic_error("accountForConnates: no permeability function installed");
  // 0: values, 1: also first derivatives, anything else: also second.
  order = (order == 0 || order == 1) ? order : 2;
  double const sw = U[0];
  double const so = U[1];
  double const sg = 1.0 - sw - so;
  double const d = 1.0 - (params[brentaCnw] + params[brentaCno] + params[brentaCng]);
  // The effective saturations still sum to 1: with connates 0.1, 0.1, 0 and the state (0.5, 0.3),
  // d is 0.8 and they are 0.5, 0.25, 0.25.
  double const ew = (sw - params[brentaCnw]) / d;
  double const eo = (so - params[brentaCno]) / d;
  double const eg = (sg - params[brentaCng]) / d;
  evaluatePerm(&k[0], &k[1], &k[2], &dk[0], &dk[1], &dk[2], &dk[3], &dk[4], &dk[5], &d2k[0], &d2k[1], &d2k[2],
               &d2k[3], &d2k[4], &d2k[5], &d2k[6], &d2k[7], &d2k[8], ew, eo, eg, sw, so, sg, d, 0.0, params, order);
  // The hook has already written its outputs by now, so they are overwritten when a state lies
  // below a connate value.
  bool const outside = ew < 0.0 || eo < 0.0 || eg < 0.0;
  if (outside) {
    for (int i = 0; i < 3; ++i) k[i] = 0.0;
    if (order >= 1)
      for (int i = 0; i < 6; ++i) dk[i] = 0.0;
    if (order >= 2)
      for (int i = 0; i < 9; ++i) d2k[i] = 0.0;
    return;
  }
  // Chain rule: an effective saturation has slope 1/d, which gives one factor per order of
  // differentiation.
  if (order >= 1)
    for (int i = 0; i < 6; ++i) dk[i] /= d;
  if (order >= 2)
    for (int i = 0; i < 9; ++i) d2k[i] /= d * d;
}

void brentaEvaluateFlux(double* G, double* DG, double* D2G, double* F, double* DF, double* D2F, double const* U,
                        double const* params, int order) {
  if (evaluatePerm == nullptr) throw std::logic_error("brentaEvaluateFlux: no permeability function installed");
  int const o = (order == 0 || order == 1) ? order : 2;
  // The zeros keep the jets defined at lower orders, where derivatives may stay unwritten.
  double k[3], dk[6] = {}, d2k[9] = {};
  accountForConnates(k, dk, d2k, U, params, o);

  // Mobilities as jets: k_i / mu_i with the permeability derivatives.
  auto mobility = [&](int phase, double mu) {
    ThreePhaseJet m;
    m.v = k[phase] / mu;
    m.g = {dk[2 * phase] / mu, dk[2 * phase + 1] / mu};
    m.h = {{{d2k[3 * phase] / mu, d2k[3 * phase + 1] / mu}, {d2k[3 * phase + 1] / mu, d2k[3 * phase + 2] / mu}}};
    return m;
  };
  ThreePhaseJet Fw, Fo;
  threePhaseFlux(mobility(0, params[brentaMuw]), mobility(1, params[brentaMuo]), mobility(2, params[brentaMug]),
                 params[brentaVel], params[brentaGrw], params[brentaGro], params[brentaGrg], Fw, Fo);

  G[0] = U[0];
  G[1] = U[1];
  F[0] = Fw.v;
  F[1] = Fo.v;
  if (o >= 1) {
    DG[0] = 1.0;
    DG[1] = 0.0;
    DG[2] = 0.0;
    DG[3] = 1.0;
    DF[0] = Fw.g[0];
    DF[1] = Fw.g[1];
    DF[2] = Fo.g[0];
    DF[3] = Fo.g[1];
  }
  if (o >= 2) {
    for (int i = 0; i < 8; ++i) D2G[i] = 0.0;
    ThreePhaseJet const* comps[2] = {&Fw, &Fo};
    // The index swap reads only the upper triangle of each Hessian; for i = 1, entries 5 and 6
    // both receive h[0][1].
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int l = 0; l < 2; ++l) D2F[4 * i + 2 * j + l] = comps[i]->h[j < l ? j : l][j < l ? l : j];
  }
}
}
