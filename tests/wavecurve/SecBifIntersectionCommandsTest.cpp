// The crossings of the left and right wave curves with the secondary
// bifurcation locus, run through command lines on the three-phase law. The
// three-phase model's hooks replace the application's default
// result-command hook, so the suite runs that default itself: the two
// groups are enrolled, and the crossing of the left wave curve found from a guess lies
// on the wave curve and on the locus (the states of the locus' projection).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "InProcessSuite.h"
#include "app/ZUL.h"

namespace {

using V = VecMat::FixedVector<double, 2>;

class SecBifIntersectionCommands : public inprocess::Suite<SecBifIntersectionCommands> {
protected:
  // The application's own crossings with the locus join the model's
  // commands, once in the process.
  static void SetUpTestSuite() {
    static bool const enrolled = (zul().modelExtra.ModelExtra::setupResultCommands(), true);
    (void)enrolled;
  }
  std::string run(std::string const& lines) { return inprocess::run(lines); }
};

// Distance from p to the segment [a, b].
double segmentDistance(V const& p, V const& a, V const& b) {
  double const dx = b[0] - a[0], dy = b[1] - a[1];
  double const len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

double waveCurveDistance(WaveCurve<2> const& curve, V const& p) {
  double best = std::numeric_limits<double>::infinity();
  for (auto const& c : curve.components_) {
    if (!c->curvePtr()) continue;
    auto const& states = c->curvePtr()->points();
    if (states.size() == 1) best = std::min(best, std::hypot(p[0] - states[0][0], p[1] - states[0][1]));
    for (std::size_t i = 0; i + 1 < states.size(); ++i)
      best = std::min(best, segmentDistance(p, states[i], states[i + 1]));
  }
  return best;
}

double locusDistance(std::list<std::list<ClassShockPoint<2>>> const& locus, bool left, V const& p) {
  auto const state = [left](ClassShockPoint<2> const& q) {
    std::size_t const o = left ? 0 : 2;
    return VecMat::makeVector(q.coords_[o], q.coords_[o + 1]);
  };
  double best = std::numeric_limits<double>::infinity();
  for (auto const& line : locus)
    for (auto it = line.begin(); it != line.end() && std::next(it) != line.end(); ++it)
      best = std::min(best, segmentDistance(p, state(*it), state(*std::next(it))));
  return best;
}

}  // namespace

TEST_F(SecBifIntersectionCommands, BothGroupsAreEnrolled) {
  for (char const* side : {"Left", "Right"}) {
    std::string const name = std::string(side) + " Wave Curve Sec. Bif. Intersection";
    for (std::string const& command : {name, "Redraw " + name, name + " at point", name + " at provided point"})
      EXPECT_TRUE(zul().commandFactory.enrolled(command)) << command;
  }
}

TEST_F(SecBifIntersectionCommands, TheCrossingLiesOnTheWaveCurveAndOnTheLocus) {
  std::string const err = run(
      "Left WorkArea Resol.: 2 33 33\nRight WorkArea Resol.: 2 33 33\nCalculation Mode: General\n"
      "Secondary Bifurcation\n");
  ASSERT_EQ(err.find("ERROR"), std::string::npos) << err;
  auto const& locus = zul().secBif.plCurve();
  ASSERT_FALSE(locus.empty());
  bool const left = zul().secondaryBifurcationProjection.value_ == Projection::Left;
  double const h = 1.0 / 32;
  // The left wave curve (slow family, Forward) of (0.2, 0.3) crosses the
  // locus' line from the vertex through the umbilic point near (0.19, 0.19).
  std::string const out = run(
      "Left Wave Curve at point: 0.2 0.3\nLeft Wave Curve Sec. Bif. Intersection at point: 0.2 0.2\n");
  ASSERT_TRUE(zul().leftWaveCurveSecBif.found()) << out;
  EXPECT_EQ(out.find("WaveCurveClass4DIntersection"), std::string::npos) << out;
  V const x = zul().leftWaveCurveSecBif.result();
  EXPECT_LT(std::hypot(x[0] - 0.2, x[1] - 0.2), 4 * h) << x;
  EXPECT_LT(waveCurveDistance(zul().leftWaveCurve, x), 1e-3 * h) << x;
  EXPECT_LT(locusDistance(locus, left, x), 1e-3 * h) << x;
  // The crossing is the result point.
  EXPECT_EQ(zul().secondState[0], x[0]);
  EXPECT_EQ(zul().secondState[1], x[1]);
}
