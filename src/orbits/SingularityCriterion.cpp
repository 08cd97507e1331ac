/*
 * Compares both ends of the orbit's latest step with a list of singular points and remembers the
 * one that stops the orbit. The check writes that point and bound() hands it out, so bound() has a
 * meaning only after a check that returned true.
 */
#include "orbits/SingularityCriterion.h"

#include <iostream>
#include <sstream>
#include <utility>

#include "helia/Debug.h"
#include "orbits/OrbitsChannels.h"

template <std::size_t N>
SingularityCriterion<N>::SingularityCriterion(OrbitState<N> const& state, std::vector<DVecN> singularPoints,
                                              double singularityDistance)
    : StoppingCriterion<N>(state, "Singularity"),
      singularPoints_(std::move(singularPoints)),
      singularityDistance_(singularityDistance) {
  if (Debug::debugging(OrbitsChannels::singularityCriterion)) {
    std::ostringstream os;
    os << "SingularityCriterion<N>::ctor(): " << singularPoints_.size() << " singularities\n";
    std::cerr << os.str();
  }
}

template <std::size_t N>
bool SingularityCriterion<N>::check() const {
  DVecN const y0 = this->state_.currPoint();
  DVecN const y1 = this->state_.nextPoint();
  for (DVecN const& p : singularPoints_) {
    double const nextDist = VecMat::norm(p - y1);
    // Written as a negation so that a NaN distance is skipped too.
    if (!(nextDist < singularityDistance_)) continue;
    // Asked only near a singular point: most steps are far from all.
    bool const tracing = Debug::debugging(OrbitsChannels::singularityCriterion);
    double const currDist = VecMat::norm(p - y0);
    if (tracing) {
      std::ostringstream os;
      os << "currPoint = " << y0 << " nextPoint = " << y1 << " distSingularity = " << singularityDistance_
         << " currDist = " << currDist << " nextDist = " << nextDist << " absStepSize = " << nextDist << '\n';
      std::cerr << os.str();
    }
    // With a distance of 0.1, a step from 0.12 to 0.08 away stops the orbit, while one from 0.05
    // to 0.08 does not. Equal distances do not stop it either.
    if (currDist > nextDist) {
      singularity_ = p;
      if (tracing) std::cerr << "SingularityCriterion<N>::check(): applied\n";
      return true;
    }
  }
  return false;
}

template class SingularityCriterion<2>;
