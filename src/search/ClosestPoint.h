#pragma once
// The point of a computed curve nearest to a guess state.
//
// The curve is a list of polylines of typed points P (or one polyline, or
// the list that a calculation-mode selector chooses at every make); an
// Interpolatable gives the state of a point in the state plane and builds
// the typed point at a parameter of a segment. make() walks the segments in
// curve order and keeps the nearest candidate, of equally near ones the
// first met; it writes the found state into the caller's output point and
// leaves the interpolated typed point as the single point of the solution
// list. store() makes the found state the current state and, with keep,
// records the search in the stored-result table and the JSON table under
// the line that finds the point again: name + " Closest Point at point: "
// and the found state.
//
// Distances are plain Euclidean norms in the state plane. A segment from X0
// to X1 offers the foot of the perpendicular from the guess when it falls
// strictly inside, or X0 when it falls before it; the end of a polyline is
// offered by the test of its last segment (parameter clamped to [0, 1]).
// So a vertex other than a polyline's end wins with parameter 0 as the
// first point of the segment that starts there, and the end with parameter
// 1. Polylines of fewer than two points are not walked: a one-point first
// polyline is still the initial candidate, later ones never count.
//
// An empty curve warns "curve is empty", copies the guess into the output
// point and leaves the search unfound. A list whose first polyline is empty
// starts from no candidate (the largest finite distance); when no segment
// of a later polyline wins, the search warns "no solution found" and leaves
// the output point as it was. Neither throws.
//
// The references (guess, output point, curve, interpolatable) are not
// owned and must outlive the search and its copies; a copy keeps the
// outcome and refers to the same objects. GUI thread only.
#include <cstddef>
#include <iostream>
#include <iterator>
#include <limits>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Scales.h"
#include "plot/MarkerSet.h"
#include "results/Table.h"
#include "riemann/contour/Search.h"
#include "search/Interpolatable.h"
#include "search/SearchChannels.h"

// Writes "WARNING: no closest point was found", followed by the reason when
// the curve is empty, on standard error (with a newline) and in the info
// line: the message of the closest points that show markers.
void reportNoClosestPoint(bool curveIsEmpty, std::string const& reason);

// The marker type of the closest-point marker sets (the shock-point and
// inflection sets keep a reference to it).
inline constexpr MarkerSet<2>::MarkerType closestPointMarkerType = MarkerSet<2>::ClosestPointMarker;

// The length below which the last segment of a curve counts as a point: the
// search then measures the distance to its start.
inline constexpr double closestPointShortestLastSegment = 1e-6;

template <class P, std::size_t N, class R>
class ClosestPoint : public Search<P, R> {
public:
  using Base = Search<P, R>;
  using typename Base::Iterator;
  using typename Base::Polyline;
  using typename Base::Polylines;
  using DVec = VecMat::FixedVector<double, 2>;

  ClosestPoint(std::string name, Interpolatable<P, N> const& interpolatable,
               CalcModeSelector<Polylines> const& selector, Scales<2> const& scales, DVec const& guess,
               DVec& outPoint)
      : Base(selector), interpolatable_(interpolatable), scales_(scales), guess_(guess), outPoint_(outPoint),
        name_(std::move(name)) {}
  ClosestPoint(std::string name, Interpolatable<P, N> const& interpolatable, Polylines const& polylines,
               Scales<2> const& scales, DVec const& guess, DVec& outPoint)
      : Base(polylines), interpolatable_(interpolatable), scales_(scales), guess_(guess), outPoint_(outPoint),
        name_(std::move(name)) {}
  ClosestPoint(std::string name, Interpolatable<P, N> const& interpolatable, Polyline const& polyline,
               Scales<2> const& scales, DVec const& guess, DVec& outPoint)
      : Base(polyline), interpolatable_(interpolatable), scales_(scales), guess_(guess), outPoint_(outPoint),
        name_(std::move(name)) {}
  ClosestPoint(ClosestPoint const&) = default;
  ~ClosestPoint() override = default;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override { return name_; }

