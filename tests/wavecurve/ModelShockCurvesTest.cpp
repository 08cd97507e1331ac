// The shock curves of the model's closed-form Hugoniot locus against the
// locus found outside the program: the branches of the locus that leave
// each reference state along its eigenvectors are followed on their own
// (reference::hugoniotBranch), and at a set of strengths every Lax shock of
// the curve's family and sense among them must lie on the program's shock
// curve, and on a shock piece of its wave curve, within a tenth of a grid
// cell. The curve's points lie on the locus
// about a cell apart, so its chords stray from the locus by far less; a
// branch the curve lacks is missed by about the strength. "Admissibility
// Criteria" is off, so that only the locus and its classification are
// judged. The reference states lie on or near the lines along which the
// law is nearly symmetric, where the locus nearly holds a straight line
// through the reference state, and elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessSuite.h"
#include "TamsinConsLaw.h"
#include "ThreePhaseReference.h"
#include "app/ZUL.h"
#include "riemann/wavecurve/WaveCurve.h"

namespace model_shock_curves {
using reference::Vec;
class ModelShockCurves : public inprocess::Suite<ModelShockCurves> {};

reference::ThreePhase referenceLaw(ConsLaw<2> const& law) {
  auto const& t = dynamic_cast<TamsinConsLaw const&>(law);
  reference::Params p;
  p.muw = t.muw();
  p.muo = t.muo();
  p.mug = t.mug();
  return reference::ThreePhase(p);
}

// A Lax shock of the family from L to R: the signs of the characteristic
// speeds minus the shock speed are ++ at L and -+ at R for the slow family,
// -+ at L and -- at R for the fast one, each by more than the margin.
bool laxShock(reference::ThreePhase const& law, Vec const& L, Vec const& R, int family, double margin) {
  Vec const dF = law.flux(R) - law.flux(L), dU = R - L;
  double const sigma = reference::dot(dF, dU) / reference::dot(dU, dU);
  auto const l = law.eigenvalues(L), r = law.eigenvalues(R);
  if (family == 0) return l[0] - sigma > margin && r[0] - sigma < -margin && r[1] - sigma > margin;
  return r[1] - sigma < -margin && l[1] - sigma > margin && l[0] - sigma < -margin;
}

Vec at(ClassPoint<2> const& p) { return {p.coords_[0], p.coords_[1]}; }
Vec at(VecMat::FixedVector<double, 2> const& p) { return {p[0], p[1]}; }

template <class Lines>
double distanceToLines(Vec const& P, Lines const& lines) {
  double best = INFINITY;
  for (auto const& line : lines) {
    Vec prev;
    bool first = true;
    for (auto const& point : line) {
      Vec const b = at(point);
      best = std::min(best, reference::norm(P - b));
      if (!first) {
        Vec const d = b - prev;
        double const t = reference::dot(P - prev, d) / std::max(reference::dot(d, d), 1e-300);
        if (t > 0 && t < 1) best = std::min(best, reference::norm(P - (prev + t * d)));
      }
      prev = b;
      first = false;
    }
  }
  return best;
}

}  // namespace model_shock_curves

using namespace model_shock_curves;

TEST_F(ModelShockCurves, EveryLaxShockOfTheLocusLiesOnTheShockCurve) {
  reference::ThreePhase const law = referenceLaw(zul().consLaw);
  std::vector<double> const strengths = {0.003, 0.005, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08,
                                         0.1,   0.15,  0.2,  0.25, 0.3,  0.4,  0.5};
  double const tolerance = 0.1 * zul().scales.cellSize_[0];
  std::size_t checked = 0;
  for (Vec const& U0 : {Vec{0.2, 0.6}, Vec{0.6, 0.2}, Vec{0.32, 0.32}, Vec{0.34, 0.33}, Vec{0.336, 0.336},
                        Vec{0.1, 0.1}, Vec{0.2, 0.3}, Vec{0.45, 0.3}})
    for (int family : {0, 1})
      for (bool forward : {true, false}) {
        std::ostringstream script, where;
        script << "Calculation Mode: Model\nAdmissibility Criteria: 0\nFamily: " << (family == 0 ? "Slow" : "Fast")
               << "\nSense: " << (forward ? "Forward" : "Backward") << "\nShock Curve at point: " << U0[0] << ' '
               << U0[1];
        where << (family == 0 ? "slow " : "fast ") << (forward ? "forward" : "backward") << " from (" << U0[0]
              << ", " << U0[1] << ")";
        std::string const err = inprocess::run(script.str());
        EXPECT_EQ(err.find("ERROR"), std::string::npos) << where.str() << err;
        ShockCurve<2>::Lines const lines = zul().shockCurve.curve();
        std::ostringstream wave;
        wave << "Wave Curve at point: " << U0[0] << ' ' << U0[1];
        std::string const waveErr = inprocess::run(wave.str());
        EXPECT_EQ(waveErr.find("ERROR"), std::string::npos) << where.str() << waveErr;
        std::list<std::vector<VecMat::FixedVector<double, 2>>> shocks;
        for (auto const& component : zul().waveCurve.components_)
          if (component->waveCurveType() == WaveCurveType::Shock) shocks.push_back(component->curvePtr()->points());
        for (int branchFamily : {0, 1})
          for (double sign : {1.0, -1.0})
            for (Vec const& U : reference::hugoniotBranch(law, U0, branchFamily, sign, strengths)) {
              if (!laxShock(law, forward ? U0 : U, forward ? U : U0, family, 1e-6)) continue;
              ++checked;
              EXPECT_LT(distanceToLines(U, lines), tolerance)
                  << where.str() << " to (" << U[0] << ", " << U[1] << "), strength " << reference::norm(U - U0);
              EXPECT_LT(distanceToLines(U, shocks), tolerance)
                  << "wave " << where.str() << " to (" << U[0] << ", " << U[1] << "), strength " << reference::norm(U - U0);
            }
      }
  EXPECT_GT(checked, 250u);
  inprocess::run("Calculation Mode: Model\nAdmissibility Criteria: 1\nFamily: Slow\nSense: Forward");
}
