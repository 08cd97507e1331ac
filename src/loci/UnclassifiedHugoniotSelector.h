#pragma once
// The unclassified Hugoniot locus made by name for computations that need a
// locus of their own (the standalone equilibria): the factory's "Contour
// Unclassified Hugoniot" as the general computation and, when the model
// enrolled one, its "Model Unclassified Hugoniot" (else the general one
// again), with a selector result that makes the one of the current
// "Calculation Mode" and a selector of their polylines.
#include <list>
#include <memory>

#include "results/Factory.h"
#include "loci/StandaloneUnclassifiedHugoniot.h"
#include "results/CalcModeSelector.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Result.h"
#include "results/UnrecognizedResult.h"
#include "settings/LociEnums.h"

template <std::size_t N>
class UnclassifiedHugoniotSelector;

template <>
class UnclassifiedHugoniotSelector<2> {
public:
  using ResultFactory = FactoryShared<Result, UnrecognizedResult>;
  using Polylines = std::list<std::list<ConsPoint<2>>>;

  // Throws std::logic_error when the factory's products are not unclassified
  // loci that own their state.
  UnclassifiedHugoniotSelector(ResultFactory const& factory, CalcMode const& calcMode);
  UnclassifiedHugoniotSelector(UnclassifiedHugoniotSelector const&) = delete;
  UnclassifiedHugoniotSelector& operator=(UnclassifiedHugoniotSelector const&) = delete;

  // Makes the computation of the recorded choice (Model until the selector
  // result's first make).
  void make();
  // Sets the state of both computations (they may be one object).
  void setRefState(VecMat::FixedVector<double, 2> const& state);

  ResultFactory const& factory;
  std::shared_ptr<StandaloneUnclassifiedHugoniot<2>> generalPtr;
  std::shared_ptr<StandaloneUnclassifiedHugoniot<2>> modelPtr;
  CalcModeSelectorResult<StandaloneUnclassifiedHugoniot<2>> selectorResult;
  CalcModeSelector<Polylines> curves;
};
