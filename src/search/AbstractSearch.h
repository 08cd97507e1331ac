#pragma once
// The walk over the components of a searchable container: for each
// component, in container order, the segments of its curve's points X0 ..
// X(n-1) are offered to three tests, each with the component, the position
// of the current point and a scratch output point:
//   n = 1:  condition_first(X0, X0)
//   n >= 2: condition_first(X0, X1), condition(X(k-1), Xk, X(k+1)) for
//           k = 1 .. n-2, condition_last(X(n-2), X(n-1)).
// The scratch points of the tests that answer true are collected, in order,
// in the list of accepted points. condition_first is condition(X0, X0, X1)
// and condition_last condition(X(n-2), X(n-1), X(n-1)) unless overridden.
//
// C is the curve type (its points() is a contiguous array of C::Point),
// Comp the component type (a SearchableComponent<C>), R the result base.
// The container is not owned.
#include <cstddef>
#include <list>
#include <memory>

#include "search/SearchableComponent.h"
#include "search/SearchableContainer.h"

template <class C, class Comp, class R>
class AbstractSearch : public R {
public:
  using Point = typename C::Point;
  using ComponentPtr = std::shared_ptr<Comp>;

  explicit AbstractSearch(SearchableContainer<Comp> const& container) : container_(container) {}
  AbstractSearch(AbstractSearch const&) = default;
  AbstractSearch& operator=(AbstractSearch const&) = delete;
  ~AbstractSearch() override = default;

  void make() override {
    accepted_.clear();
    for (ComponentPtr const& component : container_.components_) make_from(component);
  }

  virtual bool condition_first(ComponentPtr const& component, std::size_t pos, Point const& X0, Point const& X1,
                               Point& out) {
    return condition(component, pos, X0, X0, X1, out);
  }
  virtual bool condition(ComponentPtr const& component, std::size_t pos, Point const& Xprev, Point const& Xcur,
                         Point const& Xnext, Point& out) = 0;
  virtual bool condition_last(ComponentPtr const& component, std::size_t pos, Point const& Xprev,
                              Point const& Xlast, Point& out) {
    return condition(component, pos, Xprev, Xlast, Xlast, out);
  }

  void make_from(ComponentPtr const& component) {
    if (!component || !component->curve_) return;
    auto const& X = component->curve_->points();
    std::size_t const n = X.size();
    if (n == 0) return;
    Point out{};
    if (n == 1) {
      if (condition_first(component, 0, X[0], X[0], out)) accepted_.push_back(out);
      return;
    }
    if (condition_first(component, 0, X[0], X[1], out)) accepted_.push_back(out);
    for (std::size_t k = 1; k + 1 < n; ++k)
      if (condition(component, k, X[k - 1], X[k], X[k + 1], out)) accepted_.push_back(out);
    if (condition_last(component, n - 1, X[n - 2], X[n - 1], out)) accepted_.push_back(out);
  }

  SearchableContainer<Comp> const& container_;
  std::list<Point> accepted_;
};
