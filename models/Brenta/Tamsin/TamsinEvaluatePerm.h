#pragma once
// Quadratic relative permeabilities in the shape of libbrenta's
// permeability hook `evaluatePerm`: kw = sw^2, ko = so^2, kg = sg^2 of the
// (already normalised) saturations, without clipping. The five further
// doubles and the parameter record are ignored. Exported with plain
// linkage; a program installs it as the hook if it wants to.
#include <type_traits>

#include "BrentaFlux.h"

extern "C" void tamsinEvaluatePerm(double* kw, double* ko, double* kg, double* dkw_dw, double* dkw_do,
                                   double* dko_dw, double* dko_do, double* dkg_dw, double* dkg_do, double* d2kw_dww,
                                   double* d2kw_dwo, double* d2kw_doo, double* d2ko_dww, double* d2ko_dwo,
                                   double* d2ko_doo, double* d2kg_dww, double* d2kg_dwo, double* d2kg_doo, double sw,
                                   double so, double sg, double x0, double x1, double x2, double x3, double x4,
                                   double const* params, int order);

static_assert(std::is_same_v<decltype(&tamsinEvaluatePerm), BrentaPermFunction>,
              "tamsinEvaluatePerm must have the shape of the permeability hook");
