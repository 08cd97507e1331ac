#pragma once
// The curve of a shock component: the states reached from the reference
// state by the component's shocks, the shock speed of each, and the
// viscous-sign type of the Hugoniot line they come from (Unrecognized until
// the component sets it). The index forms interpolate states and speeds
// linearly; a shock curve has no speed search (its speeds need not be
// monotone), so that interpolant throws "not implemented".
#include <vector>

#include "numerics/basics/Family.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ShockInterpCurve;

template <>
class ShockInterpCurve<2> : public InterpCurve<2> {
public:
  // No states, no speeds.
  ShockInterpCurve(DVec const& refState, Family family, Sense sense)
      : refState_(refState), family_(family), sense_(sense) {}

  WaveCurveType const& waveCurveType() const override;
  PointPtr interpolant(CurveIndex index, double parameter) const override;
  PointPtr interpolant(CurveIndex index) const override;
  using InterpCurve<2>::interpolant;

  // States and speeds together; new entries are zero.
  void resize(std::size_t n) { resizeStatesAndSpeeds(n); }
  // State and speed of an index below size().
  void set(CurveIndex index, DVec const& state, double speed) { setStateAndSpeed(index, state, speed); }
  void setViscSignsType(ViscSignsType type) { viscSignsType_ = type; }

  std::vector<double> const& speeds() const { return speeds_; }
  double speed(CurveIndex index) const { return speeds_.at(index); }
  DVec const& refState() const { return refState_; }
  Family family() const { return family_; }
  ViscSignsType viscSignsType() const { return viscSignsType_; }
  Sense sense() const { return sense_; }

private:
  DVec refState_;
  Family family_;
  ViscSignsType viscSignsType_ = ViscSignsType::Unrecognized;
  Sense sense_;
};
