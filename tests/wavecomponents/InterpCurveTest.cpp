// The interpolated curves of wave-curve components: the speed search of a
// rarefaction for both senses, interpolation between neighbouring states,
// the answers of a reference-state curve, and a logic error (never a read
// outside the states) for every violated precondition.
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "helia/Debug.h"
#include "StreamCapture.h"
#include "TestVectors.h"
#include "riemann/wavecurve/RarefactionInterpCurve.h"
#include "riemann/wavecurve/RefStateInterpCurve.h"
#include "riemann/wavecurve/ShockInterpCurve.h"

namespace {

using Index = InterpCurve<2>::CurveIndex;

// State i is (i, 10 i), so the state of a point tells its index and
// parameter: index + parameter = its first coordinate.
template <class Curve>
void fill(Curve& curve, std::vector<double> const& speeds) {
  // The curve is sized first because set() writes a state by its index; an empty speeds list gives
  // a curve with no states.
  curve.resize(speeds.size());
  for (std::size_t i = 0; i < speeds.size(); ++i) curve.set(i, v2(double(i), 10.0 * double(i)), speeds[i]);
}

// The family is Slow throughout; what varies is the sense and the speeds. A test whose own local
// is called rarefaction has to write ::rarefaction here, since the local hides this function
// already in its own initializer.
RarefactionInterpCurve<2> rarefaction(Sense sense, std::vector<double> const& speeds) {
  RarefactionInterpCurve<2> curve(Family::Slow, sense);
  fill(curve, speeds);
  return curve;
}

// A curve kind that provides none of the interpolants.
class BareCurve : public InterpCurve<2> {
public:
  // The type is returned by reference, so it lives in a function-local static; an ordinary local
  // would dangle as soon as the call returned.
  WaveCurveType const& waveCurveType() const override {
    static WaveCurveType const type = WaveCurveType::Unrecognized;
    return type;
  }
};

// Runs f and returns the text of the logic error it throws. Comparing texts tells the intended
// check from other logic errors, such as the std::out_of_range of a container. The fallback
// matches no expected message, so a call that returns normally fails the comparison, and an
// exception of another kind passes through and fails the test.
std::string logicErrorText(std::function<void()> const& f) {
  try {
    f();
  } catch (std::logic_error const& e) {
    return e.what();
  }
  return "(no logic error)";
}

}  // namespace

TEST(RarefactionInterpCurve, SpeedSearchFindsTheBondThatBracketsTheSpeed) {
  struct Case {
    Sense sense;
    std::vector<double> speeds;
    double sigma;
    Index index;
    double parameter;
    double speed;  // of the point returned
  };
  // A speed inside a bond gives its fraction: 2.5 over {1, 2, 3} is (2.5 - 2) / (3 - 2) = 0.5 in
  // bond 1. A speed equal to an inner state's belongs to the bond before it, so 2.0 is bond 0 with
  // parameter 1. Speeds at or beyond either end give the end state with parameter 0, and the point
  // then has that state's speed, not the one asked for.
  std::vector<Case> const cases{
      // speeds rising along Forward
      {Sense::Forward, {1, 2, 3}, 0.5, 0, 0.0, 1.0},
      {Sense::Forward, {1, 2, 3}, 1.0, 0, 0.0, 1.0},
      {Sense::Forward, {1, 2, 3}, 3.5, 2, 0.0, 3.0},
      {Sense::Forward, {1, 2, 3}, 3.0, 2, 0.0, 3.0},
      {Sense::Forward, {1, 2, 3}, 2.0, 0, 1.0, 2.0},
      {Sense::Forward, {1, 2, 3}, 2.5, 1, 0.5, 2.5},
      {Sense::Forward, {1, 2, 3}, 1.25, 0, 0.25, 1.25},
      // falling along Backward
      {Sense::Backward, {3, 2, 1}, 2.5, 0, 0.5, 2.5},
      {Sense::Backward, {3, 2, 1}, 0.0, 2, 0.0, 1.0},
      {Sense::Backward, {3, 2, 1}, 4.0, 0, 0.0, 3.0},
      {Sense::Backward, {3, 2, 1}, 2.0, 0, 1.0, 2.0},
      {Sense::Backward, {3, 2, 1}, 1.5, 1, 0.5, 1.5},
      // one state answers every speed with itself
      {Sense::Forward, {2}, 1.0, 0, 0.0, 2.0},
      {Sense::Forward, {2}, 3.0, 0, 0.0, 2.0},
      {Sense::Backward, {2}, 1.0, 0, 0.0, 2.0},
      {Sense::Backward, {2}, 3.0, 0, 0.0, 2.0},
  };
  for (Case const& c : cases) {
    RarefactionInterpCurve<2> const curve = rarefaction(c.sense, c.speeds);
    // No row expects 99 or -1, so an output that the search leaves unset fails the comparisons
    // below.
    Index index = 99;
    double parameter = -1;
    auto const point = curve.interpolant(c.sigma, index, parameter);
    std::string const what = std::string(c.sense == Sense::Forward ? "Forward" : "Backward") +
                             " sigma = " + std::to_string(c.sigma) + " over " + std::to_string(c.speeds.size());
    // This has to be an ASSERT, because the checks below dereference the point.
    ASSERT_TRUE(point) << what;
    EXPECT_EQ(index, c.index) << what;
    EXPECT_DOUBLE_EQ(parameter, c.parameter) << what;
    EXPECT_DOUBLE_EQ(point->speed(), c.speed) << what;
    // The state is the one of that index and parameter.
    double const position = double(c.index) + c.parameter;
    // With the states written by fill(), index 1 and parameter 0.5 must give the state (1.5, 15).
    EXPECT_DOUBLE_EQ(point->state()[0], position) << what;
    EXPECT_DOUBLE_EQ(point->state()[1], 10.0 * position) << what;
  }
}

