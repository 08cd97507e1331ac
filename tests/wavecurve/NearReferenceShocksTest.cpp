// Weak shocks next to the reference state, against the three-phase law
// evaluated apart from the program (ThreePhaseReference.h). On the lines
// from a corner of the nearly symmetric model to the middle of the opposite
// edge the reference state lies on the inflection locus of a family: the
// branch of that family leaves it with a shock on either side, and the
// locus runs straight through it. Near the umbilic point the two families'
// speeds nearly meet. For the shock curves of the wave curves of both
// families (slow Forward and fast Backward, those of a Riemann problem's
// left and right states), under the closed-form locus and the contoured one:
//
//   - every state of a shock curve within 0.02 of the reference state
//     satisfies its jump condition at its speed;
//   - so does every weak shock read off the curve, state and speed
//     interpolated between two of its states as a crossing or a search reads
//     them, at the strengths 1e-4, 3e-4 and 1e-3 (below a quarter of a cell
//     at 255^2), where a chord from the reference state or across it stands
//     for the curved locus unless it is filled with states of the locus.
//
// Both to 1e-4 of the flux jump, the tolerance to which the Riemann table
// (tests/riemanntable) holds every shock of a solution. The curve is read in
// full precision, in this process: printed to six digits (5e-7 here) a
// state would miss a shock of strength 1e-4 by several thousandths of its
// size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "InProcessSuite.h"
#include "ThreePhaseReference.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveSegment.h"

namespace {

using State = reference::Vec;
class NearReferenceShocks : public inprocess::Suite<NearReferenceShocks> {};

State state(VecMat::FixedVector<double, 2> const& v) { return {v[0], v[1]}; }

// The jump condition of the shock from U0 to U at the speed sigma, relative
// to the flux jump.
double residual(reference::ThreePhase const& law, State const& U0, State const& U, double sigma) {
  return law.relativeJumpResidual(U0, U, sigma);
}

constexpr double tolerance = 1e-4;
constexpr double nearby = 0.02;
constexpr double strengths[] = {1e-4, 3e-4, 1e-3};

}  // namespace

TEST_F(NearReferenceShocks, StatesAndShocksReadOffTheCurveSatisfyTheirJumpCondition) {
  reference::ThreePhase const law;
  std::string const resolution = "WorkArea Resol.: 2 " + std::to_string(zul().grid.n_points()[0]) + ' ' +
                                 std::to_string(zul().grid.n_points()[1]);
  struct Case {
    char const* mode;
    int cells;
    State U0;
    int family;  // 0 slow, 1 fast
  };
  // The closed-form locus runs across (0.25, 0.25), (0.35, 0.35) and
  // (0.1, 0.1) between two states of one type, and its states next to the
  // reference state lie far apart compared with their distance from it; the
  // contoured locus joins (0.35, 0.35) to a line through states of another
  // type than the line's.
  Case const cases[] = {{"Model", 127, {0.25, 0.25}, 0},
                        {"Model", 127, {0.35, 0.35}, 1},
                        {"Model", 255, {0.1, 0.1}, 0},
                        {"General", 127, {0.35, 0.35}, 1}};
  for (Case const& c : cases) {
    std::ostringstream script, where;
    script << "Calculation Mode: " << c.mode << "\nWorkArea Resol.: 2 " << c.cells << ' ' << c.cells
           << "\nFamily: " << (c.family ? "Fast" : "Slow") << "\nSense: " << (c.family ? "Backward" : "Forward")
           << "\nWave Curve at point: " << c.U0[0] << ' ' << c.U0[1];
    where << c.mode << ' ' << c.cells << "^2, " << (c.family ? "fast" : "slow") << " from (" << c.U0[0] << ", "
          << c.U0[1] << ")";
    std::string const err = inprocess::run(script.str());
    EXPECT_EQ(err.find("ERROR"), std::string::npos) << where.str() << err;
    std::size_t states = 0, readOff[3] = {0, 0, 0};
    for (auto const& segment : zul().waveCurve.waveCurveSegmentPtrList()) {
      if (segment->segmentType() != WaveCurveType::Shock || reference::norm(state(segment->actualRefState()) - c.U0) > 0) continue;
      for (auto const& component : segment->waveCurveComponentPtrList()) {
        auto const& curve = *component->curvePtr();
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
          State const A = state(curve.state(i)), B = state(curve.state(i + 1)), d = B - A;
          double const a = reference::norm(A - c.U0);
          if (std::min(a, reference::norm(B - c.U0)) > nearby) continue;
          if (a > 0) {
            ++states;
            double const r = residual(law, c.U0, A, curve.interpolant(i)->speed());
            EXPECT_LT(r, tolerance) << where.str() << ": the state " << A[0] << ' ' << A[1];
          }
          // The points of the chord at the strength rho: |A - U0 + t d| = rho.
          double const dd = reference::dot(d, d);
          if (dd == 0) continue;
          double const p = reference::dot(A - c.U0, d) / dd;
          for (std::size_t k = 0; k < 3; ++k) {
            double const q = (a * a - strengths[k] * strengths[k]) / dd, disc = p * p - q;
            if (disc < 0) continue;
            for (double t : {-p - std::sqrt(disc), -p + std::sqrt(disc)}) {
              if (t < 0 || t > 1) continue;
              ++readOff[k];
              auto const shock = curve.interpolant(i, t);
              State const U = state(shock->state());
              double const r = residual(law, c.U0, U, shock->speed());
              EXPECT_LT(r, tolerance) << where.str() << ": the shock read off at strength " << strengths[k]
                                      << " between " << A[0] << ' ' << A[1] << " and " << B[0] << ' ' << B[1];
            }
          }
        }
      }
    }
    // The curve holds weak shocks of each strength.
    EXPECT_GT(states, 10u) << where.str();
    for (std::size_t k = 0; k < 3; ++k) EXPECT_GE(readOff[k], 1u) << where.str() << ", strength " << strengths[k];
  }
  inprocess::run("Calculation Mode: Model\n" + resolution + "\nFamily: Slow\nSense: Forward");
}

