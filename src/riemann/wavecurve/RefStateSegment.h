#pragma once
// The first segment of a wave curve: one RefStateComponent<2> holding the
// reference state and the family's characteristic speed there; no
// component when the state lies outside the boundary. It continues no
// component and has no admissibility criteria; it is made when it is built.
#include <memory>
#include <string>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "riemann/wavecurve/RefStateComponent.h"
#include "riemann/wavecurve/WaveCurveSegment.h"

namespace refstate_segment_detail {

// The always-empty parent and criteria list, in a base of their own so that
// they exist before the segment base that refers to them.
struct Pbase {
  std::shared_ptr<WaveCurveComponent<2>> noParent_;
};

}  // namespace refstate_segment_detail

template <std::size_t N>
class RefStateSegment;

template <>
class RefStateSegment<2> : private refstate_segment_detail::Pbase, public WaveCurveSegment<2> {
public:
  // All by reference; makes the segment.
  RefStateSegment(ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
                  Interval const& interval, DVec const& refState, Family const& family, Sense const& sense,
                  CurveAttributes const& attributes, Projection const& projection);
  RefStateSegment(RefStateSegment const& other);
  RefStateSegment& operator=(RefStateSegment const&) = delete;

  void make() override;
  // The base's store; with keep a shared copy under "RefState Segment at
  // point: " and the reference state.
  void store(bool keep) override;
  std::string const& name() const override;
  // The text form: the search string line, the base part, then the
  // components with their identities; reading replaces the components only
  // when the whole record was read, and draws them from their points.
  void insert(std::ostream& os) const override;
  void extract(std::istream& is) override;

  std::shared_ptr<RefStateComponent<2>> const& refStateComponent() const { return refStateComponent_; }

private:
  Scales<2> const& scales_;
  Boundary<2> const& boundary_;
  Interval const& interval_;
  std::shared_ptr<RefStateComponent<2>> refStateComponent_;
};
