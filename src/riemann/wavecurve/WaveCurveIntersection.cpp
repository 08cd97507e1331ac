#include "riemann/wavecurve/WaveCurveIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <optional>
#include <sstream>
#include <vector>

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/IntersectBonds.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "plot/Marker.h"
#include "riemann/wavecurve/CompositeInterpCurve.h"
#include "riemann/wavecurve/CompositePoint.h"
#include "riemann/wavecurve/CompositeStates.h"
#include "riemann/wavecurve/ShockInterpCurve.h"
#include "results/SpaceType.h"
#include "results/StateSlots.h"

template <std::size_t N>
bool intersectBondsOnCurves(InterpCurve<N> const& a, typename InterpCurve<N>::CurveIndex i, InterpCurve<N> const& b,
                            typename InterpCurve<N>::CurveIndex j, double& s, double& t,
                            VecMat::FixedVector<double, N>& x) {
  return intersectBonds(a.state(i), a.state(i + 1), b.state(j), b.state(j + 1), s, t, x);
}


namespace {

using CrossingVec = VecMat::FixedVector<double, 2>;
using CrossingMat = VecMat::FixedMatrix<double, 2, 2>;

double crossingCross(CrossingVec const& a, CrossingVec const& b) { return a[0] * b[1] - a[1] * b[0]; }

struct CrossingLawValues {
  CrossingVec G, F;
  CrossingMat DG, DF;
};

CrossingLawValues crossingLawAt(ConsLaw<2> const& law, CrossingVec const& U) {
  CrossingLawValues v;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(v.G, v.DG, D2G, v.F, v.DF, D2F, U, 1);
  return v;
}

// One side of the crossing near the bond that holds it.
//
// A rarefaction piece is the integral curve dU/ds = r(U) of its family (r
// the unit right eigenvector, oriented along the bond) through the stored
// state that starts the bond: a parameter s, the arc length from there.
// A shock piece is the Hugoniot locus of its reference state U0, the zero
// set of H(U) = (F(U) - F0) x (G(U) - G0) / |U - U0|^2: dividing by the
// square of the distance keeps the two branches through U0 apart, so that
// a weak shock's state is a simple zero.
// A composite piece is parametrized by its base state B(s) on the
// rarefaction it continues (the integral curve through a stored state of
// that rarefaction, s the arc length from there): its state U(s) is the
// composite state of B(s), F(U) - F(B) = lambda(B) (G(U) - G(B)), solved by
// Newton's method from the chord between the bond's two stored states.
enum class CrossingKind { Rarefaction, Shock, Composite };

struct CrossingPiece {
  CrossingKind kind = CrossingKind::Shock;
  Family family = Family::Unrecognized;
  Sense sense = Sense::Forward;
  // Rarefaction: the bond's first state and its direction. Composite: the
  // same of the bond of the base rarefaction that holds the bond's first
  // base state.
  CrossingVec anchor{0.0}, bond{0.0};
  CrossingVec refState{0.0};           // shock: U0
  CrossingLawValues ref;               // shock: the law at U0
  // Composite: the bond's first state and the bond (its chord), the arc
  // length of the first base state from the anchor and the base states'
  // distance along the bond.
  CrossingVec start{0.0}, chord{0.0};
  double offset = 0.0, baseStep = 0.0;

