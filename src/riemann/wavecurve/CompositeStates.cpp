#include "riemann/wavecurve/CompositeStates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "numerics/basics/EigenProblem.h"
#include "numerics/conslaw/ShockWave.h"

namespace {

// A jump between neighbouring points longer than this many cells is walked.
constexpr double GAP_CELLS = 1.5;
// A walk steps half a cell of the composite state: a state interpolated
// between two steps (a crossing) lies off the curve by an eighth of the
// step's square times the curvature, and near an inflection the speed along
// the composite is at its extreme.
constexpr double STEP_CELLS = 0.5;
// A walk takes at most this many steps (a jump across the whole work area
// of a fine grid); a longer one is cut.
constexpr int MAX_STEPS = 1000;
// The guesses of the first state of a composite walked from an inflection
// where the prediction of a cubic flux fails.
constexpr int FIRST_STATE_GUESSES = 16;
// Newton's method on the jump condition: at most this many steps, ending
// at a step of at most NEWTON_STEP; the state is taken when the residual is
// at most RESIDUAL times the flux jump.
constexpr int NEWTON_ITERATIONS = 30;
constexpr double NEWTON_STEP = 1e-11;
constexpr double RESIDUAL = 1e-9;
// An inflection point of the extension: both states the same.
constexpr double SAME_STATE = 1e-12;

double maxAbs(VecMat::FixedVector<double, 2> const& d) { return std::max(std::fabs(d[0]), std::fabs(d[1])); }

}  // namespace

CompositeStates::CompositeStates(ConsLaw<2> const& law, Scales<2> const& scales, ::Curve<2> const& base,
                                 Family family, Sense sense, Grid<2> const& grid)
    : law_(law), scales_(scales), base_(base), family_(family), sense_(sense), grid_(grid) {
  for (std::size_t k = 0; k < 2; ++k)
    cell_[k] = (grid.upper_[k] - grid.lower_[k]) / static_cast<double>(std::max<std::size_t>(grid.n_points()[k], 1));
}

namespace {

// The signs of a composite of the family and sense (left slow, left fast,
// right slow, right fast, each the characteristic speed less the shock
// speed), and the types of a composite point and of the double sonic states
// that end one: the family's own speed at the composite state reaching the
// shock speed, or the other family's.
struct CompositeSigns {
  char const* signs;
  ViscSignsType point, own, other;
  std::size_t ownAt, otherAt;
};

CompositeSigns compositeSigns(Family family, Sense sense) {
  using V = ViscSignsType;
  bool const slow = family == Family::Slow, forward = sense == Sense::Forward;
  if (slow && forward) return {"0+-+", V::Slow_Left_Sonic, V::Slow_Slow_Double_Sonic, V::Slow_Fast_Double_Sonic, 2, 3};
  if (slow) return {"++0+", V::Slow_Right_Sonic, V::Slow_Slow_Double_Sonic, V::Fast_Slow_Double_Sonic, 0, 1};
  if (forward) return {"-0--", V::Fast_Left_Sonic, V::Fast_Fast_Double_Sonic, V::Fast_Slow_Double_Sonic, 3, 2};
  return {"-+-0", V::Fast_Right_Sonic, V::Fast_Fast_Double_Sonic, V::Slow_Fast_Double_Sonic, 1, 0};
}

}  // namespace

int CompositeStates::changedSign(ClassShockPoint<2> const& p) const {
  char const* const expected = compositeSigns(family_, sense_).signs;
  // The characteristic speeds themselves: the point's spectrum rounds the
  // small ones of a weak shock to zero.
  double speeds[4];
  for (std::size_t side = 0; side < 2; ++side) {
    DVec const U = VecMat::makeVector(p.coords_[2 * side], p.coords_[2 * side + 1]);
    DVec G, F;
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians H1, H2;
    law_.evaluate(G, DG, H1, F, DF, H2, U, 1);
    std::array<Eigenvalue, 2> pair;
    EigenProblem<2>().find_eigenvalues(DF, DG, pair);
    speeds[2 * side] = pair[0].real - p.shockSpeed_;
    speeds[2 * side + 1] = pair[1].real - p.shockSpeed_;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (expected[k] == '0') continue;
    double const x = speeds[k];
    if (!((expected[k] == '+' && x > 0.0) || (expected[k] == '-' && x < 0.0))) return static_cast<int>(k);
  }
  return -1;
}

