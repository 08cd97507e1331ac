#pragma once
// The common base of the searches that walk computed curves point by point
// (closest points, shock searches): it walks every polyline of its source
// with a window of three consecutive points, asks the virtual `condition`
// at each point and collects the output point of every positive answer, one
// found polyline per searched polyline that had hits.
//
// For a polyline p_0 .. p_(n-1) of n >= 2 points the calls are, in order:
//   condition_first(p_0, p_1)                        (default: condition(p_0, p_0, p_1))
//   condition(p_(k-1), p_k, p_(k+1))   k = 1 .. n-2
//   condition_last(p_(n-2), p_(n-1))                 (default: condition(p_(n-2), p_(n-1), p_(n-1)))
// each with the polyline's begin and end and the position of the current
// point. The output point is one default-constructed object per polyline
// that keeps what the previous call left in it. Polylines of fewer than two
// points are not walked.
//
// R is the result base the search is (its `make` is overridden). The
// sources are not owned and must outlive the search. A search built on a
// calculation-mode selector walks the list of polylines that the selector
// chooses at every make (the general or the model's curve).
#include <iterator>
#include <list>

#include "results/CalcModeSelector.h"

template <class P, class R>
class Search : public R {
public:
  using Polyline = std::list<P>;
  using Polylines = std::list<Polyline>;
  using Iterator = typename Polyline::const_iterator;

  // Walks a list of polylines.
  explicit Search(Polylines const& polylines) : several_(true), polylines_(&polylines) {}
  // Walks a single polyline.
  explicit Search(Polyline const& polyline) : several_(false), single_(&polyline) {}
  // Walks the list that the selector chooses when a make begins.
  explicit Search(CalcModeSelector<Polylines> const& selector)
      : several_(true), selector_(&selector), polylines_(&selector.selected()) {}
  // The copy searches the same sources.
  Search(Search const&) = default;
  Search& operator=(Search const&) = delete;

  virtual bool condition(Iterator begin, Iterator end, Iterator current, P const& previous, P const& point,
                         P const& next, P& out) = 0;
  virtual bool condition_first(Iterator begin, Iterator end, Iterator current, P const& first, P const& second,
                               P& out) {
    return condition(begin, end, current, first, first, second, out);
  }
  virtual bool condition_last(Iterator begin, Iterator end, Iterator current, P const& previous, P const& last,
                              P& out) {
    return condition(begin, end, current, previous, last, last, out);
  }

  // Rebuilds the found polylines from the sources.
  void make() override {
    make_init();
    solutions_.clear();
    if (several_ && polylines_) {
      for (Polyline const& polyline : *polylines_) make_from(polyline);
    } else if (single_) {
      make_from(*single_);
    }
  }

  // Chooses the searched polylines before a concrete search reads them.
  // Only a search built on a calculation-mode selector has a choice to
  // make; the others keep their source.
  void make_init() {
    if (selector_) polylines_ = &selector_->selected();
  }

  // The list of polylines searched now (none for a single polyline).
  Polylines const* searchedPolylines() const { return several_ ? polylines_ : nullptr; }
  // The single polyline searched (none for a list).
  Polyline const* searchedPolyline() const { return several_ ? nullptr : single_; }

  void make_from(Polyline const& polyline) {
    if (polyline.size() <= 1) return;
    Polyline found;
    P out{};
    Iterator const begin = polyline.begin(), end = polyline.end();
    Iterator previous = begin, current = std::next(begin);
    if (condition_first(begin, end, begin, *begin, *current, out)) found.push_back(out);
    for (Iterator next = std::next(current); next != end; previous = current, current = next, ++next)
      if (condition(begin, end, current, *previous, *current, *next, out)) found.push_back(out);
    if (condition_last(begin, end, current, *previous, *current, out)) found.push_back(out);
    if (!found.empty()) solutions_.emplace_back().splice(solutions_.back().end(), found);
  }

  // One entry per searched polyline with hits, the hits in polyline order.
  Polylines solutions_;

protected:
  bool several_;
  CalcModeSelector<Polylines> const* selector_ = nullptr;
  Polyline const* single_ = nullptr;
  Polylines const* polylines_ = nullptr;
};