  bool parametric() const { return kind != CrossingKind::Shock; }
  // The parameter at the fraction t of the bond, and the parameter's
  // length over the bond.
  double parameterAt(double t) const { return kind == CrossingKind::Composite ? offset + t * baseStep : t * norm(bond); }
  double length() const { return kind == CrossingKind::Composite ? baseStep : norm(bond); }
  // The bond's extent in the states.
  double reach() const { return norm(kind == CrossingKind::Composite ? chord : bond); }
};

// The unit right eigenvector of the family at U on the side of `side`;
// false where the speeds are complex or the vector vanishes.
bool crossingEigenvector(ConsLaw<2> const& law, Family family, CrossingVec const& U, CrossingVec const& side,
                         CrossingVec& r) {
  CrossingLawValues const v = crossingLawAt(law, U);
  Eigenpair<2> ep;
  EigenProblem<2>().find_eigenpair(v.DF, v.DG, family, ep);
  double const n = norm(ep.rightReal);
  if (ep.eigenvalue.imag != 0.0 || !(n > 0.0) || !std::isfinite(n))
    return false;
  r = (1.0 / n) * ep.rightReal;
  if (r * side < 0.0)
    r = -1.0 * r;
  return true;
}

// The state at arc length s along the integral curve through the anchor
// of a rarefaction piece (or the base of a composite one), and the unit
// eigenvector there (classical Runge-Kutta of order four, steps of at most
// a sixty-fourth of the bond: near an umbilic point the eigenvectors turn
// within the distance to it, which may be a fraction of a bond, and the
// error must stay far below the curves' own tolerance there too).
bool crossingFlow(ConsLaw<2> const& law, CrossingPiece const& piece, double s, CrossingVec& U, CrossingVec& r) {
  double const h = std::max(norm(piece.bond) / 64.0, 1e-6);
  int const steps = std::max(1, static_cast<int>(std::ceil(std::fabs(s) / h)));
  double const dt = s / steps;
  U = piece.anchor;
  CrossingVec side = piece.bond;
  for (int k = 0; k < steps; ++k) {
    CrossingVec k1, k2, k3, k4;
    if (!crossingEigenvector(law, piece.family, U, side, k1) ||
        !crossingEigenvector(law, piece.family, U + (0.5 * dt) * k1, k1, k2) ||
        !crossingEigenvector(law, piece.family, U + (0.5 * dt) * k2, k2, k3) ||
        !crossingEigenvector(law, piece.family, U + dt * k3, k3, k4))
      return false;
    U = U + (dt / 6.0) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    side = k1;
  }
  return crossingEigenvector(law, piece.family, U, side, r);
}

// The composite state U(s) of a composite piece from a guess, its base
// state B(s) and the shock speed lambda(B(s)); false where the base cannot
// be followed or Newton's method does not reach a composite state near the
// guess (not the trivial root U = B).
bool crossingComposite(ConsLaw<2> const& law, Scales<2> const& scales, CrossingPiece const& piece, double s,
                       CrossingVec const& guess, CrossingVec& U, CrossingVec& B, double& speed) {
  CrossingVec r;
  if (!crossingFlow(law, piece, s, B, r))
    return false;
  ClassShockPoint<2> point;
  if (!CompositeStates::solve(law, scales, piece.family, piece.sense, B, guess, point))
    return false;
  std::size_t const k = piece.sense == Sense::Forward ? 2 : 0;
  U = VecMat::makeVector(point.coords_[k], point.coords_[k + 1]);
  speed = point.shockSpeed_;
  return CompositeStates::nearGuess(B, guess, U);
}

// The guess of the composite state of a composite piece at parameter s:
// the chord between the bond's stored states at first, then the last state
// solved on the way, continued along its tangent. Near the start of a
// composite (an inflection of its rarefaction, above all one near an
// umbilic point) the composite state leaves its base far from linearly in
// the parameter, and the chord alone misses it by more than the solution
// accepts.
struct CrossingTrack {
  bool known = false;
  double s = 0.0;
  CrossingVec U{0.0}, tangent{0.0};

