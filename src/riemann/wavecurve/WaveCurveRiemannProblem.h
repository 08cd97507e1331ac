#pragma once
// The solution of a Riemann problem from the left and right wave curves:
// the two wave groups walked back from their crossing (the intersection's
// two closest points), valid when every wave of the left group is no faster
// than every wave of the right group (equal speeds allowed).
//
// The curves may cross more than once (near a line of symmetry of the law
// the crossings come in nearly mirrored pairs, one with the waves in order
// and one not). make starts at the intersection's crossing, the nearest to
// the guess that holds; when the waves through it are out of order it tries
// the other crossings in order of distance from the guess and takes the
// first whose waves are in order. Only the speeds at the middle state
// decide this: along each group the speeds increase away from it.
//
// A make that finds no crossing, cannot walk a group, or finds the speeds
// out of order at every crossing warns and leaves the problem unfound, its
// picture empty (the groups then hold the waves through the nearest one).
#include "results/Result.h"
#include "riemann/wavecurve/WaveCurveIntersection.h"
#include "riemann/wavecurve/WaveGroup.h"

template <std::size_t N>
class WaveCurveRiemannProblem;

template <>
class WaveCurveRiemannProblem<2> : public Result {
public:
  WaveCurveRiemannProblem(WaveCurve<2> const& left, WaveCurve<2> const& right,
                          WaveCurveIntersection<2>& intersection, ConsLaw<2> const& law,
                          Scales<2> const& scales, CurveAttributes const& attributes, Interval const& speedInterval);

  void make() override;
  // State-versus-speed spaces: the solution U(xi) with its constant states;
  // other spaces: both groups' pictures, joined at the middle state by an
  // orange line in the wave manifold.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  bool found() const { return found_; }
  WaveGroup<2> const& leftWaveGroup() const { return leftWaveGroup_; }
  WaveGroup<2> const& rightWaveGroup() const { return rightWaveGroup_; }

private:
  WaveCurve<2> const& left_;
  WaveCurve<2> const& right_;
  WaveCurveIntersection<2>& intersection_;
  Scales<2> const& scales_;
  CurveAttributes const& attributes_;
  Interval const& speedInterval_;
  bool found_ = false;
  WaveGroup<2> leftWaveGroup_;
  WaveGroup<2> rightWaveGroup_;
};
