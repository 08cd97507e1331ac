#include "loci/HugoniotClassification.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/expect.h"
#include "numerics/conslaw/EigenSigns.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"

namespace {

using VT = ViscSignsType;

bool isFastType(VT t) {
  return t == VT::Fast_RefState || t == VT::Fast_Inflection || t == VT::Fast_Shock || t == VT::Fast_Expansive;
}
bool isSlowType(VT t) {
  return t == VT::Slow_RefState || t == VT::Slow_Inflection || t == VT::Slow_Shock || t == VT::Slow_Expansive;
}
// The types whose lines end at the reference state as fast (slow) shocks of
// zero strength.
bool joinsFast(VT t) {
  return isFastType(t) || t == VT::Signs_M0MP || t == VT::Fast_Left_Sonic || t == VT::Fast_Right_Sonic ||
         t == VT::Signs_MMM0 || t == VT::Fast_Fast_Double_Sonic;
}
bool joinsSlow(VT t) {
  return isSlowType(t) || t == VT::Signs_0PPP || t == VT::Slow_Left_Sonic || t == VT::Slow_Right_Sonic ||
         t == VT::Signs_MP0P || t == VT::Slow_Slow_Double_Sonic;
}

void listPoint(std::ostream& os, std::string const& label, ClassPoint<2> const& p, Sense sense) {
  auto const& e = p.spectrum_;
  os << label << ": " << p.coords_ << ' ' << p.viscSignsType_ << ", shock speed = " << p.shockSpeed_ << '\n'
     << "eigenvalues: ";
  if (sense == Sense::Forward)
    os << e[0].real << ' ' << e[1].real << ' ' << e[2].real << ' ' << e[3].real << '\n';
  else
    os << e[2].real << ' ' << e[3].real << ' ' << e[0].real << ' ' << e[1].real << '\n';
}

}  // namespace

HugoniotClassification<2>::HugoniotClassification(ConsLaw<2> const& law, Scales<2> const& scales,
                                                  Grid<2> const& grid, DVec const& refState, Sense const& sense,
                                                  Projection const& projection)
    : law_(law), scales_(scales), grid_(grid), refState_(&refState), sense_(&sense), projection_(&projection),
      eigenvaluesExpression_(law), leftImpJet_(law), rightImpJet_(law) {}

HugoniotClassification<2>::HugoniotClassification(HugoniotClassification const& other, DVec const& refState)
    : HugoniotClassification(other) {
  refState_ = &refState;
}

HugoniotClassification<2>::HugoniotClassification(HugoniotClassification const& other, DVec const& refState,
                                                  WithoutLines)
    : Base(other, WithoutLines{}), actual_refState_(other.actual_refState_), law_(other.law_),
      scales_(other.scales_), grid_(other.grid_), refState_(&refState), sense_(other.sense_),
      projection_(other.projection_), actualSense_(other.actualSense_), slowRefState_(other.slowRefState_),
      fastRefState_(other.fastRefState_), eigenvaluesExpression_(other.eigenvaluesExpression_),
      refLeft_(other.refLeft_), complexRefState_(other.complexRefState_), leftImpJet_(other.leftImpJet_),
      rightImpJet_(other.rightImpJet_),
      refEigenpairs_(other.refEigenpairs_), isRefStateHyperbolic_(other.isRefStateHyperbolic_) {}

void HugoniotClassification<2>::insert(std::ostream& os) const {
  os << search_string() << '\n';
  Base::insert(os);
}

std::string const& HugoniotClassification<2>::search_string() const {
  static std::string const s = "Hugoniot Classification";
  return s;
}

void HugoniotClassification<2>::extract(std::istream& is) {
  is >> expect(search_string() + "\n");
  if (!is) {
    plCurve_.clear();
    return;
  }
  Base::extract(is);
}

ClassPoint<2> HugoniotClassification<2>::makePoint(DVec const& U, double s, Evs const& A, Evs const& B) const {
  char signs[4];
  writeEigenSigns(A, B, actualSense_, signs);
  std::string_view const v(signs, 4);
  ClassPoint<2> p(U, s, v);
  p.spectrum_ = {A[0], A[1], B[0], B[1]};
  bool const isRef = (v == "0+0+" || v == "-0-0") &&
                     Scales<2>::cancel(U, actual_refState_, scales_.weakShockReltol_, scales_.weakShockAbstol_);
  p.viscSignsType_ = viscSignsToViscSignsType(v, isRef);
  return p;
}