  CrossingVec guess(CrossingPiece const& piece, double at) const {
    if (known)
      return U + (at - s) * tangent;
    return piece.start + ((at - piece.offset) / piece.baseStep) * piece.chord;
  }
};

// The state at parameter s of a rarefaction or composite piece and the
// curve's tangent there (dU/ds): the eigenvector of a rarefaction, the
// central difference quotient of the composite states at s -/+ h, h the
// cube root of the rounding unit of the bond's parameter length (both
// errors, the truncation and that of the states solved to rounding, are
// then of the order of its square). A composite state solved is kept in
// the track, to guess the next.
bool crossingAlong(ConsLaw<2> const& law, Scales<2> const& scales, CrossingPiece const& piece, double s,
                   CrossingTrack& track, CrossingVec& U, CrossingVec& tangent) {
  if (piece.kind == CrossingKind::Rarefaction)
    return crossingFlow(law, piece, s, U, tangent);
  CrossingVec B, lower, upper;
  double speed = 0.0;
  double const h = std::cbrt(std::numeric_limits<double>::epsilon()) * std::max(piece.baseStep, std::fabs(s));
  if (!crossingComposite(law, scales, piece, s, track.guess(piece, s), U, B, speed) ||
      !crossingComposite(law, scales, piece, s - h, track.guess(piece, s - h), lower, B, speed) ||
      !crossingComposite(law, scales, piece, s + h, track.guess(piece, s + h), upper, B, speed))
    return false;
  tangent = (1.0 / (2.0 * h)) * (upper - lower);
  track = {true, s, U, tangent};
  return true;
}

// H of a shock piece at U and its gradient.
double crossingHugoniot(ConsLaw<2> const& law, CrossingPiece const& piece, CrossingVec const& U,
                        CrossingVec& gradient) {
  CrossingLawValues const v = crossingLawAt(law, U);
  CrossingVec const a = v.F - piece.ref.F, b = v.G - piece.ref.G, d = U - piece.refState;
  double const q = d * d;
  double const H = crossingCross(a, b);
  CrossingVec dH;
  for (std::size_t j = 0; j < 2; ++j)
    dH[j] = v.DF(0, j) * b[1] - v.DF(1, j) * b[0] + a[0] * v.DG(1, j) - a[1] * v.DG(0, j);
  gradient = (1.0 / q) * dH - (2.0 * H / (q * q)) * d;
  return H / q;
}

// The speed of a rarefaction or shock piece at a state of it: the family's
// characteristic speed on a rarefaction, the Rankine-Hugoniot speed from U0
// on a shock.
double crossingSpeed(ConsLaw<2> const& law, CrossingPiece const& piece, CrossingVec const& U) {
  CrossingLawValues const v = crossingLawAt(law, U);
  if (piece.kind == CrossingKind::Rarefaction) {
    Eigenvalue ev;
    EigenProblem<2>().find_eigenvalue(v.DF, v.DG, piece.family, ev);
    return ev.real;
  }
  CrossingVec const a = v.F - piece.ref.F, b = v.G - piece.ref.G;
  return (a * b) / (b * b);
}

// The crossing of two pieces: the state and the parameter of each
// parametric piece there.
struct CrossingRoot {
  CrossingVec U;
  double sA = 0.0, sB = 0.0;
};

// Newton's method on the crossing of two pieces, from the crossing of
// their chords (fractions tA, tB of the two bonds). The unknowns are the
// parameters of the rarefaction and composite pieces, or the state itself
// when both are shocks. Gives the crossing, or nothing when the iteration
// fails or leaves the bonds' neighbourhood.
std::optional<CrossingRoot> crossingNewton(ConsLaw<2> const& law, Scales<2> const& scales, CrossingPiece const& A,
                                           CrossingPiece const& B, double tA, double tB,
                                           CrossingVec const& chordPoint) {
  double const reach = std::max(A.reach(), B.reach()) + 1e-9;
  double const tolerance = 1e-13;
  int const maxIterations = 30, maxHalvings = 30;
  double const compositeAccuracy = 1e-10;
  CrossingVec U = chordPoint;
  auto const near = [&](CrossingRoot const& root) {
    return norm(root.U - chordPoint) <= reach ? std::optional<CrossingRoot>(root) : std::nullopt;
  };
  if (A.parametric() && B.parametric()) {
    // Near the start of a composite a full step may pass the end of the
    // piece, where it has no states: the step is halved until both pieces
    // have their states there.
    double sA = A.parameterAt(tA), sB = B.parameterAt(tB);
    double const limitA = 3.0 * (A.length() + reach), limitB = 3.0 * (B.length() + reach);
    CrossingTrack trackA, trackB;
    CrossingVec a, ra, b, rb;
    if (!crossingAlong(law, scales, A, sA, trackA, a, ra) || !crossingAlong(law, scales, B, sB, trackB, b, rb))
      return std::nullopt;
    for (int k = 0; k < maxIterations; ++k) {
      CrossingVec const R = a - b;
      // [ra, -rb] (dsA, dsB) = -R
      double const det = crossingCross(ra, -1.0 * rb);
      if (det == 0.0 || !std::isfinite(det))
        return std::nullopt;
      double dsA = crossingCross(-1.0 * R, -1.0 * rb) / det, dsB = crossingCross(ra, -1.0 * R) / det;
      bool const last = std::fabs(dsA) + std::fabs(dsB) < tolerance;
      for (int halvings = 0; !crossingAlong(law, scales, A, sA + dsA, trackA, a, ra) ||
                             !crossingAlong(law, scales, B, sB + dsB, trackB, b, rb);
           ++halvings) {
        if (halvings == maxHalvings)
          return std::nullopt;
        dsA *= 0.5;
        dsB *= 0.5;
      }
      sA += dsA;
      sB += dsB;
      // A composite state is solved to a Newton step of 1e-11
      // (CompositeStates), so the steps in its parameter stay at that level:
      // two pieces that meet within ten times that have their crossing.
      bool const composite = A.kind == CrossingKind::Composite || B.kind == CrossingKind::Composite;
      if (last || (composite && norm(a - b) <= compositeAccuracy))
        return near({a, sA, sB});
      if (std::fabs(sA - A.parameterAt(tA)) > limitA || std::fabs(sB - B.parameterAt(tB)) > limitB)
        return std::nullopt;
    }
    return std::nullopt;
  }
  if (A.parametric() || B.parametric()) {
    CrossingPiece const& R = A.parametric() ? A : B;
    CrossingPiece const& S = A.parametric() ? B : A;
    // g(s) = H(U(s)) along the rarefaction or composite. Where it passes
    // close to the shock's reference state (a very weak shock), g turns
    // within a short stretch: the zero is bracketed first, then found by
    // Newton steps that fall back on bisection.
    double const length = R.length();
    double const s0 = R.parameterAt(A.parametric() ? tA : tB);
    CrossingTrack track;
    auto g = [&](double s, double& value, double& slope) {
      CrossingVec r, gradient;
      if (!crossingAlong(law, scales, R, s, track, U, r))
        return false;
      value = crossingHugoniot(law, S, U, gradient);
      slope = gradient * r;
      return std::isfinite(value) && std::isfinite(slope);
    };
    double g0 = 0.0, slope = 0.0;
    if (!g(s0, g0, slope))
      return std::nullopt;
    double lo = s0, hi = s0, glo = g0;
    for (double d = length / 64.0; g0 != 0.0; d *= 2.0) {
      if (d > 2.0 * length)
        return std::nullopt;
      double gm = 0.0, gp = 0.0;
      if (!g(s0 - d, gm, slope) || !g(s0 + d, gp, slope))
        return std::nullopt;
      if ((gm < 0.0) != (g0 < 0.0)) {
        lo = s0 - d, glo = gm, hi = s0;
        break;
      }
      if ((gp < 0.0) != (g0 < 0.0)) {
        lo = s0, glo = g0, hi = s0 + d;
        break;
      }
    }
    double s = s0;
    bool converged = g0 == 0.0;
    for (int k = 0; k < 4 * maxIterations && !converged; ++k) {
      double value = 0.0;
      if (!g(s, value, slope))
        return std::nullopt;
      if (value == 0.0) {
        converged = true;
        break;
      }
      if ((value < 0.0) == (glo < 0.0))
        lo = s, glo = value;
      else
        hi = s;
      double next = slope != 0.0 ? s - value / slope : lo;
      if (!(next > std::min(lo, hi) && next < std::max(lo, hi)))
        next = 0.5 * (lo + hi);
      converged = std::fabs(next - s) < tolerance || std::fabs(hi - lo) < tolerance;
      s = next;
    }
    CrossingVec r;
    if (!converged || !crossingAlong(law, scales, R, s, track, U, r))
      return std::nullopt;
    return near({U, A.parametric() ? s : 0.0, A.parametric() ? 0.0 : s});
  }
  for (int k = 0; k < maxIterations; ++k) {
    CrossingVec gA, gB;
    double const HA = crossingHugoniot(law, A, U, gA), HB = crossingHugoniot(law, B, U, gB);
    double const det = gA[0] * gB[1] - gA[1] * gB[0];
    if (det == 0.0 || !std::isfinite(det) || !std::isfinite(HA) || !std::isfinite(HB))
      return std::nullopt;
    CrossingVec dU;
    dU[0] = (-HA * gB[1] + HB * gA[1]) / det;
    dU[1] = (-HB * gA[0] + HA * gB[0]) / det;
    U = U + dU;
    if (norm(dU) < tolerance)
      return near({U, 0.0, 0.0});
    if (norm(U - chordPoint) > 3 * reach)
      return std::nullopt;
  }
  return std::nullopt;
}

// The rarefaction a composite component continues (across composites
// before it, as the wave group walks back).
WaveCurve<2>::ComponentPtr crossingBaseRarefaction(WaveCurveComponent<2> const& component) {
  WaveCurve<2>::ComponentPtr pred = component.predecessor();
  for (int k = 0; k < 64 && pred && pred->waveCurveType() == WaveCurveType::Composite; ++k)
    pred = pred->predecessor();
  if (!pred || pred->waveCurveType() != WaveCurveType::Rarefaction || !pred->curvePtr() ||
      pred->curvePtr()->size() < 2)
    return nullptr;
  return pred;
}

// The piece of a component at bond i, or nothing for a kind that cannot
// be refined.
std::optional<CrossingPiece> crossingPiece(ConsLaw<2> const& law, WaveCurveComponent<2> const& component,
                                           InterpCurve<2> const& curve, std::size_t i) {
  CrossingPiece piece;
  piece.family = component.family();
  piece.bond = curve.state(i + 1) - curve.state(i);
  switch (curve.waveCurveType()) {
  case WaveCurveType::Rarefaction:
    piece.kind = CrossingKind::Rarefaction;
    piece.anchor = curve.state(i);
    return piece;
  case WaveCurveType::Shock: {
    auto const* shock = dynamic_cast<ShockInterpCurve<2> const*>(&curve);
    if (!shock)
      return std::nullopt;
    piece.kind = CrossingKind::Shock;
    piece.refState = shock->refState();
    piece.ref = crossingLawAt(law, piece.refState);
    return piece;
  }
  case WaveCurveType::Composite: {
    auto const* composite = dynamic_cast<CompositeInterpCurve<2> const*>(&curve);
    WaveCurve<2>::ComponentPtr const base = crossingBaseRarefaction(component);
    if (!composite || !base)
      return std::nullopt;
    piece.kind = CrossingKind::Composite;
    piece.sense = composite->sense();
    piece.start = curve.state(i);
    piece.chord = curve.state(i + 1) - curve.state(i);
    CrossingVec const B0 = composite->rarefactionState(i);
    CrossingVec const step = composite->rarefactionState(i + 1) - B0;
    piece.baseStep = norm(step);
    if (!(piece.baseStep > 0.0))
      return std::nullopt;
    // The base state is followed from the stored rarefaction state that
    // starts the bond of the rarefaction nearest to B0, in the direction
    // the base moves: the stored states lie on the integral curve, B0 only
    // on a chord of it.
    std::vector<CrossingVec> const& states = base->curvePtr()->points();
    std::size_t bond = 0;
    CompositeStates::nearestOnPolyline(states, B0, bond);
    piece.anchor = states[bond];
    piece.bond = states[bond + 1] - states[bond];
    if (piece.bond * step < 0.0)
      piece.bond = -1.0 * piece.bond;
    if (!(norm(piece.bond) > 0.0))
      return std::nullopt;
    piece.offset = (B0 - piece.anchor) * piece.bond / norm(piece.bond);
    return piece;
  }
  default:
    return std::nullopt;
  }
}

// The bond of a rarefaction curve whose speeds hold `speed`, and the
// parameter there; the speeds are monotone along the curve. False when the
// speed lies outside the curve's.
bool crossingBondBySpeed(InterpCurve<2> const& curve, double speed, std::size_t& index, double& parameter) {
  std::size_t const n = curve.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    double const a = curve.interpolant(InterpCurve<2>::CurveIndex{i})->speed();
    double const b = curve.interpolant(InterpCurve<2>::CurveIndex{i + 1})->speed();
    if ((a <= speed && speed <= b) || (b <= speed && speed <= a)) {
      index = i;
      parameter = a == b ? 0.0 : (speed - a) / (b - a);
      return true;
    }
  }
  return false;
}