bool CompositeStates::firstAway(DVec const& B, DVec const& I, ClassShockPoint<2>& point) const {
  // Guesses on a ring about I at three times the base's distance (where
  // the composite state of a cubic flux lies); of the states solved from
  // them that are no trivial root (at least as far from B as B is from
  // I), the nearest to I continues the composite from the inflection.
  double const rho = 3.0 * norm(B - I);
  if (!(rho > 0.0)) return false;
  bool found = false;
  double nearest = 0.0;
  for (int k = 0; k < FIRST_STATE_GUESSES; ++k) {
    double const angle = 2.0 * std::numbers::pi * k / FIRST_STATE_GUESSES;
    ClassShockPoint<2> candidate = point;
    if (!solve(B, I + rho * VecMat::makeVector(std::cos(angle), std::sin(angle)), candidate)) continue;
    DVec const U = compositeState(candidate);
    double const distance = norm(U - I);
    if (!(norm(U - B) >= norm(B - I)) || (found && !(distance < nearest))) continue;
    found = true;
    nearest = distance;
    point = candidate;
  }
  return found;
}

CompositeStates::Line CompositeStates::fromInflection(ClassShockPoint<2> const& inflection) const {
  Line out;
  if (base_.vCurve_.size() < 2) return out;
  CompositeSigns const types = compositeSigns(family_, sense_);
  DVec const I = baseState(inflection);
  double const sI = parameterOf(I);
  double const direction = sI > 0.5 ? -1.0 : 1.0;
  // The base curve's length per unit of parameter near I, and the step in
  // the parameter that moves the composite state (three times as fast as
  // its base near the inflection) by about a cell.
  std::vector<DVec> const& v = base_.vCurve_;
  std::size_t const n = v.size();
  std::size_t const i = std::min(n - 2, static_cast<std::size_t>(sI * static_cast<double>(n - 1)));
  double const speed = norm(v[i + 1] - v[i]) * static_cast<double>(n - 1);
  if (!(speed > 0.0)) return out;
  double const cell = std::min(cell_[0], cell_[1]);
  double const ds = STEP_CELLS * cell / (3.0 * speed);
  ClassShockPoint<2> point = inflection;
  point.viscSignsType_ = types.point;
  point.signs_ = types.signs;
  out.push_back(inflection);
  DVec previous = I, beforePrevious = I;
  double sPrevious = sI, sBeforePrevious = sI;
  auto predict = [&](double s, DVec const& B) {
    if (out.size() >= 2)
      return DVec(previous + ((s - sPrevious) / (sPrevious - sBeforePrevious)) * (previous - beforePrevious));
    return DVec(I - 2.0 * (B - I));
  };
  // Halved where a state is not solved near its prediction, inside the
  // domain and within a step of the last; doubled back after a short move.
  double step = ds;
  for (int tries = 0; tries < 4 * MAX_STEPS; ++tries) {
    double const s = sPrevious + direction * step;
    if (s < 0.0 || s > 1.0) break;
    DVec B;
    base_.evaluate(B, VecMat::FixedVector<double, 1>(s));
    DVec const guess = predict(s, B);
    ClassShockPoint<2> next = point;
    bool const solved = (solve(B, guess, next) && nearGuess(B, guess, compositeState(next))) ||
                        (out.size() == 1 && firstAway(B, I, next));
    if (!solved || !grid_.inside(compositeState(next)) ||
        !(cells(compositeState(next) - previous) <= 2.0 * STEP_CELLS)) {
      step *= 0.5;
      if (step < 1e-6 * ds) break;
      continue;
    }
    int const changed = changedSign(next);
    if (changed >= 0) {
      // The double sonic state between the last state and this one.
      double lo = sPrevious, hi = s;
      ClassShockPoint<2> at = next;
      bool found = false;
      for (int k = 0; k < 40; ++k) {
        double const mid = 0.5 * (lo + hi);
        DVec Bm;
        base_.evaluate(Bm, VecMat::FixedVector<double, 1>(mid));
        DVec const g = predict(mid, Bm);
        ClassShockPoint<2> q = point;
        if (!solve(Bm, g, q) || !nearGuess(Bm, g, compositeState(q))) break;
        at = q;
        found = true;
        (changedSign(q) >= 0 ? hi : lo) = mid;
      }
      if (found) {
        bool const own = static_cast<std::size_t>(changed) == types.ownAt;
        at.viscSignsType_ = own ? types.own : types.other;
        at.signs_ = types.signs;
        at.signs_[static_cast<std::size_t>(changed)] = '0';
        out.push_back(at);
      }
      break;
    }
    double const moved = cells(compositeState(next) - previous);
    out.push_back(next);
    beforePrevious = previous;
    sBeforePrevious = sPrevious;
    previous = compositeState(next);
    sPrevious = s;
    if (moved < 0.5 * STEP_CELLS && 2.0 * step <= ds) step *= 2.0;
  }
  if (out.size() < 2) out.clear();
  return out;
}