  bool condition(Iterator begin, Iterator end, Iterator cur, P const& Xprev, P const& Xcur, P const& Xnext,
                 P& out) override;
  bool condition_last(Iterator begin, Iterator end, Iterator cur, P const& Xprev, P const& Xlast,
                      P& out) override;

  // The interpolated point found by the last make (a default P when nothing
  // was found, or before the first make).
  P solInterpolatedPoint() const {
    if (this->solutions_.empty() || this->solutions_.front().empty()) return P{};
    return this->solutions_.front().front();
  }
  // The output point, which holds the found state after a successful make.
  DVec const& closestPoint() const { return outPoint_; }
  DVec const& guess() const { return guess_; }
  // Whether the point at it is the last of the found polyline.
  bool isLast(Iterator it) const { return it != solEnd_ && std::next(it) == solEnd_; }

  Interpolatable<P, N> const& interpolatable_;
  Scales<2> const& scales_;
  DVec const& guess_;
  DVec& outPoint_;
  std::string name_;
  bool found_ = false;
  Iterator solBegin_{};
  Iterator solEnd_{};
  Iterator solIterator{};
  double solParameter_ = 0.0;
  double minDistance_ = std::numeric_limits<double>::max();
  DVec actual_solutionPoint_{0.0};

protected:
  // The name of P that the warnings print.
  static std::string typeName() { return typeid(P).name(); }
  void record(Iterator begin, Iterator end, Iterator it, double t, double distance) {
    solParameter_ = t;
    minDistance_ = distance;
    solBegin_ = begin;
    solEnd_ = end;
    solIterator = it;
  }
  void setSingleSolution(P const& p) {
    this->solutions_.clear();
    this->solutions_.emplace_back().push_back(p);
  }
};

template <class P, std::size_t N, class R>
void ClosestPoint<P, N, R>::make() {
  this->make_init();
  Polylines const* list = this->searchedPolylines();
  Polyline const* single = this->searchedPolyline();
  Polyline const* start = nullptr;
  if (list && !list->empty()) start = &list->front();
  else if (single && !single->empty()) start = single;
  if (!start) {
    ErrorLines::warning("ClosestPoint<", typeName(), ", ", N, ">: curve is empty\n");
    found_ = false;
    solParameter_ = 0.0;
    minDistance_ = std::numeric_limits<double>::max();
    actual_solutionPoint_ = guess_;
    outPoint_ = guess_;
    StateSlots::wrote(outPoint_, "ClosestPoint::make");
    setSingleSolution(P{});
    return;
  }
  solBegin_ = start->begin();
  solEnd_ = start->end();
  solIterator = solBegin_;
  solParameter_ = 0.0;
  // An empty first polyline offers no candidate: the walk starts from the
  // largest distance and never reads that polyline.
  minDistance_ = start->empty() ? std::numeric_limits<double>::max()
                                : norm(guess_ - interpolatable_.state(*solBegin_));
  Base::make();
  if (solIterator == solEnd_) {
    ErrorLines::warning("ClosestPoint<", typeName(), ", ", N, ">: no solution found\n");
    found_ = false;
    setSingleSolution(P{});
    return;
  }
  found_ = true;
  DVec found;
  if (isLast(solIterator)) {
    solParameter_ = 0.0;
    found = interpolatable_.state(*solIterator);
  } else {
    DVec const X0 = interpolatable_.state(*solIterator);
    DVec const X1 = interpolatable_.state(*std::next(solIterator));
    double const t = solParameter_;
    found = t == 0.0 ? X0 : t == 1.0 ? X1 : t * (X1 - X0) + X0;
    if (Debug::debugging(SearchChannels::closestPoint))
      std::cerr << "ClosestPoint<P, N, R>::make(): guess_ = " << guess_ << ", X0 = " << X0 << ", X1 = " << X1
                << '\n';
  }
  actual_solutionPoint_ = found;
  outPoint_ = found;
  StateSlots::wrote(outPoint_, "ClosestPoint::make");
  setSingleSolution(interpolatable_.interpolate(solIterator, solEnd_, solParameter_));
  if (Debug::debugging(SearchChannels::closestPoint)) {
    std::cerr << "ClosestPoint<P, N, R>::make(): actual_solutionPoint_ = " << actual_solutionPoint_ << '\n'
              << "plCompWithASinglePoint.front() = " << this->solutions_.front().front() << '\n';
    if (solIterator != solEnd_) std::cerr << "*solIterator = " << *solIterator << '\n';
  }
}