// The point of the locus at U: the shock from the reference state to U.
ClassPoint<2> HugoniotClassification<2>::makePoint(DVec const& U) const {
  Evs evs0, evs1;
  double s = 0.0;
  eigenvaluesExpression_.get(refLeft_, U, evs0, evs1, s);
  return makePoint(U, s, evs0, evs1);
}

void HugoniotClassification<2>::setupRefState() {
  DVec G, F;
  ConsLaw<2>::DMat DG, DF, B;
  ConsLaw<2>::Hessians D2G, D2F, DB;
  law_.evaluate(G, DG, D2G, F, DF, D2F, actual_refState_, 1);
  law_.evaluate(B, DB, actual_refState_, 1);
  std::vector<Eigenpair<2>> pairs;
  EigenProblem<2>().find_eigenpairs(DF, DG, pairs);
  refEigenpairs_ = {pairs[0], pairs[1]};
  isRefStateHyperbolic_ = refEigenpairs_[0].eigenvalue.imag == 0;
  if (isRefStateHyperbolic_) {
    double const l1 = refEigenpairs_[0].eigenvalue.real, l2 = refEigenpairs_[1].eigenvalue.real;
    Evs const slow{Eigenvalue{0.0, 0.0}, Eigenvalue{l2 - l1, 0.0}};
    Evs const fast{Eigenvalue{l1 - l2, 0.0}, Eigenvalue{0.0, 0.0}};
    slowRefState_ = makePoint(actual_refState_, l1, slow, slow);
    fastRefState_ = makePoint(actual_refState_, l2, fast, fast);
    if (Debug::debugging(LociChannels::hugoniotClassification)) {
      listPoint(std::cerr, "slowRefState_", slowRefState_, actualSense_);
      listPoint(std::cerr, "fastRefState_", fastRefState_, actualSense_);
    }
  } else {
    Evs const evs{refEigenpairs_[0].eigenvalue, refEigenpairs_[1].eigenvalue};
    complexRefState_ = makePoint(actual_refState_, refEigenpairs_[0].eigenvalue.real, evs, evs);
  }
}

void HugoniotClassification<2>::makeClassification(std::list<std::list<ConsPoint<2>>> const& polylines) {
  actual_refState_ = *refState_;
  actualSense_ = *sense_;
  changePointList_.clear();
  // The points of the previous locus hand their list nodes on to this one:
  // a locus of a thousand points would otherwise free and allocate a node
  // per point at every make. What this locus does not take goes at the end.
  Line spare;
  for (Line& line : plCurve_) spare.splice(spare.end(), line);
  plCurve_.clear();
  auto append = [&spare](Line& line, ClassPoint<2>&& p) {
    if (spare.empty()) {
      line.push_back(std::move(p));
      return;
    }
    spare.front() = std::move(p);
    line.splice(line.end(), spare, spare.begin());
  };
  setupRefState();
  if (isRefStateHyperbolic_) {
    changePointList_.push_back(slowRefState_);
    changePointList_.push_back(fastRefState_);
  } else {
    changePointList_.push_back(complexRefState_);
  }
  eigenvaluesExpression_.setUp(law_.viscosityMatrixType());
  refLeft_ = eigenvaluesExpression_.evaluate(actual_refState_);
  bool const debug = Debug::debugging(LociChannels::hugoniotClassification);

  for (auto const& comp : polylines) {
    if (comp.empty()) continue;
    if (debug)
      std::cerr << "\n---------------------------------\n"
                << "HugoniotClassification<2>::make():\n"
                << "at top of loop over components\n";
    auto it = comp.begin();
    Line cur;
    append(cur, makePoint(it->coords_));
    if (debug) listPoint(std::cerr, "first point in PLComp", cur.front(), actualSense_);
    for (++it; it != comp.end(); ++it) {
      ClassPoint<2> p = makePoint(it->coords_);
      // cur's last point: its node stays with the line when the line
      // moves to plCurve_ below.
      ClassPoint<2> const& q = cur.back();
      if (p.viscSignsType_ == q.viscSignsType_) {
        if (passesAcrossRefState(q.coords_, p.coords_)) {
          // The locus runs through U0 between two states of one type (on
          // an inflection locus of the family a shock lies on either
          // side): the line ends there and the next one starts there, so
          // that both halves are joined to U0 through states of the locus
          // rather than by a chord that misses it.
          DVec const& far = norm(q.coords_ - actual_refState_) > norm(p.coords_ - actual_refState_) ? q.coords_
                                                                                                   : p.coords_;
          ClassPoint<2> const ref = refStateOfType(far, q.viscSignsType_);
          cur.push_back(ref);
          closeLine(cur);
          cur = Line{ref};
        }
        append(cur, std::move(p));
        continue;
      }
      if (debug) {
        std::cerr << "change of type encountered\n";
        listPoint(std::cerr, "prevPoint", q, actualSense_);
        listPoint(std::cerr, "currPoint", p, actualSense_);
      }
      Line const B = changePointsBetween(q, p, true);
      cur.push_back(closestChangePoint(q.coords_, q.viscSignsType_));
      closeLine(cur);
      if (Debug::debugging(LociChannels::hugoniotClassificationVerbose))
        ::print(std::cerr, "plCurve_.back()", actual_refState_, actualSense_, plCurve_.back());
      cur = Line{closestChangePoint(p.coords_, p.viscSignsType_), p};
      if (B.size() >= 2)
        for (auto b = B.begin(), n = std::next(b); n != B.end(); ++b, ++n) plCurve_.push_back(Line{*b, *n});
    }
    if (debug) std::cerr << "finished loop over points\n";
    closeLine(cur);
  }
  makeChangePointTable();
  if (debug) {
    std::cerr << "\nHugoniotClassification<2>::make(): Change points: "
              << "changePointList_.size() = " << changePointList_.size() << '\n';
    for (auto const& cp : changePointList_) listPoint(std::cerr, "change point", cp, actualSense_);
    std::cerr << "HugoniotClassification<2>::makeClassification(): Table:\n"
              << "plCurve_.size() = " << plCurve_.size() << '\n';
    for (auto const& comp : plCurve_)
      std::cerr << "table.frontChangePoint(comp).viscSignsType() = " << table_.frontChangePoint(comp).viscSignsType_
                << "\ntable.backChangePoint(comp).viscSignsType() = " << table_.backChangePoint(comp).viscSignsType_
                << '\n';
  }
}