// A run of consecutive bonds, first to last - 1, and the box that holds
// their states.
struct CrossingRun {
  std::size_t first, last;
  CrossingVec low, high;
};

std::vector<CrossingRun> crossingRuns(InterpCurve<2> const& curve) {
  std::size_t const bondsPerRun = 16;
  std::vector<CrossingRun> runs;
  std::size_t const n = curve.size();
  for (std::size_t first = 0; first + 1 < n; first += bondsPerRun) {
    CrossingRun run{first, std::min(first + bondsPerRun, n - 1), curve.state(first), curve.state(first)};
    for (std::size_t k = first + 1; k <= run.last; ++k)
      for (std::size_t c = 0; c < 2; ++c) {
        run.low[c] = std::min(run.low[c], curve.state(k)[c]);
        run.high[c] = std::max(run.high[c], curve.state(k)[c]);
      }
    runs.push_back(run);
  }
  return runs;
}

bool crossingBoxesOverlap(CrossingRun const& p, CrossingRun const& q) {
  for (std::size_t c = 0; c < 2; ++c)
    if (p.high[c] < q.low[c] || q.high[c] < p.low[c])
      return false;
  return true;
}

} // namespace

template bool intersectBondsOnCurves<2>(InterpCurve<2> const&, InterpCurve<2>::CurveIndex, InterpCurve<2> const&,
                                        InterpCurve<2>::CurveIndex, double&, double&, VecMat::FixedVector<double, 2>&);

