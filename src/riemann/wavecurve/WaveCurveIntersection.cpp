#include "riemann/wavecurve/WaveCurveIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <optional>
#include <sstream>
#include <vector>

#include "ErrorLines.h"
#include "Scene.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/IntersectBonds.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "plot/Marker.h"
#include "riemann/wavecurve/ShockInterpCurve.h"
#include "results/SpaceType.h"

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
struct CrossingPiece {
  bool rarefaction = false;
  Family family = Family::Unrecognized;
  CrossingVec anchor{0.0}, bond{0.0};  // rarefaction: the bond's first state and its direction
  CrossingVec refState{0.0};           // shock: U0
  CrossingLawValues ref;               // shock: the law at U0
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

// The state at arc length s along the integral curve of a rarefaction
// piece, and the unit eigenvector there (classical Runge-Kutta of order
// four, steps of at most an eighth of the bond: the error is far below the
// curves' own tolerance).
bool crossingFlow(ConsLaw<2> const& law, CrossingPiece const& piece, double s, CrossingVec& U, CrossingVec& r) {
  double const h = std::max(norm(piece.bond) / 8.0, 1e-6);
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

// The speed of a piece at a state of it: the family's characteristic speed
// on a rarefaction, the Rankine-Hugoniot speed from U0 on a shock.
double crossingSpeed(ConsLaw<2> const& law, CrossingPiece const& piece, CrossingVec const& U) {
  CrossingLawValues const v = crossingLawAt(law, U);
  if (piece.rarefaction) {
    Eigenvalue ev;
    EigenProblem<2>().find_eigenvalue(v.DF, v.DG, piece.family, ev);
    return ev.real;
  }
  CrossingVec const a = v.F - piece.ref.F, b = v.G - piece.ref.G;
  return (a * b) / (b * b);
}

// Newton's method on the crossing of two pieces, from the crossing of
// their chords (parameters sA, sB on the two bonds). The unknowns are the
// arc lengths of the rarefaction pieces, or the state itself when both are
// shocks. Gives the state, or nothing when the iteration fails or leaves
// the bonds' neighbourhood.
std::optional<CrossingVec> crossingNewton(ConsLaw<2> const& law, CrossingPiece const& A, CrossingPiece const& B,
                                          double tA, double tB, CrossingVec const& chordPoint) {
  double const reach = std::max(norm(A.bond), norm(B.bond)) + 1e-9;
  double const tolerance = 1e-13;
  int const maxIterations = 30;
  CrossingVec U = chordPoint;
  if (A.rarefaction && B.rarefaction) {
    double sA = tA * norm(A.bond), sB = tB * norm(B.bond);
    for (int k = 0; k < maxIterations; ++k) {
      CrossingVec a, ra, b, rb;
      if (!crossingFlow(law, A, sA, a, ra) || !crossingFlow(law, B, sB, b, rb))
        return std::nullopt;
      CrossingVec const R = a - b;
      // [ra, -rb] (dsA, dsB) = -R
      double const det = crossingCross(ra, -1.0 * rb);
      if (det == 0.0 || !std::isfinite(det))
        return std::nullopt;
      double const dsA = crossingCross(-1.0 * R, -1.0 * rb) / det, dsB = crossingCross(ra, -1.0 * R) / det;
      sA += dsA;
      sB += dsB;
      U = a;
      if (std::fabs(dsA) + std::fabs(dsB) < tolerance) {
        if (!crossingFlow(law, A, sA, U, ra))
          return std::nullopt;
        return norm(U - chordPoint) <= reach ? std::optional<CrossingVec>(U) : std::nullopt;
      }
      if (std::fabs(sA) > 3 * reach || std::fabs(sB) > 3 * reach)
        return std::nullopt;
    }
    return std::nullopt;
  }
  if (A.rarefaction || B.rarefaction) {
    CrossingPiece const& R = A.rarefaction ? A : B;
    CrossingPiece const& S = A.rarefaction ? B : A;
    // g(s) = H(U(s)) along the integral curve. Where the rarefaction
    // passes close to the shock's reference state (a very weak shock), g
    // turns within a short stretch: the zero is bracketed first, then
    // found by Newton steps that fall back on bisection.
    double const length = norm(R.bond);
    double const s0 = (A.rarefaction ? tA : tB) * length;
    auto g = [&](double s, double& value, double& slope) {
      CrossingVec r, gradient;
      if (!crossingFlow(law, R, s, U, r))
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
    if (!converged || !crossingFlow(law, R, s, U, r))
      return std::nullopt;
    return norm(U - chordPoint) <= reach ? std::optional<CrossingVec>(U) : std::nullopt;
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
      return norm(U - chordPoint) <= reach ? std::optional<CrossingVec>(U) : std::nullopt;
    if (norm(U - chordPoint) > 3 * reach)
      return std::nullopt;
  }
  return std::nullopt;
}

// The piece of a component at bond i, or nothing for a kind that is not
// refined (a composite).
std::optional<CrossingPiece> crossingPiece(ConsLaw<2> const& law, WaveCurveComponent<2> const& component,
                                           InterpCurve<2> const& curve, std::size_t i) {
  CrossingPiece piece;
  piece.family = component.family();
  piece.bond = curve.state(i + 1) - curve.state(i);
  switch (curve.waveCurveType()) {
  case WaveCurveType::Rarefaction:
    piece.rarefaction = true;
    piece.anchor = curve.state(i);
    return piece;
  case WaveCurveType::Shock: {
    auto const* shock = dynamic_cast<ShockInterpCurve<2> const*>(&curve);
    if (!shock)
      return std::nullopt;
    piece.refState = shock->refState();
    piece.ref = crossingLawAt(law, piece.refState);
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
  std::optional<CrossingVec> const U =
      crossingNewton(*law_, *A, *B, crossing.leftParameter, crossing.rightParameter, crossing.point);
  if (!U)
    return refuse("could not be refined onto the wave curves");
  struct Side {
    WaveCurveClosestPoint<2>& closest;
    WaveCurve<2>::ComponentPtr component;
    CrossingPiece const& piece;
  };
  for (Side side : {Side{leftClosestPoint, L, *A}, Side{rightClosestPoint, R, *B}}) {
    double const speed = crossingSpeed(*law_, side.piece, *U);
    // The refined state belongs to the same piece as the chord's: its speed
    // lies within the bond's speeds, up to the chord's own error.
    InterpCurve<2> const& curve = *side.component->curvePtr();
    std::size_t const i = side.closest.index();
    double const chordSpeed = side.closest.interpPointPtr()->speed();
    double const span = std::fabs(curve.interpolant(InterpCurve<2>::CurveIndex{i + 1})->speed() -
                                  curve.interpolant(InterpCurve<2>::CurveIndex{i})->speed());
    if (!std::isfinite(speed) || std::fabs(speed - chordSpeed) > span + 1e-3 * (1.0 + std::fabs(chordSpeed)))
      return refuse("lies on another branch of its wave curve");
    if (side.piece.rarefaction) {
      // The walk back along the rarefaction starts at the bond that holds
      // the refined state's speed.
      std::size_t index = 0;
      double parameter = 0.0;
      if (!crossingBondBySpeed(*side.component->curvePtr(), speed, index, parameter))
        return refuse("lies beyond the states of its rarefaction");
      side.closest.reset(side.component, index, parameter);
    }
    side.closest.interpPointPtr_ = std::make_shared<StateSpeedPoint<2>>(*U, speed);
  }
  result_ = *U;
  return true;
}

plenar::GeomObj WaveCurveIntersection<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (found_ && !SpaceType::isStateVsSpeed(space.name()))
    scene.add(Marker<2>::intersectionMarker(scales_, result_, speedInterval_.lower())
                  .shape(space, plenar::Color::ORANGE));
  return scene;
}