CompositeStates::DVec CompositeStates::baseState(ClassShockPoint<2> const& p) const {
  std::size_t const k = sense_ == Sense::Forward ? 0 : 2;
  return VecMat::makeVector(p.coords_[k], p.coords_[k + 1]);
}

CompositeStates::DVec CompositeStates::compositeState(ClassShockPoint<2> const& p) const {
  std::size_t const k = sense_ == Sense::Forward ? 2 : 0;
  return VecMat::makeVector(p.coords_[k], p.coords_[k + 1]);
}

double CompositeStates::cells(DVec const& d) const {
  double m = 0.0;
  for (std::size_t k = 0; k < 2; ++k) m = std::max(m, std::fabs(d[k]) / cell_[k]);
  return m;
}

double CompositeStates::nearestOnPolyline(std::vector<DVec> const& v, DVec const& B, std::size_t& bond) {
  bond = 0;
  double best = std::numeric_limits<double>::max(), at = 0.0;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    DVec const d = v[i + 1] - v[i];
    double const dd = d[0] * d[0] + d[1] * d[1];
    double t = dd > 0.0 ? ((B[0] - v[i][0]) * d[0] + (B[1] - v[i][1]) * d[1]) / dd : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    double const dist = norm(v[i] + t * d - B);
    if (dist < best) {
      best = dist;
      bond = i;
      at = t;
    }
  }
  return at;
}

double CompositeStates::parameterOf(DVec const& B) const {
  std::size_t const n = base_.vCurve_.size();
  if (n < 2) return 0.0;
  std::size_t bond = 0;
  double const t = nearestOnPolyline(base_.vCurve_, B, bond);
  return (static_cast<double>(bond) + t) / static_cast<double>(n - 1);
}

bool CompositeStates::solve(DVec const& B, DVec const& guess, ClassShockPoint<2>& point) const {
  return solve(law_, scales_, family_, sense_, B, guess, point);
}

