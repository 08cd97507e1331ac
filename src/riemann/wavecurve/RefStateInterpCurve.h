#pragma once
// The curve of a reference-state component: one state, the characteristic
// speed of the component's family there and its eigenvalue. Every
// interpolant answers that one state; the two index forms with the stored
// speed, the speed search with the speed it was asked for (index 0,
// parameter 0). The component fills state, eigenvalue and speed.
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Family.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class RefStateInterpCurve;

template <>
class RefStateInterpCurve<2> : public InterpCurve<2> {
public:
  // One zero state, eigenvalue and speed zero.
  RefStateInterpCurve(Family family, Sense sense);

  WaveCurveType const& waveCurveType() const override;
  PointPtr interpolant(CurveIndex index, double parameter) const override;
  PointPtr interpolant(CurveIndex index) const override;
  PointPtr interpolant(double speed, CurveIndex& index, double& parameter) const override;

  DVec const& refState() const { return states_.front(); }
  Eigenvalue const& eigenvalue() const { return eigenvalue_; }
  double speed() const { return speed_; }
  Family family() const { return family_; }
  Sense sense() const { return sense_; }

  void setState(DVec const& state) { states_.front() = state; }
  void setEigenvalue(Eigenvalue const& eigenvalue) { eigenvalue_ = eigenvalue; }
  void setSpeed(double speed) { speed_ = speed; }

private:
  Eigenvalue eigenvalue_;
  double speed_ = 0.0;
  Family family_;
  Sense sense_;
};