bool HugoniotClassification<2>::connectToRefState(DVec const& U) const {
  DVec const& U0 = *refState_;
  for (std::size_t i = 0; i < 2; ++i)
    if (std::abs(U[i] - U0[i]) > 2.02 * std::abs(scales_.cellSize_[i])) return false;
  return true;
}

bool HugoniotClassification<2>::crossRefState(Line& B) const {
  if (!isRefStateHyperbolic_ || B.size() < 2) return false;
  DVec const& U0 = *refState_;
  auto const q = B.begin();
  auto const p = std::next(q);
  for (std::size_t i = 0; i < 2; ++i)
    if (std::abs(q->coords_[i] - U0[i]) > scales_.cellSize_[i] || std::abs(p->coords_[i] - U0[i]) > scales_.cellSize_[i])
      return false;
  DVec const& far = norm(q->coords_ - U0) > norm(p->coords_ - U0) ? q->coords_ : p->coords_;
  B.insert(p, determineRefState(far));
  return true;
}

bool HugoniotClassification<2>::passesAcrossRefState(DVec const& q, DVec const& p) const {
  if (!isRefStateHyperbolic_) return false;
  DVec const a = q - actual_refState_, b = p - actual_refState_;
  for (std::size_t i = 0; i < 2; ++i)
    if (std::abs(a[i]) > scales_.cellSize_[i] || std::abs(b[i]) > scales_.cellSize_[i]) return false;
  // U0 sees the chord under an obtuse angle: it lies between the two
  // states, within half the chord's length of it.
  return a * b < 0.0;
}

HugoniotClassification<2>::Line HugoniotClassification<2>::changePointsBetween(ClassPoint<2> const& q,
                                                                               ClassPoint<2> const& p,
                                                                               bool mayCross) {
  Line B{q, p};
  if (!mayCross || !crossRefState(B)) breakIntoSingleSignedLines(B, B.begin(), 0);
  trimSingleSignedLines(B);
  return B;
}

