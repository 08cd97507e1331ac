#pragma once
// The settings a result hands to its plotters, as one record of references
// owned by the result: the family, the sense, the curve attributes, the
// projection of two-state curves and a point (the result's reference state).

#include <cstddef>

#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"
#include "settings/FlagSets.h"

template <std::size_t N>
struct PlotControl {
  Family const& family;
  Sense const& sense;
  CurveAttributes const& curveAttributes;
  Projection const& projection;
  VecMat::FixedVector<double, N> const& point;
};
