#include "orbits/StandaloneEquilibria.h"

void StandaloneEquilibria<2>::make() {
  selector.setRefState(StandaloneEquilibria_pbase<2>::refState);
  // The selector result records the current mode and makes its locus: the
  // one whose polylines `curves` reads now.
  selector.selectorResult.make();
  Equilibria<2, ConsPoint<2>>::make();
}

std::string const& StandaloneEquilibria<2>::name() const {
  static std::string const text = "Equilibria";
  return text;
}
