#pragma once
// The grid-value form of a level-curve function minus a level.
#include "riemann/contour/GVLevelCurvesMapping.h"

class GVShiftedMapping : public Mapping<16, 1> {
public:
  GVShiftedMapping(GVLevelCurvesMapping const& mapping, double level) : mapping_(mapping), level_(level) {}

  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& x) const override {
    mapping_.evaluate(y, x);
    y[0] -= level_;
  }

private:
  GVLevelCurvesMapping const& mapping_;
  double level_;
};
