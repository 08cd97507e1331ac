#pragma once
// The states of a wave-curve component in curve order, and the speed that
// belongs to each of them, read through three interpolants:
//
//   interpolant(i)            the state and speed of index i;
//   interpolant(i, t)         (1 - t) X_i + t X_(i+1) with the speeds mixed
//                             alike, t in [0, 1]; at the last index X_i;
//   interpolant(s, i, t)      the point of speed s, whose index and parameter
//                             it also writes.
//
// Each returns a new StateSpeedPoint<2> that the caller owns. The base
// versions throw std::logic_error "not implemented"; the kinds (reference
// state, rarefaction, shock, composite) provide what their curves can
// answer. A violated precondition of an interpolant (an empty curve, an index
// beyond the last state, a parameter outside [0, 1]) throws
// std::logic_error with the failed check as its text, so no state outside
// the stored ones is ever read.
//
// points() is the list of states the closest-point searches walk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "settings/LociEnums.h"

template <std::size_t N>
class InterpCurve;

template <>
class InterpCurve<2> {
public:
  using CurveIndex = std::uint64_t;
  using DVec = VecMat::FixedVector<double, 2>;
  using Point = DVec;
  using PointPtr = std::shared_ptr<StateSpeedPoint<2>>;

  InterpCurve() = default;
  InterpCurve(InterpCurve const&) = default;
  InterpCurve& operator=(InterpCurve const&) = default;
  virtual ~InterpCurve() = default;

  virtual WaveCurveType const& waveCurveType() const = 0;
  virtual PointPtr interpolant(CurveIndex index, double parameter) const;
  virtual PointPtr interpolant(CurveIndex index) const;
  virtual PointPtr interpolant(double speed, CurveIndex& index, double& parameter) const;

  std::size_t size() const { return states_.size(); }
  std::vector<DVec> const& points() const { return states_; }
  DVec const& state(CurveIndex index) const { return states_.at(index); }

  // The texts of the three checks of an interpolation, as a kind words them.
  struct Checks {
    char const* notEmpty;
    char const* indexInRange;
    char const* parameterInRange;
  };

protected:
  // For the kinds that keep a speed per state (speeds_, as long as states_):
  // the point at (index, parameter), after the checks; the point of an
  // index, after the first two checks; states and speeds resized together
  // (new entries zero); the state and speed of an index below size().
  PointPtr interpolate(CurveIndex index, double parameter, Checks const& checks) const;
  PointPtr at(CurveIndex index, Checks const& checks) const;
  void resizeStatesAndSpeeds(std::size_t n);
  void setStateAndSpeed(CurveIndex index, DVec const& state, double speed);

  std::vector<DVec> states_;
  std::vector<double> speeds_;
};