void HugoniotClassification<2>::closeLine(Line& line) {
  // A line that passes through the reference state (split there, so that
  // it ends at it) needs no join; any other line that stops short of it is
  // joined. Near an inflection state of a family the contour can pass
  // through the reference state along one half of a branch only and leave
  // the other half a line of its own, ending a fraction of a cell away.
  DVec const& U0 = actual_refState_;
  bool const reaches = std::any_of(line.begin(), line.end(), [&U0](ClassPoint<2> const& p) {
    return p.coords_[0] == U0[0] && p.coords_[1] == U0[1];
  });
  if (!reaches) addRefStateIfNecessary(line);
  std::vector<Iter> changes;
  fillNearRefState(line, changes);
  // A join passes a change of type: the line is split there as between
  // any two states of different types, its pieces ending at the change
  // points.
  for (Iter const p : changes) {
    Iter const q = std::prev(p);
    Line const B = changePointsBetween(*q, *p, false);
    Line piece;
    piece.splice(piece.end(), line, line.begin(), p);
    piece.push_back(closestChangePoint(q->coords_, q->viscSignsType_));
    line.push_front(closestChangePoint(p->coords_, p->viscSignsType_));
    plCurve_.push_back(std::move(piece));
    if (B.size() >= 2)
      for (auto b = B.begin(), n = std::next(b); n != B.end(); ++b, ++n) plCurve_.push_back(Line{*b, *n});
  }
  plCurve_.push_back(std::move(line));
}

ClassPoint<2> HugoniotClassification<2>::refStateOfType(DVec const& U, ViscSignsType type) const {
  if (isFastType(type)) return fastRefState_;
  if (isSlowType(type)) return slowRefState_;
  return determineRefState(U);
}

ClassPoint<2> HugoniotClassification<2>::determineRefState(DVec const& U) const {
  if (!isRefStateHyperbolic_) return complexRefState_;
  DVec const d = U - *refState_;
  double const d1 = std::abs(refEigenpairs_[0].rightReal * d);
  double const d2 = std::abs(refEigenpairs_[1].rightReal * d);
  return d1 >= d2 ? slowRefState_ : fastRefState_;
}

void HugoniotClassification<2>::breakIntoSingleSignedLines(Line& B, Iter A, std::size_t first) {
  Iter const C = std::next(A);
  if (auto found = newton(A->coords_, C->coords_, first)) {
    ShockWave<2> const& W = found->first;
    bool const fwd = actualSense_ == Sense::Forward;
    ClassPoint<2> const X = makePoint(W.oppState_, W.shockSpeed_, fwd ? W.leftEvs_ : W.rightEvs_,
                                      fwd ? W.rightEvs_ : W.leftEvs_);
    if (Debug::debugging(LociChannels::hugoniotClassification))
      std::cerr << "HugoniotClassification<2>::" << "breakIntoSingleSignedLines(): change point found\n"
                << "uA = " << A->coords_ << "\nuC = " << C->coords_ << "\nuB = " << X.coords_ << '\n';
    changePointList_.push_back(X);
    Iter const Xit = B.insert(C, X);
    breakIntoSingleSignedLines(B, A, found->second + 1);
    breakIntoSingleSignedLines(B, Xit, found->second + 1);
  } else if (first == 0) {
    ErrorLines::write(ErrorLines::text("HugoniotClassification<2>::breakIntoSingleSignedLines(): ",
                                       ErrorLines::WARNING_MARKER, "change point was not found\n"));
    DVec const M = 0.5 * (A->coords_ + C->coords_);
    ClassPoint<2> const X = getChangePoint(A->coords_, M, C->coords_);
    changePointList_.push_back(X);
    B.insert(C, X);
  }
}

std::optional<std::pair<ShockWave<2>, std::size_t>> HugoniotClassification<2>::newton(DVec const& uA, DVec const& uB,
                                                                                     std::size_t first) const {
  bool const debug = Debug::debugging(LociChannels::changePoint);
  auto const change = detectSignChange(uA, uB, first);
  if (!change) {
    if (debug) std::cerr << "HugoniotClassification::newton(): " << "there are no more sign changes\n";
    return std::nullopt;
  }
  if (debug) std::cerr << "HugoniotClassification::newton(): " << "guess = " << change->guess << '\n';
  DVec const& U0 = *refState_;
  ShockWave<2> W;
  bool accepted = false;
  if (!change->doNotRefine && isRefStateHyperbolic_) {
    W.set(law_, scales_, U0, change->family, actualSense_, change->guess, change->sonicAtRef);
    accepted = scales_.weightedNorm(W.oppState_ - change->guess) <= scales_.weightedNorm(uA - uB);
  }
  if (!accepted) {
    W = ShockWave<2>();
    W.refState_ = U0;
    W.oppState_ = change->guess;
    W.sense_ = actualSense_;
    W.set_from_ref_opp_sense(law_, scales_, change->family);
  }
  return std::make_pair(W, change->index);
}

