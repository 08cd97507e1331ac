#pragma once
// The eigendirection slope of ConstEigenDirJet on the cached Jacobians of
// one grid node (no law evaluation).
#include <list>

#include "numerics/basics/Family.h"
#include "riemann/contour/GVLevelCurvesMapping.h"

class GVConstEigenDirMapping : public GVLevelCurvesMapping {
public:
  explicit GVConstEigenDirMapping(Family const& family) : family_(family) {}

  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& values) const override;
  // AccumFlux, JacAccumFlux.
  std::list<GridValuesGroup> gridValuesGroups() const override {
    return {GridValuesGroup::AccumFlux, GridValuesGroup::JacAccumFlux};
  }

private:
  Family const& family_;
};
