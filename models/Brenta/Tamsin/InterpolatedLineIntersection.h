#pragma once
// The crossing of a line with a curve of components that lies nearest to a
// guess state (Euclidean distance of the states; of equally near crossings
// the first met, by component and then by segment, is kept). make writes
// the chosen crossing's state into the output point, which keeps its value
// when there is no crossing. The chosen crossing is offered as the
// interpolated point of the curve: component, segment index, parameter and
// the interpolated point (empty pointers and zeros without a crossing).
//
// The picture, in a space of dimension 2, is one point at whatever the
// output point holds when it is drawn (the output point is shared with
// other computations), or nothing when the last make found no crossing.
#include <limits>
#include <memory>

#include "AbstractLineIntersection.h"
#include "search/AbstractInterpolated.h"
#include "results/StateSlots.h"

template <class Pt, class C, class Comp, class R>
class InterpolatedLineIntersection : public AbstractLineIntersection<Pt, C, Comp, R>,
                                     public AbstractInterpolated<Pt, C, Comp, R> {
public:
  using Base = AbstractLineIntersection<Pt, C, Comp, R>;
  using typename Base::DVec;
  using typename Base::Holder;

  InterpolatedLineIntersection(LineResult<2> const& line, SearchableContainer<Comp> const& container,
                               DVec const& guess, DVec& outPoint)
      : Base(line, container), guess_(guess), outPoint_(outPoint) {}
  InterpolatedLineIntersection(InterpolatedLineIntersection const&) = default;

  void make() override {
    Base::make();
    chosen_ = Holder{};
    bestDistance_ = std::numeric_limits<double>::max();
    for (Holder const& h : this->crossings_) {
      if (!h.interpPoint) continue;
      double const d = norm(guess_ - h.interpPoint->state());
      if (d < bestDistance_) {
        bestDistance_ = d;
        chosen_ = h;
      }
    }
    if (chosen_.interpPoint) {
      outPoint_ = chosen_.interpPoint->state();
      StateSlots::wrote(outPoint_, "InterpolatedLineIntersection::make");
    }
  }

  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    if (space.dim() != 2 || this->crossings_.empty()) return plenar::GeomObj();
    return Base::point(space, outPoint_);
  }

  CurveIndex index() const override { return chosen_.index; }
  double parameter() const override { return chosen_.parameter; }
  std::shared_ptr<Comp> componentPtr() const override { return chosen_.component; }
  std::shared_ptr<Pt> interpPointPtr() const override { return chosen_.interpPoint; }

  // The distance of the chosen crossing from the guess; the largest double
  // without one.
  double bestDistance() const { return bestDistance_; }

private:
  DVec const& guess_;
  DVec& outPoint_;
  Holder chosen_;
  double bestDistance_ = std::numeric_limits<double>::max();
};