WaveCurveIntersection<2>::WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess,
                                                DVec& result, Grid<2> const& grid, Scales<2> const& scales,
                                                Interval const& speedInterval)
    : left_(left), right_(right), guess_(guess), result_(result), grid_(grid), scales_(scales),
      speedInterval_(speedInterval),
      leftClosestPoint("Left Wave Curve", scales, left, left.actualRefState(), guess, result),
      rightClosestPoint("Right Wave Curve", scales, right, right.actualRefState(), guess, result) {}

WaveCurveIntersection<2>::WaveCurveIntersection(WaveCurve<2> const& left, WaveCurve<2> const& right, DVec& guess,
                                                DVec& result, Grid<2> const& grid, Scales<2> const& scales,
                                                Interval const& speedInterval, ConsLaw<2> const& law)
    : WaveCurveIntersection(left, right, guess, result, grid, scales, speedInterval) {
  law_ = &law;
}

void WaveCurveIntersection<2>::make() {
  found_ = false;
  crossings_.clear();
  selected_ = 0;
  refusal_.clear();
  leftClosestPoint.make();
  if (!leftClosestPoint.interpPointPtr())
    return;
  rightClosestPoint.make();
  if (!rightClosestPoint.interpPointPtr())
    return;
  // Every bond of every component of the one curve against every bond of
  // every component of the other: the two components nearest to the guess
  // need not be the ones that cross (at a tie at a reference state the
  // search may even land on a piece of a single point).
  auto const hasBonds = [](WaveCurve<2>::ComponentPtr const& c) {
    return c && c->curvePtr() && c->curvePtr()->size() >= 2;
  };
  // The bonds of each component in runs of a few, each run with the box
  // that holds it: only runs whose boxes overlap can hold a crossing, so
  // the work grows with the number of runs and the crossings, not with the
  // product of the numbers of states.
  std::vector<std::vector<CrossingRun>> leftRuns, rightRuns;
  std::vector<WaveCurve<2>::ComponentPtr> leftComponents, rightComponents;
  for (WaveCurve<2>::ComponentPtr const& L : left_.components_)
    if (hasBonds(L)) {
      leftComponents.push_back(L);
      leftRuns.push_back(crossingRuns(*L->curvePtr()));
    }
  for (WaveCurve<2>::ComponentPtr const& R : right_.components_)
    if (hasBonds(R)) {
      rightComponents.push_back(R);
      rightRuns.push_back(crossingRuns(*R->curvePtr()));
    }
  for (std::size_t l = 0; l < leftComponents.size(); ++l) {
    InterpCurve<2> const& a = *leftComponents[l]->curvePtr();
    for (std::size_t r = 0; r < rightComponents.size(); ++r) {
      InterpCurve<2> const& b = *rightComponents[r]->curvePtr();
      std::size_t const before = crossings_.size();
      for (CrossingRun const& p : leftRuns[l])
        for (CrossingRun const& q : rightRuns[r]) {
          if (!crossingBoxesOverlap(p, q))
            continue;
          for (std::size_t i = p.first; i < p.last; ++i) {
            if (!(norm(a.state(i + 1) - a.state(i)) > 0.0))
              continue;
            for (std::size_t j = q.first; j < q.last; ++j) {
              if (!(norm(b.state(j + 1) - b.state(j)) > 0.0))
                continue;
              Intersection c{i, j, 0.0, 0.0, DVec{0.0}, leftComponents[l], rightComponents[r]};
              if (intersectBondsOnCurves<2>(a, i, b, j, c.leftParameter, c.rightParameter, c.point))
                crossings_.push_back(c);
            }
          }
        }
      // Within a pair of components, in bond order (left, then right).
      std::sort(crossings_.begin() + static_cast<std::ptrdiff_t>(before), crossings_.end(),
                [](Intersection const& p, Intersection const& q) {
                  return p.leftIndex != q.leftIndex ? p.leftIndex < q.leftIndex : p.rightIndex < q.rightIndex;
                });
    }
  }
  if (crossings_.empty())
    return;
  std::stable_sort(crossings_.begin(), crossings_.end(), [this](Intersection const& p, Intersection const& q) {
    return norm(guess_ - p.point) < norm(guess_ - q.point);
  });
  // The nearest crossing that holds; when none does, the nearest one's
  // reason is reported.
  std::string nearestRefusal;
  for (std::size_t k = 0; k < crossings_.size(); ++k) {
    if (select(k))
      return;
    if (k == 0)
      nearestRefusal = refusal_;
  }
  select(0);
  ErrorLines::warning("WaveCurveIntersection<N>::make(): ", nearestRefusal,
                      crossings_.size() > 1 ? ", nor could any other crossing of the wave curves" : "", '\n');
}

