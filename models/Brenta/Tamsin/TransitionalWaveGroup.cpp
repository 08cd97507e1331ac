/*
 * Builds the waves that join two crossings on one secondary bifurcation line, as parallel lists of
 * states and speeds running from left to right. The entry point is make(): it reads both
 * crossings, turns them into line parameters, and picks a shock, a rarefaction with a shock, or
 * two fans with or without a closing shock. Helpers fill local parts, which are checked against
 * each other at their joints before they are appended to points_. Both intersection objects must
 * have been made beforehand, since only their results are read here.
 */
#include "TransitionalWaveGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "TamsinChannels.h"
#include "TransitionalMapUnit.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/conslaw/ShockExpression.h"
#include "orbits/LineCriterion.h"
#include "riemann/wavecurve/RarefactionCurve.h"
#include "riemann/wavecurve/WaveCurveChannels.h"

namespace {

constexpr char const* channel = WaveCurveChannels::waveGroup;
constexpr char const* generatedFans = TamsinChannels::transitionalWaveGroupGenRarefaction;
// Points of one closed-form fan.
constexpr int fanPoints = 50;
// A fan integrated along the base line towards the left intersection L
// stops where a step reaches the line through L perpendicular to the base
// line, within a small part of the step (0.1 % of it on the gas line): L,
// a state of the base line and so of the fan's integral curve, ends the
// fan when it lies within 1 % of the last step beyond its end or on that
// step, and on the step's line up to rounding.
constexpr double joinReach = 1e-2;
constexpr double joinOffLine = 1e-9;

template <class... Parts>
void refuse(Parts const&... parts) {
  ErrorLines::report(ErrorLines::text("Error: ", parts...));
}

// No speed of the part above `cap`: speeds the construction makes equal to
// the cap and that rounding put just above it.
void capSpeeds(std::vector<double>& speeds, double cap) {
  for (double& s : speeds) s = std::min(s, cap);
}

}  // namespace

TransitionalWaveGroup::TransitionalWaveGroup(ConsLaw<2> const& law, Scales<2> const& scales,
                                             Boundary<2> const& boundary, Interval const& speedInterval,
                                             WaveCurveSecBifLinesIntersection const& left,
                                             WaveCurveSecBifLinesIntersection const& right,
                                             OrbitConfig<2> const& orbitConfig, CurveAttributes const& attributes,
                                             Projection const& projection)
    : WaveGroupBase<2>(law, scales, attributes, speedInterval), boundary_(boundary), left_(left), right_(right),
      orbitConfig_(orbitConfig), projection_(projection) {}

// The tolerance is relative to the largest of both speeds and the first flux parameter, so two
// speeds near zero are still compared on the scale of the flow. With speeds 0.5 and 0.4 and a
// parameter of 1 it is 1e-8.
double TransitionalWaveGroup::speedTolerance(double a, double b) const {
  return 1e-8 * std::max({std::abs(a), std::abs(b), std::abs(law_.params()[0])});
}

// Overwrites the group with two points that share one speed, so front() and back() of its speeds
// are the same number and either serves in a joint check.
void TransitionalWaveGroup::make_shock(Points& group, ConsLaw<2> const& law, DVec const& A, DVec const& B) {
  double const sigma = ShockExpression<2>(law).get(A, B);
  group.states = {A, B};
  group.speeds = {sigma, sigma};
}

void TransitionalWaveGroup::make_rarefaction(Points& group, TamsinSecBifLine const& line, DVec const& start,
                                             Family family, Sense sense, DVec const& target, bool reverse) const {
  RarefactionCurve<2>::CriteriaList extra;
  bool const flag = true;
  RarefactionCurve<2> curve(law_, boundary_, scales_, orbitConfig_, speedInterval_, start, family, sense,
                            attributes_, projection_, extra, flag);
  // The line through the target perpendicular to the base line:
  // d . x - d . target = 0.
  DVec const normal = line.direction_;
  double const offset = -(normal * target);
  bool crossed = false;
  // The criterion reads the orbit state owned by the curve, so it can only be created once the
  // curve exists, and it has to be in the list before make() integrates.
  extra.push_back(std::make_shared<LineCriterion<2>>(curve.orbit().orbitState(), normal, offset, crossed));
  curve.make();

  group.states = curve.states();
  group.speeds.assign(curve.speeds().begin(), curve.speeds().end());
  // States and speeds are reversed together, so that index i keeps naming one point in both lists.
  if (reverse) {
    std::reverse(group.states.begin(), group.states.end());
    std::reverse(group.speeds.begin(), group.speeds.end());
  }
  if (Debug::debugging(channel)) {
    if (auto const reason = curve.orbit().stoppingReason())
      ErrorLines::write(ErrorLines::text("\nRarefaction Orbit stopping reason: ", reason->getName(), "\n"));
  }
}