std::optional<HugoniotClassification<2>::SignChange> HugoniotClassification<2>::detectSignChange(
    DVec const& uA, DVec const& uB, std::size_t first) const {
  DVec const& U0 = *refState_;
  Evs a0, a1, b0, b1;
  double sa = 0, sb = 0;
  eigenvaluesExpression_.get(U0, a0, uA, a1, sa);
  eigenvaluesExpression_.get(U0, b0, uB, b1, sb);
  // Always reference state first, whatever the sense.
  std::string const sigA = eigenSigns(a0, a1);
  std::string const sigB = eigenSigns(b0, b1);
  SignChange sc;
  double t = 0.0;
  bool found = false;
  auto examine = [&](std::size_t pos) {
    Evs const& ea = pos == 0 ? a0 : a1;
    Evs const& eb = pos == 0 ? b0 : b1;
    bool const dotA = sigA[pos + 1] == '.', dotB = sigB[pos + 1] == '.';
    if (dotA != dotB) {
      // A complex pair arises or vanishes between the two points.
      if (pos < first) return;
      sc.index = pos + 1;
      sc.type = ChangeType::BogdanovTakens;
      t = 0.5;
      sc.doNotRefine = true;
      found = true;
      return;
    }
    for (std::size_t k = pos; k <= pos + 1; ++k) {
      if (k < first) continue;
      if ((sigA[k] == '+' && sigB[k] == '-') || (sigA[k] == '-' && sigB[k] == '+')) {
        sc.index = k;
        sc.type = (dotA && dotB) ? ChangeType::Hopf : ChangeType::Sonic;
        double const a = ea[k - pos].real, b = eb[k - pos].real;
        double const diff = std::abs(a - b);
        t = (diff < scales_.speedScale_ * scales_.zeroSpeedReltol_ && diff < scales_.zeroSpeedAbstol_) ? 0.5
                                                                                                          : a / (a - b);
        found = true;
        return;
      }
    }
  };
  // The reference state's block only while its indices may still change.
  if (first <= 1) examine(0);
  if (!found) examine(2);
  if (Debug::debugging(LociChannels::changePoint))
    std::cerr << "HugoniotClassification::detectSignChange(): uA = " << uA << ", uB = " << uB << ", signs "
              << sigA << ' ' << sigB << ", found = " << found << ", index = " << sc.index << ", t = " << t << '\n';
  if (!found) return std::nullopt;
  sc.family = (sc.index == 0 || sc.index == 2) ? Family::Slow : Family::Fast;
  sc.sonicAtRef = sc.index <= 1;
  sc.guess = uA + t * (uB - uA);
  return sc;
}

ClassPoint<2> HugoniotClassification<2>::getChangePoint(DVec const& uA, DVec const& uM, DVec const& uB) const {
  std::string const sA = makePoint(uA).signs_;
  std::string const sB = makePoint(uB).signs_;
  std::string merged = sA;
  for (std::size_t i = 0; i < merged.size() && i < sB.size(); ++i)
    if (sA[i] != sB[i]) merged[i] = '0';
  bool const isRef = (merged == "0+0+" || merged == "-0-0") &&
                     Scales<2>::cancel(uM, actual_refState_, scales_.weakShockReltol_, scales_.weakShockAbstol_);
  ClassPoint<2> p = makePoint(uM);
  p.viscSignsType_ = viscSignsToViscSignsType(merged, isRef);
  if (Debug::debugging(LociChannels::hugoniotClassification)) listPoint(std::cerr, "inserted point", p, actualSense_);
  return p;
}

void HugoniotClassification<2>::trimSingleSignedLines(Line& L) const {
  bool const debug = Debug::debugging(LociChannels::hugoniotClassification);
  if (debug) {
    std::cerr << "HugoniotClassification<2>::trimSingleSignedLines(): " << "before\n";
    for (auto const& p : L) std::cerr << p << '\n';
  }
  if (L.size() > 3) {
    // Interior points closer than a hundredth of a cell to their successor
    // would give lines of no length.
    auto it = std::next(L.begin());
    auto const lastInterior = std::prev(L.end());
    while (it != lastInterior && std::next(it) != lastInterior) {
      auto const n = std::next(it);
      bool const close = std::abs(it->coords_[0] - n->coords_[0]) <= 0.01 * scales_.cellSize_[0] &&
                         std::abs(it->coords_[1] - n->coords_[1]) <= 0.01 * scales_.cellSize_[1];
      if (close)
        it = L.erase(it);
      else
        ++it;
    }
  }
  if (!L.empty()) L.pop_back();
  if (!L.empty()) L.pop_front();
  if (debug) {
    std::cerr << "HugoniotClassification<2>::trimSingleSignedLines(): " << "after\n";
    for (auto const& p : L) std::cerr << p << '\n';
  }
}

