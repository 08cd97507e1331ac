#pragma once
// The closest point on a curve of components that also locates the point
// found (component, segment index, parameter) and builds the interpolated
// point there with the curve's interpolant. reset places the point directly
// at a known component, index and parameter, without a search.
//
// Between searches index_ and parameter_ keep their values when a search
// finds nothing; the interpolated point is then empty.
#include <cstddef>
#include <memory>

#include <nlohmann/json.hpp>

#include "search/AbstractClosestPoint.h"
#include "search/AbstractInterpolated.h"

template <class V, class Pt, class C, class Comp, class R>
class InterpolatedClosestPoint : public AbstractClosestPoint<V, C, Comp, R>,
                                 public AbstractInterpolated<Pt, C, Comp, R> {
public:
  using Base = AbstractClosestPoint<V, C, Comp, R>;
  using typename Base::DVec;

  InterpolatedClosestPoint(SearchableContainer<Comp> const& container, DVec const& guess, DVec& outPoint)
      : Base(container, guess, outPoint) {}
  InterpolatedClosestPoint(InterpolatedClosestPoint const&) = default;

  // The curve's points are states already.
  DVec vector(V const& X) const override { return X; }
  CurveIndex index() const override { return index_; }
  double parameter() const override { return parameter_; }
  std::shared_ptr<Comp> componentPtr() const override { return componentPtr_; }
  std::shared_ptr<Pt> interpPointPtr() const override { return interpPointPtr_; }

  void make() override {
    Base::make();
    componentPtr_ = this->solComponent_;
    if (!componentPtr_ || !this->solIterator ||
        *this->solIterator >= componentPtr_->curve_->points().size()) {
      interpPointPtr_.reset();
      return;
    }
    std::size_t const i = *this->solIterator, n = componentPtr_->curve_->points().size();
    if (i + 1 == n) {
      index_ = n == 1 ? 0 : i - 1;
      parameter_ = n == 1 ? 0.0 : 1.0;
    } else {
      index_ = i;
      parameter_ = this->solParameter_;
    }
    interpPointPtr_ = componentPtr_->curve_->interpolant(index_, parameter_);
  }

  // Places the point at the index and parameter of a component. The
  // component must be set, the index within its curve and t in [0, 1].
  void reset(std::shared_ptr<Comp> component, CurveIndex index, double t) {
    componentPtr_ = std::move(component);
    index_ = index;
    resetParameter(t);
  }
  void resetParameter(double t) {
    parameter_ = t;
    interpPointPtr_ = componentPtr_->curve_->interpolant(index_, t);
  }

  CurveIndex index_ = 0;
  double parameter_ = 0.0;
  std::shared_ptr<Comp> componentPtr_;
  std::shared_ptr<Pt> interpPointPtr_;
};

template <class V, class Pt, class C, class Comp, class R>
void to_json(nlohmann::json& j, InterpolatedClosestPoint<V, Pt, C, Comp, R> const& p) {
  j = nlohmann::json::object();
  j["parameter_"] = p.parameter_;
}
