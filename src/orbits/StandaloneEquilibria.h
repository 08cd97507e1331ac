#pragma once
// Equilibria of a shock that own their inputs, made by name from the result
// factory ("Equilibria"): the profile orbits ask for one to learn where
// they must stop, and the connection verifiers on worker threads make one
// each. The user writes `refState` and `speed` and makes; the list is
// written to `equilibria`. The locus is the wrapper's own (see
// UnclassifiedHugoniotSelector), made for the current "Calculation Mode"
// at every make. store records nothing.
//
// The locus does not depend on the speed, and the tests of one shock curve
// ask for the equilibria of one reference state at many speeds, each on an
// object of its own. So of the last few loci that the model's own
// computation ("Model" mode, when the model enrolled one) made on the
// calling thread the tables of their speed functions (ShockSpeedTable) are
// kept, by state, law, parameters and grid, and a make for one of them
// searches its table instead of making the locus again; and the last few
// hundred lists found on such tables are kept with their speed and shock
// tolerances, as the tests of a composite curve ask for some lists again.
// In that mode the wrapper's own locus is left without its polylines: their
// points go to the node reserve of the locus computation once the table is
// made.
#include <vector>

#include "orbits/Equilibria.h"
#include "loci/UnclassifiedHugoniotSelector.h"

template <std::size_t N>
struct StandaloneEquilibria_pbase;

template <>
struct StandaloneEquilibria_pbase<2> {
  StandaloneEquilibria_pbase(FactoryShared<Result, UnrecognizedResult> const& factory, CalcMode const& calcMode)
      : selector(factory, calcMode) {}

  VecMat::FixedVector<double, 2> refState{0.0};
  double speed = 0.0;
  std::vector<ConsPoint<2>> equilibria;
  UnclassifiedHugoniotSelector<2> selector;
};

template <std::size_t N>
class StandaloneEquilibria;

template <>
class StandaloneEquilibria<2> : public StandaloneEquilibria_pbase<2>, public Equilibria<2, ConsPoint<2>> {
public:
  StandaloneEquilibria(FactoryShared<Result, UnrecognizedResult> const& factory, CalcMode const& calcMode,
                       ConsLaw<2> const& law, Scales<2> const& scales)
      : StandaloneEquilibria_pbase<2>(factory, calcMode),
        Equilibria<2, ConsPoint<2>>(law, scales, selector.curves, StandaloneEquilibria_pbase<2>::refState,
                                    StandaloneEquilibria_pbase<2>::speed, equilibria) {}
  StandaloneEquilibria(StandaloneEquilibria const&) = delete;
  StandaloneEquilibria& operator=(StandaloneEquilibria const&) = delete;

  // Makes the locus of `refState` for the current mode, then the equilibria
  // on it.
  void make() override;
  void store(bool) override {}
  std::string const& name() const override;
};
