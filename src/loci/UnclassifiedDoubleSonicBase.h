#pragma once
// The bases of a raw double sonic locus: a result drawn per kind of space,
// the plotter of its curve of 4-D contour points, and the correspondence
// between its left and right states.
#include "loci/CorrespInterface.h"
#include "numerics/conslaw/ConsPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"

class UnclassifiedDoubleSonicBase : public MultiSpaceResult,
                                    public PLCurvePlotter<2, ConsPoint<4>>,
                                    public CorrespInterface<Correspondence<2, ConsPoint<4>>> {
public:
  explicit UnclassifiedDoubleSonicBase(ConsLaw<2> const& law) : PLCurvePlotter<2, ConsPoint<4>>(law) {}
  UnclassifiedDoubleSonicBase(UnclassifiedDoubleSonicBase const&) = default;
  using MultiSpaceResult::generalGeomObj;
};
