#pragma once
// The curve of a composite component: the states reached by the shocks of
// a composite wave, the shock speed of each (the characteristic speed at
// its rarefaction state) and the rarefaction state it was reached from.
// The index forms give CompositePoint<2>s and interpolate all three
// linearly; at the last index the parameter is ignored. A composite curve
// has no speed search (the base's throws "not implemented").
#include <vector>

#include "numerics/basics/Family.h"
#include "riemann/wavecurve/CompositePoint.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class CompositeInterpCurve;

template <>
class CompositeInterpCurve<2> : public InterpCurve<2> {
public:
  // No states; signs type Not_Set.
  CompositeInterpCurve(Family family, Sense sense) : family_(family), sense_(sense) {}

  WaveCurveType const& waveCurveType() const override;
  PointPtr interpolant(CurveIndex index, double parameter) const override;
  PointPtr interpolant(CurveIndex index) const override;
  using InterpCurve<2>::interpolant;

  // The three vectors together; new entries are zero.
  void resize(std::size_t n);
  // State, speed and rarefaction state of an index below size().
  void set(CurveIndex index, DVec const& state, double speed, DVec const& rarefactionState);
  void setViscSignsType(ViscSignsType type) { viscSignsType_ = type; }

  std::vector<double> const& speeds() const { return speeds_; }
  double speed(CurveIndex index) const { return speeds_.at(index); }
  std::vector<DVec> const& rarefactionStates() const { return rarefactionStates_; }
  DVec const& rarefactionState(CurveIndex index) const { return rarefactionStates_.at(index); }
  Family family() const { return family_; }
  ViscSignsType viscSignsType() const { return viscSignsType_; }
  Sense sense() const { return sense_; }

private:
  std::vector<DVec> rarefactionStates_;
  Family family_;
  ViscSignsType viscSignsType_ = ViscSignsType::Not_Set;
  Sense sense_;
};