TEST(InterpCurve, IndexAndParameterInterpolateStatesAndSpeedsOfRarefactionAndShockCurves) {
  // The speeds are unevenly spaced, so that the two bonds have different slopes: index 1 with
  // parameter 0.25 gives 2 + 0.25 * (4 - 2) = 2.5.
  RarefactionInterpCurve<2> const rarefaction = ::rarefaction(Sense::Forward, {1, 2, 4});
  // The reference state (5, 5) is not of the form (i, 10 i), so refState() below cannot be
  // mistaken for a state of the curve.
  ShockInterpCurve<2> shock(v2(5, 5), Family::Fast, Sense::Backward);
  fill(shock, {1, 2, 4});
  struct Case {
    Index index;
    double parameter;
    double position, speed;
  };
  // Parameter 1 below the last index gives the next state; at the last
  // index the parameter is not used.
  std::vector<Case> const cases{{0, 0.0, 0, 1}, {0, 1.0, 1, 2}, {1, 0.25, 1.25, 2.5},
                                {1, 1.0, 2, 4}, {2, 0.7, 2, 4}, {2, 0.0, 2, 4}};
  // Both curves go through the base pointer and share one table of answers. The casts give the
  // braced list a single element type, without which the loop does not compile.
  for (InterpCurve<2> const* curve : {static_cast<InterpCurve<2> const*>(&rarefaction),
                                      static_cast<InterpCurve<2> const*>(&shock)})
    for (Case const& c : cases) {
      auto const p = curve->interpolant(c.index, c.parameter);
      // Exact comparison works because positions such as 1.25 are exact in binary; 0.7, which is
      // not, occurs just at the last index, where it has no effect.
      EXPECT_EQ(p->state()[0], c.position) << c.index << ' ' << c.parameter;
      EXPECT_EQ(p->state()[1], 10 * c.position) << c.index << ' ' << c.parameter;
      EXPECT_DOUBLE_EQ(p->speed(), c.speed) << c.index << ' ' << c.parameter;
      auto const q = curve->interpolant(c.index);
      EXPECT_EQ(q->state()[0], double(c.index));
      EXPECT_EQ(q->speed(), std::vector<double>({1, 2, 4})[c.index]);
    }
  EXPECT_EQ(rarefaction.waveCurveType(), WaveCurveType::Rarefaction);
  EXPECT_EQ(shock.waveCurveType(), WaveCurveType::Shock);
  // Filling through resize() and set() leaves the curve's sign type Unrecognized.
  EXPECT_EQ(shock.viscSignsType(), ViscSignsType::Unrecognized);
  EXPECT_EQ(shock.refState(), v2(5, 5));
}

TEST(RefStateInterpCurve, AnswersItsOneStateWithTheStoredOrTheAskedSpeed) {
  RefStateInterpCurve<2> curve(Family::Fast, Sense::Backward);
  // The curve has its one state from construction on, at the origin with speed 0 until the setters
  // are called.
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_EQ(curve.refState(), v2(0, 0));
  EXPECT_EQ(curve.speed(), 0.0);
  curve.setState(v2(0.2, 0.3));
  curve.setSpeed(1.5);
  EXPECT_EQ(curve.waveCurveType(), WaveCurveType::RefState);
  // Index 7 lies beyond the single state and still gets the same answer: this kind ignores the
  // index where the other two throw.
  for (Index i : {Index(0), Index(7)}) {
    EXPECT_EQ(curve.interpolant(i)->state(), v2(0.2, 0.3));
    EXPECT_EQ(curve.interpolant(i)->speed(), 1.5);
    EXPECT_EQ(curve.interpolant(i, 0.6)->speed(), 1.5);
  }
  // Both outputs start at values the search must overwrite. The point returned takes the asked
  // speed -4, not the stored 1.5.
  Index index = 5;
  double parameter = 0.5;
  auto const p = curve.interpolant(-4.0, index, parameter);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(parameter, 0.0);
  EXPECT_EQ(p->state(), v2(0.2, 0.3));
  EXPECT_EQ(p->speed(), -4.0);
}

