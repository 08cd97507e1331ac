// The shocks that a wave curve keeps, against the truth evaluated outside
// the program: around states of the three-phase law (two near the umbilic
// point, where the two characteristic speeds meet), the states of the
// Hugoniot locus at strengths from 0.003 to 0.1 are found in angle on
// circles, those that are Lax shocks of the curve's family and sense are
// kept, and each is judged by integrating its viscous profile. Every Lax
// shock with a profile lies on an admissible shock component of the
// program's wave curve, and none without one does. A Riemann problem whose
// solution is a weak slow shock followed by a fast rarefaction is solved.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessSuite.h"
#include "TamsinConsLaw.h"
#include "TamsinModel.h"
#include "ThreePhaseReference.h"
#include "app/ZUL.h"
#include "riemann/wavecurve/WaveCurve.h"

namespace {
using V = VecMat::FixedVector<double, 2>;
using State = reference::Vec;
using reference::ThreePhase;
class WeakShocks : public inprocess::Suite<WeakShocks> {};

// The reference law with the viscosities of the program's law.
ThreePhase lawOf(ConsLaw<2> const& law) {
  auto const& t = dynamic_cast<TamsinConsLaw const&>(law);
  reference::Params p;
  p.muw = t.muw();
  p.muo = t.muo();
  p.mug = t.mug();
  return ThreePhase(p);
}

// The states of the Hugoniot locus of U0 at distance rho from it, inside
// the triangle: the zeros in the angle of (U - U0) x (F(U) - F(U0)).
std::vector<State> hugoniotAt(ThreePhase const& law, State const& U0, double rho) {
  State const F0 = law.flux(U0);
  auto const at = [&](double t) { return U0 + rho * State{std::cos(t), std::sin(t)}; };
  auto const h = [&](double t) {
    State const U = at(t), dF = law.flux(U) - F0, dU = U - U0;
    return dU[0] * dF[1] - dU[1] * dF[0];
  };
  std::vector<State> found;
  int const n = 1440;
  double const step = 2 * M_PI / n;
  for (int i = 0; i < n; ++i) {
    double a = i * step, b = a + step, ha = h(a), hb = h(b);
    if (!(ha * hb < 0)) continue;
    for (int k = 0; k < 60; ++k) {
      double const m = 0.5 * (a + b), hm = h(m);
      (ha * hm <= 0 ? b : a) = m;
      if (ha * hm > 0) ha = hm;
    }
    State const U = at(0.5 * (a + b));
    if (U[0] > 1e-6 && U[1] > 1e-6 && U[0] + U[1] < 1 - 1e-6) found.push_back(U);
  }
  return found;
}

double distanceToPolyline(State const& P, std::vector<V> const& line) {
  double best = INFINITY;
  for (std::size_t i = 0; i < line.size(); ++i) {
    State const a{line[i][0], line[i][1]};
    best = std::min(best, reference::norm(P - a));
    if (i + 1 == line.size()) continue;
    State const b{line[i + 1][0], line[i + 1][1]}, d = b - a;
    double const t = reference::dot(P - a, d) / std::max(reference::dot(d, d), 1e-300);
    if (t > 0 && t < 1) best = std::min(best, reference::norm(P - (a + t * d)));
  }
  return best;
}
}  // namespace

