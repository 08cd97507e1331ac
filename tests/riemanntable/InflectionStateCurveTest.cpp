// Wave curves from states where the slow characteristic speed is stationary
// along its own eigenvector (the slow inflection locus; in the nearly
// symmetric default model the lines from a corner to the middle of the
// opposite edge). There the slow rarefaction is empty and the slow shock
// curve leaves the reference state on both sides: lambda_1 falls both ways,
// and every weak shock of the branch is a Lax shock. The contour of the
// Hugoniot locus passes through the reference state along one half of the
// branch and can leave the other half a line of its own that stops a
// fraction of a cell short of it. The saved left wave curve must hold the
// weak shocks of both halves: states of the slow branch, found by Newton's
// method on the jump condition of the law evaluated on its own
// (ThreePhaseReference.h), lie on the curve's admissible polylines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RiemannTable.h"
#include "TestFiles.h"

namespace {

using reference::Vec;

// The Hugoniot function of U0: the cross product of the flux jump and the
// state jump (G = U), zero exactly on the locus.
double hugoniot(reference::ThreePhase const& law, Vec const& U0, Vec const& U) {
  Vec const dF = law.flux(U) - law.flux(U0), dU = U - U0;
  return dF[0] * dU[1] - dF[1] * dU[0];
}

// The state of the locus at the distance t along the unit vector r from U0,
// moved along the normal of r: Newton's method with a central difference
// quotient in the normal direction.
Vec locusState(reference::ThreePhase const& law, Vec const& U0, Vec const& r, double t) {
  Vec const n{-r[1], r[0]};
  double s = 0;
  for (int it = 0; it < 50; ++it) {
    Vec const U = U0 + t * r + s * n;
    double const h = 1e-3 * std::fabs(t);
    double const d = (hugoniot(law, U0, U + h * n) - hugoniot(law, U0, U - h * n)) / (2 * h);
    double const step = hugoniot(law, U0, U) / d;
    s -= step;
    if (std::fabs(step) < 1e-15) break;
  }
  return U0 + t * r + s * n;
}

double distanceToSegment(Vec const& P, Vec const& A, Vec const& B) {
  Vec const d = B - A;
  double const len2 = reference::dot(d, d);
  double const t = len2 > 0 ? std::clamp(reference::dot(P - A, d) / len2, 0.0, 1.0) : 0.0;
  return reference::norm(P - (A + t * d));
}

double distanceToCurve(Vec const& P, std::vector<std::vector<Vec>> const& curve) {
  double best = std::numeric_limits<double>::infinity();
  for (auto const& line : curve)
    for (std::size_t k = 0; k + 1 < line.size(); ++k) best = std::min(best, distanceToSegment(P, line[k], line[k + 1]));
  return best;
}

class InflectionStateCurve : public runfiles::TestFolder {};

TEST_F(InflectionStateCurve, TheSlowShockCurveLeavesTheReferenceStateOnBothSides) {
  reference::ThreePhase const law;
  // On the water corner's line (so = (1 - sw) / 2) and on the oil
  // corner's (sw = (1 - so) / 2).
  std::vector<Vec> const states{{0.6, 0.2}, {0.2, 0.6}};
  std::vector<runfiles::BatchJob> jobs;
  for (std::size_t k = 0; k < states.size(); ++k)
    jobs.push_back({dir_ / std::to_string(k),
                    {"Left Wave Curve at point: " + riemanntable::coordinates(states[k]),
                     "Save Left Wave Curve to file: left"}});
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(jobs);
  for (std::size_t k = 0; k < states.size(); ++k) {
    Vec const& U0 = states[k];
    SCOPED_TRACE(riemanntable::text(U0));
    ASSERT_EQ(runs[k].status, 0) << runs[k].err;
    auto const curve = riemanntable::readWaveCurve(runfiles::readFile(jobs[k].dir / "left.zul"));
    Vec const r = law.rightEigenvector(U0, 0);
    // The speed is stationary here: lambda_1 falls along r both ways.
    double const l0 = law.eigenvalue(U0, 0), eps = 1e-3;
    ASSERT_LT(law.eigenvalue(U0 + eps * r, 0), l0);
    ASSERT_LT(law.eigenvalue(U0 - eps * r, 0), l0);
    for (double t : {1e-4, -1e-4, 3e-4, -3e-4, 1e-3, -1e-3}) {
      Vec const U = locusState(law, U0, r, t);
      // A Lax shock of the slow family from U0.
      Vec const dF = law.flux(U) - law.flux(U0), dU = U - U0;
      double const sigma = reference::dot(dF, dU) / reference::dot(dU, dU);
      ASSERT_LT(law.eigenvalue(U, 0), sigma);
      ASSERT_LT(sigma, l0);
      // A chord of the curve stands for the locus to a small fraction of
      // the distance from the reference state (the file prints six
      // significant digits, 5e-7 here); a band of missing shocks is as far
      // off as it is long.
      double const tolerance = 1e-2 * std::fabs(t) + 1e-6;
      EXPECT_LT(distanceToCurve(U, curve), tolerance)
          << "the shock to " << riemanntable::text(U, 8) << " at " << sigma << " is missing";
    }
  }
}

}  // namespace