// Expects the stopped end of the fan at the front, which is what make_rarefaction leaves when
// called with reverse. On false the fan is unchanged.
bool TransitionalWaveGroup::joinAt(Points& fan, DVec const& L, Family family) const {
  if (fan.states.size() < 2) return false;
  DVec const a = fan.states[0], b = fan.states[1];
  DVec const chord = b - a;
  double const length = VecMat::norm(chord);
  // Rejects a zero step and also a NaN length, before the division by its square below.
  if (!(length > 0.0)) return false;
  // The fraction of the last step at L's foot on it (negative before the
  // fan's end, positive past it), and L's distance from the step's line.
  double const t = ((L - a) * chord) / (length * length);
  double const off = VecMat::norm(L - (a + t * chord));
  // With a = (0.30, 0) and b = (0.31, 0), L = (0.29995, 0) gives t = -0.005 and is accepted, while
  // L = (0.2998, 0) gives t = -0.02 and is refused.
  if (!(t >= -joinReach && t <= 1.0 && off <= joinOffLine * length)) return false;
  DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians H1, H2;
  law_.evaluate(G, DG, H1, F, DF, H2, L, 1);
  Eigenvalue lambda;
  EigenProblem<2>().find_eigenvalue(DF, DG, family, lambda);
  // A complex pair has no real characteristic speed to store with L, so the join fails.
  if (!(lambda.imag == 0.0)) return false;
  // A negative t means the fan stopped short of L, so L becomes a new first point. Otherwise the
  // last step reached or passed L, and the end point is replaced so that the fan does not run
  // beyond it.
  if (t < 0.0) {
    fan.states.insert(fan.states.begin(), L);
    fan.speeds.insert(fan.speeds.begin(), lambda.real);
  } else {
    fan.states[0] = L;
    fan.speeds[0] = lambda.real;
  }
  return true;
}

// Samples the line evenly from a to b, both ends included: 50 points make 49 steps, so a = 0.2 and
// b = 0.69 give h = 0.01.
TransitionalWaveGroup::Points TransitionalWaveGroup::closedFormFan(TamsinSecBifLine const& line, double a,
                                                                    double b) const {
  double const vel = law_.params()[0];
  double const h = (b - a) / (fanPoints - 1);
  Points fan;
  fan.states.reserve(fanPoints);
  fan.speeds.reserve(fanPoints);
  for (int i = 0; i < fanPoints; ++i) {
    // The last point takes b itself, because a + 49 h may differ from it by rounding and the next
    // part must start at the same state.
    double const t = i == fanPoints - 1 ? b : a + i * h;
    fan.states.push_back(line.getPoint(t));
    fan.speeds.push_back(vel * TransitionalMapUnit::fanSpeed(line.r_, t));
  }
  return fan;
}

void TransitionalWaveGroup::append(Points const& part) {
  points_.states.insert(points_.states.end(), part.states.begin(), part.states.end());
  points_.speeds.insert(points_.speeds.end(), part.speeds.begin(), part.speeds.end());
}