// Under the contour the lines of the locus of (0.05, 0.05) that stop short
// of it are joined to it past a change of type (a sonic state a cell and a
// half away): the joins are split there like any line, each line is of one
// type between its ends, and no chord next to the reference state (longer
// than half its distance from it, where a shock read off it misses by a
// share that grows as that ratio) is left straight: the shocks read off at
// its quarter points satisfy their jump condition as above.
TEST_F(NearReferenceShocks, AJoinIsSplitWhereItsTypeChanges) {
  reference::ThreePhase const law;
  State const U0{0.05, 0.05};
  for (char const* sense : {"Forward", "Backward"}) {
    std::string const err =
        inprocess::run(std::string("Calculation Mode: General\nSense: ") + sense + "\nHugoniot at point: 0.05 0.05");
    EXPECT_EQ(err.find("ERROR"), std::string::npos) << sense << err;
    std::size_t chords = 0;
    for (auto const& line : zul().hugoniot.plCurve()) {
      if (line.size() < 2) continue;
      for (auto p = std::next(line.begin()); std::next(p) != line.end(); ++p)
        EXPECT_EQ(p->viscSignsType_, std::next(line.begin())->viscSignsType_) << sense << ": " << p->coords_;
      for (auto a = line.begin(), b = std::next(a); b != line.end(); ++a, ++b) {
        State const A = state(a->coords_), d = state(b->coords_) - A;
        double const length = reference::norm(d);
        if (length == 0) continue;
        double const t0 = std::clamp(reference::dot(U0 - A, d) / (length * length), 0.0, 1.0);
        if (2 * length <= reference::norm(A + t0 * d - U0)) continue;
        ++chords;
        for (double t : {0.25, 0.5, 0.75}) {
          double const sigma = (1 - t) * a->shockSpeed_ + t * b->shockSpeed_;
          EXPECT_LT(residual(law, U0, A + t * d, sigma), tolerance)
              << sense << ": the shock read off at " << t << " between " << a->coords_ << " and " << b->coords_;
        }
      }
    }
    EXPECT_GT(chords, 4u) << sense;
  }
  inprocess::run("Calculation Mode: Model\nSense: Forward");
}

// The reference state (0.348527, 5e-8) lies on the edge of the domain where
// the oil is immobile: next to it the flux jumps are a millionth of the
// jumps of the state, and within a few thousandths of a cell the residual of
// a shock read off a chord is rounding, which no bisection lessens. Its
// closed-form locus at 127^2 keeps a few hundred states, and the fill of a
// chord near it about fifty per factor e of the distances from it that the
// chord spans (pieces a fiftieth of their distance meet the criterion where
// the locus is smooth): the join from 3e-6 to a cell and a half, some four
// hundred. A fill whose criterion never holds doubles its states at every
// bisection (2.3 million states before rounding was allowed for).
TEST_F(NearReferenceShocks, TheFillOfAJoinAlongAnEdgeStaysBounded) {
  std::string const err = inprocess::run("Calculation Mode: Model\nSense: Forward\nHugoniot at point: 0.348527 5e-08");
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  std::size_t states = 0;
  for (auto const& line : zul().modelHugoniot.plCurve()) states += line.size();
  EXPECT_GT(states, 100u);
  EXPECT_LT(states, 1500u);
}