bool CompositeStates::solve(ConsLaw<2> const& law, Scales<2> const& scales, Family family, Sense sense,
                            DVec const& B, DVec const& guess, ClassShockPoint<2>& point) {
  using DMat = ConsLaw<2>::DMat;
  DVec GB, FB, G, F;
  DMat DG, DF;
  ConsLaw<2>::Hessians H1, H2;
  law.evaluate(GB, DG, H1, FB, DF, H2, B, 1);
  Eigenvalue lambda;
  EigenProblem<2>().find_eigenvalue(DF, DG, family, lambda);
  if (!(lambda.imag == 0.0)) return false;
  double const sigma = lambda.real;
  // Newton's method on H(U) = F(U) - F(B) - sigma (G(U) - G(B)), whose
  // Jacobian DF(U) - sigma DG(U) is regular at a composite state away from
  // a double sonic one. Near an inflection the jump is small: the iteration
  // runs to a step at rounding level, not to an absolute residual.
  DVec U = guess;
  bool converged = false;
  for (int k = 0; k < NEWTON_ITERATIONS && !converged; ++k) {
    law.evaluate(G, DG, H1, F, DF, H2, U, 1);
    DVec const H = (F - FB) - sigma * (G - GB);
    double J[2][2];
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j) J[i][j] = DF(i, j) - sigma * DG(i, j);
    double const det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    if (!(std::fabs(det) > 0.0)) return false;
    DVec d;
    d[0] = (J[1][1] * H[0] - J[0][1] * H[1]) / det;
    d[1] = (J[0][0] * H[1] - J[1][0] * H[0]) / det;
    U = U - d;
    if (!(std::isfinite(U[0]) && std::isfinite(U[1]))) return false;
    converged = maxAbs(d) <= NEWTON_STEP;
  }
  if (!converged) return false;
  law.evaluate(G, DG, H1, F, DF, H2, U, 0);
  if (!(norm((F - FB) - sigma * (G - GB)) <= RESIDUAL * norm(F - FB))) return false;
  ShockWave<2> wave;
  wave.refState_ = B;
  wave.oppState_ = U;
  wave.shockSpeed_ = sigma;
  wave.sense_ = sense;
  wave.setSigns(law, scales);
  DVec const& L = wave.leftState();
  DVec const& R = wave.rightState();
  point.coords_ = VecMat::makeVector(L[0], L[1], R[0], R[1]);
  point.shockSpeed_ = sigma;
  point.spectrum_ = {wave.leftEvs_[0], wave.leftEvs_[1], wave.rightEvs_[0], wave.rightEvs_[1]};
  return true;
}

bool CompositeStates::nearGuess(DVec const& B, DVec const& guess, DVec const& U) {
  return norm(U - guess) <= 0.5 * norm(guess - B);
}

bool CompositeStates::walk(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, Line& out, bool& atB) const {
  bool const aIsInflection = maxAbs(compositeState(a) - baseState(a)) <= SAME_STATE;
  bool const bIsInflection = maxAbs(compositeState(b) - baseState(b)) <= SAME_STATE;
  atB = false;
  if (aIsInflection && bIsInflection) return false;
  // From an inflection end first, where the prediction is sound; near an
  // umbilic point the composite state does not leave the inflection as a
  // cubic flux's does, and the walk goes from the other end instead.
  Line fromA, fromB;
  if (!bIsInflection && march(a, b, aIsInflection, fromA)) {
    out.splice(out.end(), fromA);
    return true;
  }
  if (march(b, a, bIsInflection, fromB)) {
    out.insert(out.end(), fromB.rbegin(), fromB.rend());
    return true;
  }
  if (bIsInflection && march(a, b, false, fromA)) {
    out.splice(out.end(), fromA);
    return true;
  }
  atB = fromB.size() > fromA.size();
  if (atB)
    out.insert(out.end(), fromB.rbegin(), fromB.rend());
  else
    out.splice(out.end(), fromA);
  return false;
}