TEST_F(WeakShocks, LaxShocksWithAProfileAreKeptAtEveryStrength) {
  ThreePhase const law = lawOf(zul().consLaw);
  // (0.25, 0.25), fast: Lax shocks across the umbilic point lose their
  // profile beyond the umbilic point (a strength of about 0.12).
  std::vector<double> const strengths = {0.003, 0.005, 0.0075, 0.01, 0.015, 0.02, 0.03, 0.04, 0.06, 0.08, 0.1};
  std::vector<double> const farther = {0.15, 0.2};
  struct Case {
    State U0;
    int family;
    bool far;
  };
  std::size_t withProfile = 0, without = 0;
  for (Case const& c : {Case{{0.1, 0.1}, 0, false}, Case{{0.1, 0.1}, 1, false}, Case{{0.35, 0.35}, 0, false},
                        Case{{0.35, 0.35}, 1, false}, Case{{0.31, 0.33}, 0, false}, Case{{0.31, 0.33}, 1, false},
                        Case{{0.6, 0.2}, 0, false}, Case{{0.6, 0.2}, 1, false}, Case{{0.2, 0.3}, 0, false},
                        Case{{0.2, 0.3}, 1, false}, Case{{0.2, 0.6}, 0, false}, Case{{0.25, 0.25}, 1, true}}) {
    // The wave curves of the Riemann problem: slow from the left state,
    // fast from the right one.
    bool const slow = c.family == 0;
    std::ostringstream script;
    script << "Family: " << (slow ? "Slow" : "Fast") << "\nSense: " << (slow ? "Forward" : "Backward")
           << "\nWave Curve at point: " << c.U0[0] << ' ' << c.U0[1];
    std::string const err = inprocess::run("Calculation Mode: Model\n" + script.str());
    std::ostringstream where;
    where << (slow ? "slow" : "fast") << " (" << c.U0[0] << ", " << c.U0[1] << ")";
    EXPECT_EQ(err.find("ERROR"), std::string::npos) << where.str() << err;
    WaveCurve<2> const& curve = zul().waveCurve;
    std::vector<double> rhos = strengths;
    if (c.far) rhos.insert(rhos.end(), farther.begin(), farther.end());
    for (double rho : rhos)
      for (State const& U : hugoniotAt(law, c.U0, rho)) {
        State const& L = slow ? c.U0 : U;
        State const& R = slow ? U : c.U0;
        if (!law.isLax(L, R, c.family, 1e-4)) continue;
        bool const profile = reference::hasProfile(law, L, R);
        double d = INFINITY;
        for (auto const& component : curve.components_)
          if (component->waveCurveType() == WaveCurveType::Shock &&
              component->admissibility() == WaveCurveComponentAdmissibility::Admissible)
            d = std::min(d, distanceToPolyline(U, component->curvePtr()->points()));
        bool const kept = d < 0.1 * rho;
        EXPECT_EQ(kept, profile) << where.str() << " to (" << U[0] << ", " << U[1] << "), strength " << rho
                                 << ": nearest admissible shock " << d;
        ++(profile ? withProfile : without);
      }
  }
  EXPECT_GT(withProfile, 150u);
  EXPECT_GT(without, 0u);
  inprocess::run("Family: Slow\nSense: Forward");
}


TEST_F(WeakShocks, AWeakSlowShockThenAFastRarefactionIsSolved) {
  ThreePhase const law = lawOf(zul().consLaw);
  std::string const err = inprocess::run(
      "Calculation Mode: Model\nLeft Wave Curve at point: 0.1 0.1\nRight Wave Curve at point: 0.155633 0.100695\n"
      "Riemann Problem at point: 0.107 0.09");
  EXPECT_EQ(err.find("no intersection was found"), std::string::npos) << err;
  ASSERT_TRUE(zul().riemannProblem.found());
  auto const& slow = zul().riemannProblem.leftWaveGroup().states();
  auto const& fast = zul().riemannProblem.rightWaveGroup().states();
  ASSERT_FALSE(slow.empty());
  ASSERT_FALSE(fast.empty());
  State const UL{0.1, 0.1}, M{fast.front()[0], fast.front()[1]};
  // The slow wave: a Lax shock of the jump condition with a profile, about
  // 0.02 strong.
  EXPECT_LT(law.jumpResidual(UL, M), 1e-4);
  EXPECT_TRUE(law.isLax(UL, M, 0, 1e-4));
  EXPECT_TRUE(reference::hasProfile(law, UL, M));
  EXPECT_NEAR(reference::norm(M - UL), 0.0125, 0.005);
  // The fast wave: a rarefaction, its speed growing from the middle state
  // to the right one.
  for (std::size_t i = 0; i + 1 < fast.size(); ++i)
    EXPECT_LE(law.eigenvalue(State{fast[i][0], fast[i][1]}, 1), law.eigenvalue(State{fast[i + 1][0], fast[i + 1][1]}, 1) + 1e-9)
        << i;
  inprocess::run("Family: Slow\nSense: Forward");
}
