#pragma once
// The point of a curve of components nearest to a guess state: the walk of
// AbstractSearch with the segment tests of the closest point (plain
// Euclidean distances of the states that vector() gives; of equally near
// candidates the first met wins). A segment offers the foot of the
// perpendicular when it falls strictly inside, its first point when it
// falls before; the last segment of a curve also offers its end. make
// writes the found state into the output point, or leaves the guess there
// when nothing was found.
#include <cstddef>
#include <limits>
#include <optional>

#include "numerics/basics/FixedVector.h"
#include "search/AbstractSearch.h"
#include "results/StateSlots.h"

template <class V, class C, class Comp, class R>
class AbstractClosestPoint : public AbstractSearch<C, Comp, R> {
public:
  using Base = AbstractSearch<C, Comp, R>;
  using typename Base::ComponentPtr;
  using DVec = VecMat::FixedVector<double, 2>;

  AbstractClosestPoint(SearchableContainer<Comp> const& container, DVec const& guess, DVec& outPoint)
      : Base(container), guess_(guess), outPoint_(outPoint) {}
  AbstractClosestPoint(AbstractClosestPoint const&) = default;

  // The state of a curve point.
  virtual DVec vector(V const& X) const = 0;

  void make() override {
    solComponent_.reset();
    solIterator.reset();
    solParameter_ = 0.0;
    minDistance_ = std::numeric_limits<double>::max();
    outPoint_ = guess_;
    StateSlots::wrote(outPoint_, "AbstractClosestPoint::make");
    Base::make();
    if (!solComponent_ || !solIterator) return;
    auto const& X = solComponent_->curve_->points();
    std::size_t const i = *solIterator;
    if (i >= X.size()) return;
    if (i + 1 == X.size()) {
      outPoint_ = vector(X[i]);
      StateSlots::wrote(outPoint_, "AbstractClosestPoint::make");
      return;
    }
    double const t = solParameter_;
    outPoint_ = (1.0 - t) * vector(X[i]) + t * vector(X[i + 1]);
    StateSlots::wrote(outPoint_, "AbstractClosestPoint::make");
  }

  bool condition(ComponentPtr const& component, std::size_t pos, V const&, V const& Xcur, V const& Xnext,
                 V&) override {
    DVec const b = vector(Xnext) - vector(Xcur), d = guess_ - vector(Xcur);
    double const h = b * d, bb = b * b;
    double t = 0.0, distance = 0.0;
    if (h <= 0.0) {
      distance = norm(d);
    } else if (bb > h) {
      t = h / bb;
      distance = norm(t * b - d);
    } else {
      return false;
    }
    if (minDistance_ > distance) record(component, pos, t, distance);
    return false;
  }
  bool condition_last(ComponentPtr const& component, std::size_t pos, V const& Xprev, V const& Xlast,
                      V&) override {
    DVec const b = vector(Xlast) - vector(Xprev), d = guess_ - vector(Xprev);
    double const h = b * d, bb = b * b;
    double t = h <= 0.0 ? 0.0 : bb > h ? h / bb : 1.0;
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    double const distance = norm(t * b - d);
    if (minDistance_ > distance) record(component, pos - 1, t, distance);
    return false;
  }

  DVec const& guess() const { return guess_; }
  DVec const& closestPoint() const { return outPoint_; }

  DVec const& guess_;
  DVec& outPoint_;
  ComponentPtr solComponent_;
  // The position of the first point of the best segment; none before a
  // candidate was found.
  std::optional<std::size_t> solIterator;
  double solParameter_ = 0.0;
  double minDistance_ = std::numeric_limits<double>::max();

private:
  void record(ComponentPtr const& component, std::size_t pos, double t, double distance) {
    solComponent_ = component;
    solIterator = pos;
    solParameter_ = t;
    minDistance_ = distance;
  }
};