// Both fans are built and checked as locals first, so a false return leaves points_ as it was.
bool TransitionalWaveGroup::make_transitional_rarefaction(TamsinSecBifLine const& line, DVec const& A,
                                                          DVec const& B, DVec const& C) {
  Points first, second;
  if (Debug::debugging(generatedFans)) {
    // The integrated fans stop short of B by 7.5 % of the shorter leg: legs of 0.4 and 0.2 give
    // 0.015. The two characteristic speeds coincide at an umbilic point, so the families cannot be
    // told apart there.
    double const delta = 0.075 * std::min(VecMat::norm(A - B), VecMat::norm(C - B));
    DVec const u = (1.0 / VecMat::norm(C - A)) * (C - A);
    make_rarefaction(first, line, A, Family::Fast, Sense::Forward, B - delta * u, false);
    // Integrated backward from C and then reversed, so that it continues the first fan from B's
    // side towards C.
    make_rarefaction(second, line, C, Family::Slow, Sense::Backward, B + delta * u, true);
  } else {
    double const sA = line.getParameter(A), sB = line.getParameter(B), sC = line.getParameter(C);
    // Both fans use sB, so B is listed twice, with the same state and speed.
    first = closedFormFan(line, sA, sB);
    second = closedFormFan(line, sB, sC);
  }
  // Must precede the back() and front() calls below, which are undefined on an empty vector.
  if (first.speeds.empty() || second.speeds.empty()) {
    refuse("transitional rarefaction fan without points: fast fan --> ", first.speeds.size(),
           " points, slow fan --> ", second.speeds.size(), " points\n");
    return false;
  }
  double const last = first.speeds.back(), next = second.speeds.front();
  if (last > next + speedTolerance(last, next)) {
    refuse("fast forward rarefaction biggest speed is greater than slow forward rarefaction speed: ff rar. speed --> ",
           last, ", sf rar. speed --> ", next, "\n");
    return false;
  }
  // The check above lets the last speed exceed next by rounding only; capping removes that excess,
  // so the speeds do not drop at the joint.
  capSpeeds(first.speeds, next);
  append(first);
  append(second);
  return true;
}