ClassPoint<2> HugoniotClassification<2>::closestChangePoint(DVec const& U, ViscSignsType type) const {
  if (changePointList_.empty()) {
    ErrorLines::warning("HugoniotClassification<N>::closestChangePoint(): Classif::changePointList() is empty\n");
    return slowRefState_;
  }
  auto best = changePointList_.begin();
  double bestDist = norm(best->coords_ - U);
  for (auto it = std::next(changePointList_.begin()); it != changePointList_.end(); ++it) {
    double const d = norm(it->coords_ - U);
    if (d < bestDist) best = it, bestDist = d;
  }
  if (!Scales<2>::cancel(best->coords_, *refState_, scales_.weakShockReltol_, scales_.weakShockAbstol_)) return *best;
  return refStateOfType(U, type);
}

void HugoniotClassification<2>::addRefStateIfNecessary(Line& cur) const {
  if (cur.empty()) return;
  bool const debug = Debug::debugging(LociChannels::hugoniotClassification);
  if (debug) std::cerr << "Entering HugoniotClassification<2>::addRefStateIfNecessary():\n";
  DVec const& U0 = *refState_;
  if (connectToRefState(cur.front().coords_)) {
    ClassPoint<2>& f = cur.front();
    ShockWave<2> const W(law_, scales_, U0, f.shockSpeed_, actualSense_, f.coords_);
    f.coords_ = W.oppState_;
    if (cur.size() >= 2) f.viscSignsType_ = std::next(cur.begin())->viscSignsType_;
    VT const t = f.viscSignsType_;
    if (joinsFast(t)) {
      cur.push_front(fastRefState_);
      if (debug) std::cerr << "push_front(fastRefState_)\n";
    } else if (joinsSlow(t)) {
      cur.push_front(slowRefState_);
      if (debug) std::cerr << "push_front(slowRefState_)\n";
    }
  }
  if (connectToRefState(cur.back().coords_)) {
    ClassPoint<2>& b = cur.back();
    ShockWave<2> const W(law_, scales_, U0, b.shockSpeed_, actualSense_, b.coords_);
    b.coords_ = W.oppState_;
    b.viscSignsType_ = W.viscSignsType_;
    VT const t = b.viscSignsType_;
    if (joinsFast(t)) {
      cur.push_back(fastRefState_);
      if (debug) std::cerr << "push_back(fastRefState_)\n";
    } else if (joinsSlow(t)) {
      cur.push_back(slowRefState_);
      if (debug) std::cerr << "push_back(slowRefState_)\n";
    }
  }
  if (debug) std::cerr << "Leaving HugoniotClassification<2>::addRefStateIfNecessary()\n";
}

namespace {

// The jump residual, relative to the flux jump, of a shock read off
// halfway between two states of a filled chord below which the chord stands
// for the locus, and the bisections allowed. A quarter of 1e-4 (the
// tolerance of the shocks of a solution): next to the reference-state end
// of a chord from U0 the flux jump shrinks with the strength faster than
// the miss, which there reaches twice its share halfway.
constexpr double joinResidual = 2.5e-5;
constexpr int joinDepth = 30;
// The residual is made of fluxes and accumulations of order one whose
// differences next to U0 can fall to a few units of their last place (on
// an edge of the domain, where a phase is immobile, the flux jump is a
// millionth of the jump of the state): a residual within joinRounding
// units of the last place of its terms is rounding, which no bisection
// lessens, and is accepted.
constexpr double joinRounding = 64.0;
// A piece shorter than joinShortest of the distance of its nearer end from
// U0 is not bisected. Where the locus is smooth on the scale of that
// distance, a piece meets joinResidual once it is about a fiftieth of it
// (the miss shrinks as the square of the ratio); one that misses at a
// 256th sees a locus that changes on a smaller scale (branches that nearly
// cross, an end state off the locus by the contour's accuracy), and stays a
// chord between its states. At the depth k the pieces bisected lie within
// 2^-k L / joinShortest of U0 (L the chord's length), so a chord gains at
// most joinDepth (2 / joinShortest + 2) states, and a chord clear of U0 by
// delta about (2 / joinShortest) ln(L / delta) where every piece misses.
constexpr double joinShortest = 1.0 / 256.0;
// The last Newton step of a state of the locus, relative to its distance
// from the reference state.
constexpr double locusStepTolerance = 1e-10;

// The reference state where a line was joined to it.
bool isJoinedRefState(ClassPoint<2> const& p, VecMat::FixedVector<double, 2> const& U0) {
  return (p.viscSignsType_ == ViscSignsType::Slow_RefState || p.viscSignsType_ == ViscSignsType::Fast_RefState) &&
         p.coords_[0] == U0[0] && p.coords_[1] == U0[1];
}

struct JoinPoint {
  double t, s, sigma;
  ClassPoint<2> point;
};

}  // namespace