bool CompositeStates::march(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, bool inflectionStart,
                            Line& out) const {
  DVec const Ba = baseState(a), Ua = compositeState(a);
  DVec const Bb = baseState(b), Ub = compositeState(b);
  double const gap = cells(Ub - Ua);
  if (!(gap < STEP_CELLS * MAX_STEPS)) return false;
  int const steps = std::max(2, static_cast<int>(std::ceil(gap / STEP_CELLS)));
  double const sa = parameterOf(Ba), sb = parameterOf(Bb);
  if (!(sa != sb)) return false;
  // The contoured end gives the signs and the type.
  ClassShockPoint<2> point = inflectionStart ? b : a;
  DVec previous = Ua, beforePrevious = Ua;
  double sPrevious = sa, sBeforePrevious = sa;
  // The step in the base curve's parameter: even at first, halved where a
  // state is not solved near its prediction or moves more than a step's
  // cells, doubled back after a short move.
  double const ds0 = (sb - sa) / steps;
  double ds = ds0;
  int solved = 0;
  for (int tries = 0; tries < 4 * MAX_STEPS; ++tries) {
    double const s = sPrevious + ds;
    if ((sb - s) * (sb - sa) <= 0.5 * std::fabs(ds0) * std::fabs(sb - sa)) break;
    DVec B;
    base_.evaluate(B, VecMat::FixedVector<double, 1>(std::clamp(s, 0.0, 1.0)));
    DVec const chord = Ua + ((s - sa) / (sb - sa)) * (Ub - Ua);
    DVec guess = chord;
    if (solved > 0)
      guess = std::fabs(sPrevious - sBeforePrevious) > 0.0
                  ? previous + ((s - sPrevious) / (sPrevious - sBeforePrevious)) * (previous - beforePrevious)
                  : previous;
    else if (inflectionStart)
      guess = Ba - 2.0 * (B - Ba);
    auto const accepted = [&](DVec const& g) {
      return solve(B, g, point) && nearGuess(B, g, compositeState(point)) &&
             cells(compositeState(point) - previous) <= 2.0 * STEP_CELLS;
    };
    // Where the rarefaction did not stop at a true inflection (the speed
    // not stationary there) the composite may leave along the chord.
    if (!accepted(guess) && !(solved == 0 && inflectionStart && accepted(chord))) {
      ds *= 0.5;
      if (std::fabs(ds) < 1e-6 * std::fabs(ds0)) return false;
      continue;
    }
    DVec const U = compositeState(point);
    double const moved = cells(U - previous);
    // Steps shortened near the start (an inflection, or an umbilic point
    // where the composite turns) leave out the states closer than half a
    // step to the last one kept: the weakest shocks add nothing to the
    // chords and their profiles are the hardest to judge.
    if (cells(U - (out.empty() ? Ua : compositeState(out.back()))) >= 0.5 * STEP_CELLS) out.push_back(point);
    ++solved;
    beforePrevious = previous;
    sBeforePrevious = sPrevious;
    previous = U;
    sPrevious = s;
    // Within a step of the far end: the chord to it is as short as a step.
    if (cells(Ub - U) <= STEP_CELLS) break;
    if (moved < 0.5 * STEP_CELLS && std::fabs(2.0 * ds) <= std::fabs(ds0)) ds *= 2.0;
  }
  return cells(Ub - previous) <= GAP_CELLS + 1.0;
}

CompositeStates::Line CompositeStates::solved(Line const& line) const {
  Line out;
  for (ClassShockPoint<2> const& p : line) {
    DVec const B = baseState(p), U = compositeState(p);
    if (maxAbs(U - B) <= SAME_STATE) {
      out.push_back(p);
      continue;
    }
    ClassShockPoint<2> q = p;
    if (solve(B, U, q) && nearGuess(B, U, compositeState(q))) out.push_back(q);
  }
  return out;
}

CompositeStates::Lines CompositeStates::fill(Line const& contoured) const {
  Lines lines;
  Line const line = solved(contoured);
  if (line.empty()) return lines;
  lines.emplace_back(1, line.front());
  for (auto it = std::next(line.begin()); it != line.end(); ++it) {
    ClassShockPoint<2> const& a = lines.back().back();
    ClassShockPoint<2> const& b = *it;
    if (cells(compositeState(b) - compositeState(a)) > GAP_CELLS) {
      Line between;
      bool atB = false;
      if (walk(a, b, between, atB)) {
        lines.back().splice(lines.back().end(), between);
      } else {
        // The states solved stay with the end they were walked from.
        if (!atB) lines.back().splice(lines.back().end(), between);
        if (lines.back().size() < 2) lines.pop_back();
        lines.emplace_back();
        if (atB) lines.back().splice(lines.back().end(), between);
      }
    }
    lines.back().push_back(b);
  }
  if (lines.back().size() < 2 && lines.size() > 1) lines.pop_back();
  return lines;
}