// The points are cleared first and the speed range is set last, so each early return leaves an
// empty group with its previous range.
void TransitionalWaveGroup::make() {
  family_ = Family::Transitional;
  points_.states.clear();
  points_.speeds.clear();

  TamsinSecBifLine const& line = right_.solutionLine();
  // Parameters are comparable only along one line. A side without any crossing falls back to the
  // gas line, so it may be refused here before the null test below.
  if (left_.solutionLine().label_ != line.label_) {
    refuse("Left and right intersections do not occur on same secondary bifurcation line\n");
    return;
  }
  auto const leftPoint = left_.interpPointPtr();
  auto const rightPoint = right_.interpPointPtr();
  if (!leftPoint || !rightPoint) {
    refuse("Could not find intersection point\n");
    return;
  }
  DVec const L = leftPoint->state(), R = rightPoint->state();
  double const lambdaL = leftPoint->speed(), lambdaR = rightPoint->speed();
  if (lambdaL > lambdaR) {
    refuse("Imcompatible speeds: leftIntersecSpeed --> ", lambdaL, ", rightIntersecSpeed --> ", lambdaR, "\n");
    return;
  }
  TransitionalMapUnit::drawLabel(channel, "M1", L);
  TransitionalMapUnit::drawLabel(channel, "M2", R);
  double const r = line.r_;
  double const sL = line.getParameter(L), sR = line.getParameter(R);
  double const sU = line.umbilic_parameter();
  double sC1 = line.right_fundamental_parameter();
  TransitionalMapUnit::drawLabel(line, channel, "U", sU);
  TransitionalMapUnit::drawLabel(line, channel, "C1", sC1);
  // L and R must lie on opposite sides of the umbilic point or on it: sL <= sU <= sR.
  if (sL > sU || sU > sR) {
    refuse("left_parameter > umbilic_parameter or right_parameter < umbilic_parameter\n");
    return;
  }
  if (sU > sC1) {
    refuse("right_fundamental_parameter < umbilic_parameter\n");
    return;
  }
  // Clamped only after the comparison with sU, which needs the raw value. A parameter of 1.2
  // becomes 1, the end of the line.
  sC1 = std::clamp(sC1, 0.0, 1.0);

  // With x1 = 0.3 and x2 = 0.1, sL = 0.2 gives a single shock, sL = 0.05 needs a rarefaction up to
  // P(0.1) first, and sL = 0.35 is refused.
  if (TransitionalMapUnit::isShockCase(r, sU, sR)) {
    double const x1 = TransitionalMapUnit::X1(r, sR);
    double const x2 = TransitionalMapUnit::X2(r, sR, sC1);
    TransitionalMapUnit::drawLabel(line, channel, "X1", x1);
    TransitionalMapUnit::drawLabel(line, channel, "X2", x2);
    if (sL > x1) {
      refuse("right_transMap_boundary_parameter < left_parameter\n");
      return;
    }
    Points shock;
    if (x2 <= sL) {
      make_shock(shock, law_, L, R);
      append(shock);
    } else {
      if (sR < sC1) {
        refuse("left_parameter < left_transMap_boundary_parameter and right_parameter < "
               "right_fundamental_parameter\n");
        return;
      }
      DVec const P2 = line.getPoint(x2);
      Points rarefaction;
      // Integrated from P2 back towards L and reversed, so the part starts at L's end, where
      // joinAt looks for it, and ends at P2, where the shock begins.
      make_rarefaction(rarefaction, line, P2, Family::Fast, Sense::Backward, L, true);
      make_shock(shock, law_, P2, R);
      if (rarefaction.speeds.empty()) {
        refuse("rarefaction from the left transitional boundary has no points\n");
        return;
      }
      if (!joinAt(rarefaction, L, Family::Fast)) {
        refuse("rarefaction from the left transitional boundary does not reach the left intersection: ends at ",
               rarefaction.states.front(), ", left intersection --> ", L, "\n");
        return;
      }
      double const last = rarefaction.speeds.back(), sigma = shock.speeds.front();
      if (last > sigma + speedTolerance(last, sigma)) {
        refuse("rarefaction biggest speed is greater than shock speed: rar. speed --> ", last, ", shock speed --> ",
               sigma, "\n");
        return;
      }
      capSpeeds(rarefaction.speeds, sigma);
      append(rarefaction);
      append(shock);
    }
  } else {
    // Written as a negated comparison so that a NaN parameter, which passes the ordering test
    // above, is refused here.
    if (!(sR >= sU)) {
      refuse("No transitional connection\n");
      return;
    }
    char const* refusal = "";
    double const I = TransitionalMapUnit::inflectionParameter(sU, refusal);
    if (!(I > 0)) {
      ErrorLines::report(refusal);
      return;
    }
    TransitionalMapUnit::drawLabel(line, channel, "I_s", I);
    DVec const U = line.getPoint(sU);
    if (I > sR) {
      if (!make_transitional_rarefaction(line, L, U, R)) return;
    } else {
      double const m3 = TransitionalMapUnit::Q1Root(r, sR, true);
      TransitionalMapUnit::drawLabel(line, channel, "M3", m3);
      DVec const M3 = line.getPoint(m3);
      if (!make_transitional_rarefaction(line, L, U, M3)) return;
      Points shock;
      make_shock(shock, law_, M3, R);
      double const last = points_.speeds.back(), sigma = shock.speeds.front();
      if (last > sigma + speedTolerance(last, sigma)) {
        refuse("transitional rarefaction biggest speed is greater than slow characteristic shock speed: rar. speed "
               "--> ",
               last, ", shock speed --> ", sigma, "\n");
        // The fans are already in points_ at this stage, unlike in the shock case, so a refusal
        // has to remove them again.
        points_.states.clear();
        points_.speeds.clear();
        return;
      }
      capSpeeds(points_.speeds, sigma);
      append(shock);
    }
  }

  // The ends give the range because the parts run from left to right with speeds that do not drop
  // at the joints. The lists are not empty here, since each refusal has returned.
  minSpeed_ = points_.speeds.front();
  maxSpeed_ = points_.speeds.back();
  if (Debug::debugging(channel)) {
    std::ostringstream os = ErrorLines::composer();
    os << "\nwave group:\n";
    for (std::size_t i = 0; i < points_.states.size(); ++i)
      os << "state = " << points_.states[i] << ", speed = " << points_.speeds[i] << '\n';
    os << '\n';
    ErrorLines::write(os.str());
  }
}
