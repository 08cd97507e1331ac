#pragma once
// The Riemann solution that crosses a secondary-bifurcation base line: the
// wave group of the left wave curve from its reference state to its
// crossing with a base line, the transitional wave group from that crossing
// to the right wave curve's crossing, and the wave group of the right wave
// curve from its crossing to its reference state.
//
// make returns at once, leaving the groups and the picture as they were,
// when either curve has no crossing. Otherwise it makes the three groups
// and fits their speed ranges together over one speed axis: adjacent
// groups meet at the middle of the gap between them, and the outer constant
// states reach at least to the speed interval, further by a margin of 1.25
// times the wider outer gap when the waves need it:
//
//   margin = 1.25 max(transMin - leftMin, rightMax - transMax)
//   left   [min(interval lower, leftMax - margin), (leftMax + transMin) / 2]
//   trans  [(leftMax + transMin) / 2, (rightMin + transMax) / 2]
//   right  [(rightMin + transMax) / 2, max(interval upper, rightMin + margin)]
//
// With leftMax > rightMin, leftMax > transMin or transMax > rightMin (the
// speeds as made; equal speeds are in order) it writes two lines on
// standard error, "TransitionalRiemannProblem::make(): wave group speeds
// are incompatible" and the four speeds, and keeps the fitted ranges.
//
// The picture is the three groups' pictures in order, in any kind of plot
// space; empty while the transitional group has no points. Nothing is
// stored.
#include <iosfwd>

#include "TransitionalWaveGroup.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "numerics/basics/Interval.h"
#include "results/Result.h"
#include "riemann/wavecurve/WaveGroup.h"

class TransitionalRiemannProblem : public Result {
public:
  // The speed ranges of the three groups.
  struct SpeedRanges {
    double leftMin, leftMax, transMin, transMax, rightMin, rightMax;
  };

  TransitionalRiemannProblem(WaveCurve<2> const& leftWaveCurve, WaveCurve<2> const& rightWaveCurve,
                             WaveCurveSecBifLinesIntersection const& leftCrossings,
                             WaveCurveSecBifLinesIntersection const& rightCrossings, ConsLaw<2> const& law,
                             Scales<2> const& scales, Boundary<2> const& boundary, Interval const& speedInterval,
                             OrbitConfig<2> const& orbitConfig, CurveAttributes const& attributes,
                             Projection const& projection);
  // The groups refer to the crossings and curves given, not to each other.
  TransitionalRiemannProblem(TransitionalRiemannProblem const&) = delete;
  TransitionalRiemannProblem& operator=(TransitionalRiemannProblem const&) = delete;

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // The groups' own, as geomObj reaches them.
  void drawnUnseen(plenar::Space const& space) const override;

  // The fitted ranges of the speeds as made (above); writes the warning
  // when the made speeds are out of order.
  static SpeedRanges fitSpeedRanges(SpeedRanges const& made, Interval const& speedInterval);

  WaveGroup<2> const& leftWaveGroup() const { return leftWaveGroup_; }
  TransitionalWaveGroup const& transitionalWaveGroup() const { return transitionalWaveGroup_; }
  WaveGroup<2> const& rightWaveGroup() const { return rightWaveGroup_; }

private:
  WaveCurveSecBifLinesIntersection const& leftCrossings_;
  WaveCurveSecBifLinesIntersection const& rightCrossings_;
  Interval const& speedInterval_;
  WaveGroup<2> leftWaveGroup_;
  WaveGroup<2> rightWaveGroup_;
  TransitionalWaveGroup transitionalWaveGroup_;
};
