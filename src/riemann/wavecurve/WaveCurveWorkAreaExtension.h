#pragma once
// The classified extensions of every component of a wave curve, cut to the
// part inside a work area: each component's states, in the wave curve's
// order, give one base curve per run of consecutive states inside the work
// area's rectangle (border included; runs of fewer than two states are
// dropped). The work area's corners are read at every make.
#include <list>
#include <vector>

#include "extension/CurvesExtension.h"
#include "plot/WorkArea.h"
#include "riemann/wavecurve/WaveCurve.h"

class WaveCurveWorkAreaExtension : public CurvesExtension {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  WaveCurveWorkAreaExtension(WorkArea<2> const& workArea, WaveCurve<2> const& waveCurve, ConsLaw<2> const& law,
                             Scales<2> const& scales, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                             Interval const& speeds, Family const& family, Sense const& sense,
                             Projection const& projection, CharacteristicSide const& side,
                             SignsChoice const& signsChoice, CurveAttributes const& attributes,
                             ParallelMode const& parallelMode, double const& exclusionFactor);

  void setUpCurves(std::vector<::Curve<2>>& curves) override;
  // The runs of every component, in order.
  void extract_lCurves(std::list<std::vector<DVec>>& out) const;

private:
  DVec const* lower_;
  DVec const* upper_;
  WorkArea<2> const& workArea_;
  WaveCurve<2> const& waveCurve_;
};
