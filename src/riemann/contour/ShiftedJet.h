#pragma once
// A scalar jet minus a level: its zero set is the level curve of the
// wrapped jet. Derivatives pass through unchanged. The derivative-order
// mark is 0, so the cell solver does not refine level-curve points.
#include "riemann/contour/LevelCurvesJet.h"

class ShiftedJet : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;

  ShiftedJet(LevelCurvesJet const& jet, double level) : Jet<2, 1>(0), jet_(jet), level_(level) {}

  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const override {
    jet_.evaluate(y, Dy, D2y, x, order);
    y[0] -= level_;
  }

private:
  LevelCurvesJet const& jet_;
  double level_;
};