template <class P, std::size_t N, class R>
bool ClosestPoint<P, N, R>::condition(Iterator begin, Iterator end, Iterator cur, P const&, P const& Xcur,
                                      P const& Xnext, P&) {
  DVec const x0 = interpolatable_.state(Xcur);
  DVec const d = guess_ - x0;
  DVec const b = interpolatable_.state(Xnext) - x0;
  double const h = b * d, bb = b * b;
  double t = 0.0, distance = 0.0;
  if (h <= 0.0) {
    distance = norm(d);
  } else if (bb > h) {
    t = h / bb;
    distance = norm(t * b - d);
  } else {
    // The foot lies at or beyond Xnext, which the next segment (or the
    // last-segment test) offers.
    return false;
  }
  if (minDistance_ > distance) record(begin, end, cur, t, distance);
  return false;
}

template <class P, std::size_t N, class R>
bool ClosestPoint<P, N, R>::condition_last(Iterator begin, Iterator end, Iterator cur, P const& Xprev,
                                           P const& Xlast, P&) {
  DVec const x0 = interpolatable_.state(Xprev);
  DVec const d = guess_ - x0;
  DVec const b = interpolatable_.state(Xlast) - x0;
  double t = 0.0;
  if (norm(b) > closestPointShortestLastSegment) {
    t = (b * d) / (b * b);
    if (t < 0.0) t = 0.0;
    if (t > 1.0) t = 1.0;
  }
  double const distance = norm(t * b - d);
  if (minDistance_ > distance) record(begin, end, std::prev(cur), t, distance);
  return false;
}

template <class P, std::size_t N, class R>
void to_json(nlohmann::json& j, ClosestPoint<P, N, R> const& c) {
  j = nlohmann::json::object();
  j["name_"] = c.name_;
  j["found_"] = c.found_;
  j["minDistance_"] = c.minDistance_;
  nlohmann::json point;
  to_json(point, c.actual_solutionPoint_);
  j["actual_solutionPoint_"] = point;
}

template <class P, std::size_t N, class R>
void ClosestPoint<P, N, R>::store(bool keep) {
  CurrentStateSpeed<2>::setState(outPoint_, "ClosestPoint::store");
  CurrentStateSpeed<2>::unsetSpeed("ClosestPoint::store");
  if (!keep) return;
  std::ostringstream key;
  key << name_ << " Closest Point at point: " << outPoint_[0] << ' ' << outPoint_[1];
  auto copy = std::make_shared<ClosestPoint>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::store(key.str(), j);
}

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "results/MultiSpaceResult.h"
#include "results/Result.h"
#include "results/StateSlots.h"

extern template class ClosestPoint<ConsPoint<2>, 2, Result>;
extern template class ClosestPoint<ConsPoint<3>, 2, Result>;
extern template class ClosestPoint<ClassPoint<2>, 2, MultiSpaceResult>;
extern template class ClosestPoint<ClassShockPoint<2>, 2, MultiSpaceResult>;
extern template class ClosestPoint<ClassInflPoint<2>, 2, MultiSpaceResult>;
extern template class ClosestPoint<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult>;
extern template class ClosestPoint<VecMat::FixedVector<double, 2>, 2, Result>;
