#pragma once
// A classified Hugoniot locus that owns its reference state and sense, made
// by name from the result factory ("Hugoniot") for computations that need a
// locus of their own, such as the shock curve. The user writes the state
// and sense (setRefState, setSense) and makes; refState(), sense() and
// classification() read the locus. Each make runs the unclassified locus of
// the "Calculation Mode" it meets (see UnclassifiedHugoniotSelector). store
// records nothing.
#include <cstddef>

#include "loci/Hugoniot.h"
#include "loci/UnclassifiedHugoniotSelector.h"

template <std::size_t N>
struct StandaloneHugoniotBase;

template <>
struct StandaloneHugoniotBase<2> {
  StandaloneHugoniotBase(FactoryShared<Result, UnrecognizedResult> const& factory, CalcMode const& calcMode)
      : selector(factory, calcMode) {}

  VecMat::FixedVector<double, 2> refState{0.0};
  Sense sense = Sense::Forward;
  UnclassifiedHugoniotSelector<2> selector;
};

template <std::size_t N>
class StandaloneHugoniot;

template <>
class StandaloneHugoniot<2> : private StandaloneHugoniotBase<2>, public Hugoniot<2> {
public:
  StandaloneHugoniot(FactoryShared<Result, UnrecognizedResult> const& factory, CalcMode const& calcMode,
                     ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid,
                     CurveAttributes const& attributes, Projection const& projection, Interval const& interval);
  StandaloneHugoniot(StandaloneHugoniot const&) = delete;
  StandaloneHugoniot& operator=(StandaloneHugoniot const&) = delete;

  // The inputs of the next make.
  void setRefState(DVec const& state) { StandaloneHugoniotBase<2>::refState = state; }
  void setSense(Sense s) { StandaloneHugoniotBase<2>::sense = s; }
  // The state and sense of the next make, for computations that follow them
  // by reference.
  DVec const& inputRefState() const { return StandaloneHugoniotBase<2>::refState; }
  Sense const& inputSense() const { return StandaloneHugoniotBase<2>::sense; }

  // Makes the locus of the state set, classified with the sense set.
  void make() override;
  void store(bool) override {}

  using Hugoniot<2>::refState;
  using Hugoniot<2>::sense;
};
