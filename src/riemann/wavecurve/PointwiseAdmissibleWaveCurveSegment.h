#pragma once
// A segment whose wave is a list of points (a classified Hugoniot line of
// shocks, or the classified extension of a rarefaction) cut into
// components C by pointwise admissibility:
//
// 1. every point is tested by the criteria (the first enabled criterion
//    that rejects a point decides Inadmissible, else the last enabled one
//    answers, else Undetermined), in a parallel loop since a test may
//    integrate viscous profiles; a test that throws makes its point
//    Inadmissible after one "WARNING: " line naming the exception;
// 2. one sequential pass cuts the line where the answer changes: the
//    deciding criterion (the one that rejected the later point, else the
//    earlier) puts a boundary point between the two neighbours, which ends
//    one component and starts the next; the type it gives is written on
//    the junction in front of the component added at the change.
//
// A short inadmissible composite piece next to the start of the wave (a
// composite component starting at an inflection) is excused once per line
// when it and the component before it hold fewer than shortComponentLimit
// points together: it takes the admissibility of the point after it, and
// the pass goes on from its boundary point. A short inadmissible piece at the very end of a
// line stays inadmissible. With the discard flag inadmissible components
// are left out. An empty line gives no component. A shock piece is never
// excused: its shocks are judged at every strength, next to the reference
// state too, so an inadmissible one has no profile.
//
// How a new component is filled from the points of a piece is the kind's
// (the Fill callable; a composite passes its signs type and popping flag).
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "riemann/wavecurve/CompositeComponent.h"
#include "riemann/wavecurve/PointwiseAdmissibilityCriterion.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "riemann/wavecurve/WaveCurveSegment.h"

template <class C, class P, std::size_t N>
class PointwiseAdmissibleWaveCurveSegment;

template <class C, class P>
class PointwiseAdmissibleWaveCurveSegment<C, P, 2> : public WaveCurveSegment<2> {
public:
  using Line = std::list<P>;
  using PointwiseCriterionPtr = std::shared_ptr<PointwiseAdmissibilityCriterion<P, 2>>;
  using PointwiseCriteria = std::list<PointwiseCriterionPtr>;
  using Components = std::list<std::shared_ptr<C>>;
  using Fill = std::function<void(C&, Line const&)>;

  PointwiseAdmissibleWaveCurveSegment(ConsLaw<2> const& law, WaveCurveType type, ComponentPtr const& currentComponent,
                                      DVec const& refState, Family const& family, Sense const& sense,
                                      CurveAttributes const& attributes, Projection const& projection,
                                      bool const& discard, PointwiseCriteria criteria,
                                      unsigned long shortComponentLimit);
  PointwiseAdmissibleWaveCurveSegment(PointwiseAdmissibleWaveCurveSegment const&) = default;

  // A new empty component of the kind, continuing the segment's parent.
  virtual std::shared_ptr<C> make_component() = 0;

  // The answer of the criteria for one point; the rejecting criterion, if
  // any, is written to `criterion` (emptied first).
  WaveCurveComponentAdmissibility isAdmissible(P const& point, PointwiseCriterionPtr& criterion) const;
  Components split_from(Line const& polyline, Fill const& fill);
  // Whether the newest component is a short inadmissible piece to excuse.
  bool changeAdmissibility(Components const& components) const;
  void addComponentAtTheEnd(Components& components, Line const& points, WaveCurveComponentAdmissibility admissibility,
                            Fill const& fill);
  void addComponent(Components& components, Line const& points, WaveCurveComponentAdmissibility admissibility,
                    WaveCurveEndType endType, Fill const& fill);

  PointwiseCriteria const& pointwiseCriteria() const { return pointwiseCriteria_; }
  unsigned long shortComponentLimit() const { return shortComponentLimit_; }
  bool discard() const { return discard_; }

private:
  static Criteria toBaseAdmissibilityCriteria(PointwiseCriteria const& criteria);

  bool const& discard_;
  PointwiseCriteria pointwiseCriteria_;
  unsigned long shortComponentLimit_;
};

extern template class PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2>;
extern template class PointwiseAdmissibleWaveCurveSegment<CompositeComponent<2>, ClassShockPoint<2>, 2>;
