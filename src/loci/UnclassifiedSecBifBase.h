#pragma once
// The bases of a raw secondary bifurcation locus (the general one and the
// model's): a result drawn per kind of space, the plotter of its curve of
// 4-D contour points, and the correspondence between its left and right
// states.
#include "loci/CorrespInterface.h"
#include "numerics/conslaw/ConsPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"

class UnclassifiedSecBifBase : public MultiSpaceResult,
                               public PLCurvePlotter<2, ConsPoint<4>>,
                               public CorrespInterface<Correspondence<2, ConsPoint<4>>> {
public:
  explicit UnclassifiedSecBifBase(ConsLaw<2> const& law) : PLCurvePlotter<2, ConsPoint<4>>(law) {}
  UnclassifiedSecBifBase(UnclassifiedSecBifBase const&) = default;
  using MultiSpaceResult::generalGeomObj;
};