// The contour of the locus does not reach the reference state, where its
// function vanishes to second order: a line that ends within a couple of
// cells of it is joined to it by a straight segment, whose states are not on
// the curved locus; and where the locus runs through the reference state,
// the states next to it on either side may lie far apart compared with
// their distance from it. A state read off such a chord is a weak shock
// whose jump condition fails by a share of its size that grows as the
// chord's length over its distance from the reference state. Every chord
// longer than half its distance from the reference state (the joins among
// them) is filled with states of the locus, by bisection until the shock
// read off halfway between two neighbours, state and speed interpolated,
// satisfies its jump condition to joinResidual of its flux jump, to
// rounding, or until the pieces are too short next to their distance from
// it for bisection to mend what misses (joinShortest): the fill of a chord
// is bounded whatever the locus does. The states are kept whatever their
// type; where it changes along a filled chord, the line is split
// (closeLine).
void HugoniotClassification<2>::fillNearRefState(Line& line, std::vector<Iter>& changes) const {
  if (!isRefStateHyperbolic_ || line.size() < 2) return;
  DVec const U0 = actual_refState_;
  auto isRef = [&U0](ClassPoint<2> const& p) { return isJoinedRefState(p, U0); };
  // The state next to a join is a state inside the line, classified as the
  // states of the join will be (addRefStateIfNecessary gave it the type of
  // its neighbour, or that of the weak shock found from it).
  if (line.size() > 2) {
    if (isRef(line.front())) {
      ClassPoint<2>& E = *std::next(line.begin());
      if (!isRef(E)) E.viscSignsType_ = makePoint(E.coords_).viscSignsType_;
    }
    if (isRef(line.back())) {
      ClassPoint<2>& E = *std::prev(line.end(), 2);
      if (!isRef(E)) E.viscSignsType_ = makePoint(E.coords_).viscSignsType_;
    }
  }
  DVec G0, F0;
  accumulationAndFlux(law_, U0, G0, F0);
  for (Iter a = line.begin(), b = std::next(a); b != line.end(); a = b, ++b) {
    DVec const d = b->coords_ - a->coords_;
    double const length = norm(d);
    if (length == 0.0) continue;
    // The distance of U0 from the chord.
    double const t = std::clamp(((U0 - a->coords_) * d) / (length * length), 0.0, 1.0);
    if (2.0 * length > norm(a->coords_ + t * d - U0)) fillChord(line, a, b, G0, F0, changes);
  }
}

