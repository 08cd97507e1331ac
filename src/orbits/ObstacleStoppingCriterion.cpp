/*
 * Stops an orbit at the zero set of phi and finds its last point before that set by bisection in
 * time. check() looks only at the signs of phi at both ends of the step. bound() then integrates
 * parts of the same step again with the solver it was given, and it presumes the sign change that
 * check() has found.
 */
#include "orbits/ObstacleStoppingCriterion.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

template <std::size_t N>
ObstacleStoppingCriterion<N>::ObstacleStoppingCriterion(OrbitState<N> const& state, ODESolver<N>& solver,
                                                        Field<N> const& field, Jet<N, 1> const& phi,
                                                        std::string const& name)
    : StoppingCriterion<N>(state, name),
      solver_(solver),
      field_(field),
      obstacle_(std::make_shared<Obstacle<N>>(phi)) {}

template <std::size_t N>
bool ObstacleStoppingCriterion<N>::check() const {
  return obstacle_->intersect(this->state_.currPoint(), this->state_.nextPoint());
}

template <std::size_t N>
typename ObstacleStoppingCriterion<N>::DVecN ObstacleStoppingCriterion<N>::bound() const {
  DVecN a = this->state_.currPoint();
  double ta = this->state_.currTime();
  double tb = this->state_.nextTime();
  double phiB = obstacle_->value(this->state_.nextPoint());
  double tm = 0.5 * (ta + tb);
  // The absolute value lets the same loop serve a step that runs backwards in time. A step of
  // width 0 runs no round, and y0 is returned.
  double const W = std::fabs(tb - ta);
  solver_.initialize();
  unsigned iterations = 0;
  // Ten halvings leave W / 1024, about 0.00098 W, which is within the tolerance; nine leave W /
  // 512, about 0.00195 W, which is not.
  while (iterations < maxBisectionSteps && std::fabs(ta - tb) > relativeTimeTolerance * W) {
    DVecN m;
    unsigned long nSteps = 1;
    // Every round starts a new problem at (ta, a): a back end that would
    // continue its own history (LSODE) could not go back behind the time it
    // has reached, and the bracket's start moves only forwards.
    int const status = solver_.integrate_step(ta, a, tm, true, m, nSteps);
    ++iterations;
    if (status != ODESOLVER_STEP_DONE) {
      std::ostringstream os;
      os << "ObstacleStoppingCriterion<N>::bound(): odeSolver_.integrate_step() returned " << status << '\n';
      ErrorLines::warning(os.str());
      throw std::logic_error("failed to construct orbit");
    }
    double const phiM = obstacle_->value(m);
    // The middle point replaces the end whose side it shares. With phiB = -2, a phiM of -0.5 pulls
    // tb back to tm, while a phiM of 0.5, or of exactly 0, moves the start to m. Point and time of
    // the start must move together, since the next round integrates from that pair.
    if (phiM * phiB > 0) {
      phiB = phiM;
      tb = tm;
    } else {
      a = m;
      ta = tm;
    }
    tm = 0.5 * (ta + tb);
  }
  if (Debug::debugging(OrbitsChannels::stoppingCriterion)) {
    std::ostringstream os;
    os << "number of iterations = " << iterations << '\n';
    std::cerr << os.str();
  }
  return a;
}

template class ObstacleStoppingCriterion<2>;
