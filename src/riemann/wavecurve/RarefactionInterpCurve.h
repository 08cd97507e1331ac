#pragma once
// The curve of a rarefaction component: the states of a rarefaction orbit
// and the family's characteristic speed at each of them. Along the sense
// Forward the speeds rise, along any other sense they fall, which the speed
// search relies on:
//
//   interpolant(s, i, t) finds, walking from the start, the first bond
//   [X_i, X_(i+1)] whose speeds bracket s and the parameter t at which the
//   linear interpolation of the speeds is s. A speed beyond the first speed
//   (below it for Forward, above it otherwise) gives index 0, parameter 0;
//   one beyond the last speed gives the last index, parameter 0.
//
// On an empty curve every interpolant throws std::logic_error (a curve read
// from a file may be empty). The debug channel "WaveGroup" traces the search.
#include <vector>

#include "numerics/basics/Family.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class RarefactionInterpCurve;

template <>
class RarefactionInterpCurve<2> : public InterpCurve<2> {
public:
  // No states, no speeds.
  RarefactionInterpCurve(Family family, Sense sense) : family_(family), sense_(sense) {}

  WaveCurveType const& waveCurveType() const override;
  PointPtr interpolant(CurveIndex index, double parameter) const override;
  PointPtr interpolant(CurveIndex index) const override;
  PointPtr interpolant(double speed, CurveIndex& index, double& parameter) const override;

  // States and speeds together; new entries are zero.
  void resize(std::size_t n) { resizeStatesAndSpeeds(n); }
  // State and speed of an index below size().
  void set(CurveIndex index, DVec const& state, double speed) { setStateAndSpeed(index, state, speed); }

  std::vector<double> const& speeds() const { return speeds_; }
  double speed(CurveIndex index) const { return speeds_.at(index); }
  Family family() const { return family_; }
  Sense sense() const { return sense_; }

private:
  Family family_;
  Sense sense_;
};