bool WaveCurveIntersection<2>::select(std::size_t k) {
  found_ = false;
  refusal_.clear();
  if (k >= crossings_.size())
    return false;
  selected_ = k;
  Intersection const& c = crossings_[k];
  leftClosestPoint.reset(c.left, c.leftIndex, c.leftParameter);
  rightClosestPoint.reset(c.right, c.rightIndex, c.rightParameter);
  result_ = c.point;
  StateSlots::wrote(result_, "WaveCurveIntersection::select");
  if (law_ && !refine(c))
    return false;
  found_ = true;
  return true;
}

bool WaveCurveIntersection<2>::refine(Intersection const& crossing) {
  auto const L = leftClosestPoint.componentPtr();
  auto const R = rightClosestPoint.componentPtr();
  InterpCurve<2> const& a = *L->curvePtr();
  InterpCurve<2> const& b = *R->curvePtr();
  std::optional<CrossingPiece> const A = crossingPiece(*law_, *L, a, crossing.leftIndex);
  std::optional<CrossingPiece> const B = crossingPiece(*law_, *R, b, crossing.rightIndex);
  if (!A || !B)
    return true;
  auto refuse = [&](char const* why) {
    std::ostringstream text;
    text << "the crossing near " << crossing.point[0] << ' ' << crossing.point[1] << ' ' << why;
    refusal_ = text.str();
    return false;
  };
  std::optional<CrossingRoot> const root =
      crossingNewton(*law_, scales_, *A, *B, crossing.leftParameter, crossing.rightParameter, crossing.point);
  if (!root)
    return refuse("could not be refined onto the wave curves");
  CrossingVec const& U = root->U;
  struct Side {
    WaveCurveClosestPoint<2>& closest;
    WaveCurve<2>::ComponentPtr component;
    CrossingPiece const& piece;
    double parameter;
  };
  for (Side side : {Side{leftClosestPoint, L, *A, root->sA}, Side{rightClosestPoint, R, *B, root->sB}}) {
    // A composite state's speed is the characteristic speed of its base
    // state, which the wave group walks back to.
    CrossingVec base{0.0}, composite{0.0};
    double speed = 0.0;
    if (side.piece.kind == CrossingKind::Composite) {
      if (!crossingComposite(*law_, scales_, side.piece, side.parameter, U, composite, base, speed))
        return refuse("could not be refined onto the wave curves");
    } else {
      speed = crossingSpeed(*law_, side.piece, U);
    }
    // The refined state belongs to the same piece as the chord's: its speed
    // lies within the bond's speeds, up to the chord's own error.
    InterpCurve<2> const& curve = *side.component->curvePtr();
    std::size_t const i = side.closest.index();
    double const chordSpeed = side.closest.interpPointPtr()->speed();
    double const span = std::fabs(curve.interpolant(InterpCurve<2>::CurveIndex{i + 1})->speed() -
                                  curve.interpolant(InterpCurve<2>::CurveIndex{i})->speed());
    if (!std::isfinite(speed) || std::fabs(speed - chordSpeed) > span + 1e-3 * (1.0 + std::fabs(chordSpeed)))
      return refuse("lies on another branch of its wave curve");
    if (side.piece.parametric()) {
      // The walk back along the rarefaction (or along the composite's
      // base) starts at the bond that holds the refined state's speed.
      std::size_t index = 0;
      double parameter = 0.0;
      if (!crossingBondBySpeed(curve, speed, index, parameter))
        return refuse(side.piece.kind == CrossingKind::Rarefaction ? "lies beyond the states of its rarefaction"
                                                                   : "lies beyond the states of its composite");
      side.closest.reset(side.component, index, parameter);
    }
    if (side.piece.kind == CrossingKind::Composite)
      side.closest.interpPointPtr_ = std::make_shared<CompositePoint<2>>(U, speed, base);
    else
      side.closest.interpPointPtr_ = std::make_shared<StateSpeedPoint<2>>(U, speed);
  }
  result_ = U;
  StateSlots::wrote(result_, "WaveCurveIntersection::refine");
  return true;
}

plenar::GeomObj WaveCurveIntersection<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (found_ && !SpaceType::isStateVsSpeed(space.name()))
    scene.add(Marker<2>::intersectionMarker(scales_, result_, speedInterval_.lower())
                  .shape(space, plenar::Color::ORANGE));
  return scene;
}