void HugoniotClassification<2>::fillChord(Line& line, Iter a, Iter b, DVec const& G0, DVec const& F0,
                                          std::vector<Iter>& changes) const {
  DVec const U0 = actual_refState_;
  // Whether the shock read off halfway between two states, state and speed
  // interpolated, misses its jump condition.
  auto misses = [&](ClassPoint<2> const& l, ClassPoint<2> const& r) {
    DVec const middle = 0.5 * (l.coords_ + r.coords_);
    double const speed = 0.5 * (l.shockSpeed_ + r.shockSpeed_);
    DVec G, F;
    accumulationAndFlux(law_, middle, G, F);
    double const rounding = joinRounding * std::numeric_limits<double>::epsilon() *
                            (norm(F) + norm(F0) + std::abs(speed) * (norm(G) + norm(G0)));
    return !(norm((F - F0) - speed * (G - G0)) <= joinResidual * norm(F - F0) + rounding);
  };
  // A chord that passes needs no list of states.
  if (!misses(*a, *b)) return;
  DVec const A = a->coords_;
  DVec const d = b->coords_ - A;
  // The states of the chord, ordered from a (t = 0) to b (t = 1).
  std::list<JoinPoint> points{{0.0, 0.0, a->shockSpeed_, *a}, {1.0, 0.0, b->shockSpeed_, *b}};
  // Bisects the piece from l to its successor, which misses.
  auto split = [&](auto&& self, std::list<JoinPoint>::iterator l, int depth) -> void {
    auto const r = std::next(l);
    double const nearer = std::min(norm(l->point.coords_ - U0), norm(r->point.coords_ - U0));
    if (norm(r->point.coords_ - l->point.coords_) < joinShortest * nearer) return;
    double t = 0.5 * (l->t + r->t), s = 0.5 * (l->s + r->s), sigma = 0.5 * (l->sigma + r->sigma);
    std::optional<ClassPoint<2>> const found = locusAbove(A, d, t, s, sigma, G0, F0);
    if (!found) return;
    auto const m = points.insert(r, JoinPoint{t, s, sigma, *found});
    for (auto const piece : {l, m})
      if (depth + 1 < joinDepth && misses(piece->point, std::next(piece)->point)) self(self, piece, depth + 1);
  };
  split(split, points.begin(), 0);
  if (points.size() == 2) return;
  points.pop_front();
  points.pop_back();
  Iter const first = line.insert(b, points.front().point);
  for (auto j = std::next(points.begin()); j != points.end(); ++j) line.insert(b, j->point);
  // The types along the chord, from its first state that is not an end of
  // the line (the ends are change points or the reference state) to its
  // last.
  Iter from = a == line.begin() ? first : a;
  Iter const to = b == std::prev(line.end()) ? std::prev(b) : b;
  for (Iter p = std::next(from); p != std::next(to); from = p, ++p)
    if (p->viscSignsType_ != from->viscSignsType_) changes.push_back(p);
}

std::optional<ClassPoint<2>> HugoniotClassification<2>::locusAbove(DVec const& A, DVec const& d, double t, double& s,
                                                                    double& sigma, DVec const& G0,
                                                                    DVec const& F0) const {
  // U = A + t d + s n with n normal to d and as long; the unknowns s and
  // sigma solve F(U) - F(U0) = sigma (G(U) - G(U0)). Inside a join (A the
  // reference state, t > 0) the reference state itself is no solution.
  DVec const U0 = actual_refState_;
  DVec n;
  n[0] = -d[1];
  n[1] = d[0];
  DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  for (int k = 0; k < 40; ++k) {
    DVec const U = A + t * d + s * n;
    law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
    DVec const H = (F - F0) - sigma * (G - G0);
    DVec const Hs = DF * n - sigma * (DG * n);
    DVec const Hsigma = -1.0 * (G - G0);
    double const det = Hs[0] * Hsigma[1] - Hs[1] * Hsigma[0];
    if (!(std::abs(det) > 0.0) || !std::isfinite(det)) return std::nullopt;
    double const ds = (H[0] * Hsigma[1] - H[1] * Hsigma[0]) / det;
    double const dsigma = (Hs[0] * H[1] - Hs[1] * H[0]) / det;
    s -= ds;
    sigma -= dsigma;
    if (!std::isfinite(s) || !std::isfinite(sigma) || std::abs(s) > 1.0) return std::nullopt;
    // Newton's steps shrink quadratically: once a step moves the state by
    // less than locusStepTolerance of its distance from U0 (and the speed
    // alike), what remains is rounding. (A fixed share of the chord's
    // length would fall below the rounding of short chords near U0.)
    DVec const V = A + t * d + s * n;
    if (std::abs(ds) * norm(n) <= locusStepTolerance * norm(V - U0) &&
        std::abs(dsigma) <= locusStepTolerance * (1.0 + std::abs(sigma)))
      return makePoint(V);
  }
  return std::nullopt;
}

void to_json(nlohmann::json& j, HugoniotClassification<2> const& c) {
  j = nlohmann::json::object();
  j["actual_refState_"] = c.actual_refState_;
  nlohmann::json base;
  to_json(base, static_cast<HugoniotClassification<2>::Base const&>(c));
  j["classif_"] = std::move(base);
}

void from_json(nlohmann::json const& j, HugoniotClassification<2>& c) {
  auto const refState = j.at("actual_refState_").get<VecMat::FixedVector<double, 2>>();
  from_json(j.at("classif_"), static_cast<HugoniotClassification<2>::Base&>(c));
  c.actual_refState_ = refState;
}