TEST(InterpCurve, AViolatedPreconditionIsALogicErrorWithTheFailedCheck) {
  // Every ordered comparison with NaN is false, so a range check written as two <= conditions
  // rejects it without a separate test.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  RarefactionInterpCurve<2> const emptyRarefaction(Family::Slow, Sense::Forward);
  RarefactionInterpCurve<2> const rarefaction = ::rarefaction(Sense::Forward, {1, 2});
  ShockInterpCurve<2> const emptyShock(v2(0, 0), Family::Slow, Sense::Forward);
  ShockInterpCurve<2> shock(v2(0, 0), Family::Slow, Sense::Forward);
  fill(shock, {1, 2});
  struct Case {
    // The reference keeps the curve's own overrides in play, and requires the curves above to
    // outlive the table.
    InterpCurve<2> const& curve;
    Index index;
    double parameter;
    char const* text;
  };
  // The size condition has to be tested before the index range, as an empty curve reports the
  // former even for index 0. The parameter is checked at the last index as well: index 1 of two
  // states with 1.1 fails, although the result there would not depend on it.
  std::vector<Case> const cases{
      {emptyRarefaction, 0, 0.0, "InterpCurve<N>::size() >= 1"},
      {rarefaction, 2, 0.0, "0 <= index and index <= InterpCurve<N>::size() - 1"},
      {rarefaction, Index(-1), 0.5, "0 <= index and index <= InterpCurve<N>::size() - 1"},
      {rarefaction, 0, -0.1, "0. <= parameter and parameter <= 1."},
      {rarefaction, 0, 1.1, "0. <= parameter and parameter <= 1."},
      {rarefaction, 1, 1.1, "0. <= parameter and parameter <= 1."},
      {rarefaction, 0, nan, "0. <= parameter and parameter <= 1."},
      {emptyShock, 0, 0.0, "Base::size() >= 1"},
      {shock, 2, 0.0, "0 <= index and index <= Base::size() - 1"},
      {shock, 0, -1e-12, "0. <= parameter and parameter <= 1."},
      {shock, 0, nan, "0. <= parameter and parameter <= 1."},
  };
  for (Case const& c : cases)
    EXPECT_EQ(logicErrorText([&] { c.curve.interpolant(c.index, c.parameter); }), c.text)
        << c.index << ' ' << c.parameter;
  // The index form checks the index too.
  EXPECT_EQ(logicErrorText([&] { emptyRarefaction.interpolant(Index(0)); }), "InterpCurve<N>::size() >= 1");
  EXPECT_EQ(logicErrorText([&] { rarefaction.interpolant(Index(2)); }),
            "0 <= index and index <= InterpCurve<N>::size() - 1");
  EXPECT_EQ(logicErrorText([&] { shock.interpolant(Index(5)); }), "0 <= index and index <= Base::size() - 1");
  // A speed search on an empty rarefaction curve (a read one can be empty).
  Index index = 0;
  double parameter = 0;
  EXPECT_EQ(logicErrorText([&] { emptyRarefaction.interpolant(1.0, index, parameter); }),
            "InterpCurve<N>::size() >= 1");
}

TEST(InterpCurve, WhatAKindDoesNotProvideIsNotImplemented) {
  BareCurve const bare;
  ShockInterpCurve<2> shock(v2(0, 0), Family::Slow, Sense::Forward);
  fill(shock, {1, 2});
  Index index = 0;
  double parameter = 0;
  EXPECT_EQ(logicErrorText([&] { bare.interpolant(Index(0)); }), "not implemented");
  EXPECT_EQ(logicErrorText([&] { bare.interpolant(Index(0), 0.5); }), "not implemented");
  EXPECT_EQ(logicErrorText([&] { bare.interpolant(1.0, index, parameter); }), "not implemented");
  // A shock curve has both index forms but no search by speed, so even 1.5, which lies between its
  // speeds 1 and 2, ends in the base class's error.
  EXPECT_EQ(logicErrorText([&] { shock.interpolant(1.5, index, parameter); }), "not implemented");
}

TEST(RarefactionInterpCurve, TheWaveGroupChannelTracesTheSearch) {
  struct Channel {
    // Tying the channel to an object's lifetime switches it off again even if the traced call
    // throws, so that later tests are not traced.
    Channel() { Debug::add("WaveGroup"); }
    ~Channel() { Debug::remove("WaveGroup"); }
  };
  RarefactionInterpCurve<2> const curve = rarefaction(Sense::Forward, {1, 2});
  Index index = 0;
  double parameter = 0;
  StreamCapture capture(std::cerr);
  {
    // The object needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the search runs.
    Channel const on;
    curve.interpolant(1.5, index, parameter);
  }
  // The same search with the channel off. The text expected below holds one trace, so any output
  // from this call would fail the test.
  curve.interpolant(1.5, index, parameter);
  EXPECT_EQ(capture.str(), "RarefactionInterpCurve<N>::interpolant(): speed = 1.5\n"
                           "j = 0, state = 0 0, speed = 1\n"
                           "j = 1, state = 1 10, speed = 2\n"
                           "index = 0, parameter = 0.5\n");
}
