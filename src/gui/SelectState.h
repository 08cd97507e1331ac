#pragma once
// The result that makes a picked state-space point the current state of the
// run ("Select State" with the mouse, "Select State at point" typed). It
// draws the point and records nothing in the stored-result or JSON tables:
// storing it only sets the current state.
#include "results/CurrentStateSpeed.h"
#include "results/Result.h"

class SelectState : public Result {
public:
  explicit SelectState(VecMat::FixedVector<double, 2>& selected) : selected_(selected) {}

  // Marks the current state as set to the selected point and notifies the
  // current state's subscribers; the flag is ignored.
  void store(bool keep) override;
  // The selected point in the given space (components 0 and 1; a third
  // coordinate, if the space has one, stays 0).
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

private:
  VecMat::FixedVector<double, 2>& selected_;
};
