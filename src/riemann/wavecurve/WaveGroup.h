#pragma once
// The wave group of a wave curve from its reference state to the point a
// closest-point search found on it. make walks the curve's component chain
// back from that point to the reference state:
//
//   Rarefaction   its states from the point back to its first state; then a
//                 rarefaction from the reference state ends at the
//                 reference state (taken at the current speed), one that
//                 continues a shock or composite goes on from that piece's
//                 last state, one that continues a rarefaction from its last
//                 state too;
//   Shock         the point, then the reference state at the shock speed
//                 (every shock state is one shock from the reference state,
//                 whether the shock piece follows another shock piece or a
//                 popped composite, or none);
//   Composite     the point, then, past any composite pieces it continues,
//                 the rarefaction state whose characteristic speed is the
//                 composite's shock speed.
//
// A chain that fits none of these (a missing link, a composite that reaches
// no rarefaction) stops the walk with "WARNING: WaveGroup<N>::make(): ..."
// and leaves the group as it was. With the Forward sense the reference
// state comes first, with Backward last: speeds increase along the arrays.
#include <list>
#include <memory>

#include "numerics/conslaw/StateSpeedPoint.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "riemann/wavecurve/WaveGroupBase.h"
#include "search/AbstractInterpolated.h"

template <std::size_t N>
class WaveGroup;

template <>
class WaveGroup<2> : public WaveGroupBase<2> {
public:
  using ClosestPoint = AbstractInterpolated<StateSpeedPoint<2>, InterpCurve<2>, WaveCurveComponent<2>, MultiSpaceResult>;

  WaveGroup(WaveCurve<2> const& waveCurve, ClosestPoint const& closestPoint, ConsLaw<2> const& law,
            Scales<2> const& scales, CurveAttributes const& attributes, Interval const& speedInterval);
  WaveGroup(WaveGroup const&) = default;

  void make() override;

  // Whether the last make built a group.
  bool made() const { return made_; }

private:
  WaveCurve<2> const& waveCurve_;
  ClosestPoint const& closestPoint_;
  std::list<std::shared_ptr<StateSpeedPoint<2>>> pointList_;
  bool made_ = false;
};
