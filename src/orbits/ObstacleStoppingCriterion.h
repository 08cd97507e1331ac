#pragma once
// A criterion, named by its owner ("Coincidence", "Inflection"), that stops
// an orbit whose step crosses an obstacle, the zero set of phi: phi(y0)
// phi(y1) < 0.
//
// The bound is found by bisection in time along the orbit itself: the
// bracket [ta, tb] starts as the step's time interval of width W, each
// round integrates from the bracket's start point to the middle time and
// keeps the half whose ends phi takes with opposite signs, until the
// bracket is at most 0.001 W wide (ten rounds; at most 25). Each round is
// a fresh integration from the bracket's start. The result is
// the bracket's start point, the last point computed on y0's side of the
// obstacle (y0 itself when no round ran). A failed integration writes a
// warning and throws std::logic_error "failed to construct orbit", which the
// orbit catches (it then ends without a bound point).
#include <memory>
#include <string>

#include "numerics/ode/Field.h"
#include "numerics/ode/ODESolver.h"
#include "orbits/Obstacle.h"
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class ObstacleStoppingCriterion : public StoppingCriterion<N> {
public:
  using typename StoppingCriterion<N>::DVecN;

  static constexpr unsigned maxBisectionSteps = 25;
  static constexpr double relativeTimeTolerance = 0.001;

  ObstacleStoppingCriterion(OrbitState<N> const& state, ODESolver<N>& solver, Field<N> const& field,
                            Jet<N, 1> const& phi, std::string const& name);

  DVecN bound() const override;
  bool check() const override;

  Obstacle<N> const& obstacle() const { return *obstacle_; }
  Field<N> const& field() const { return field_; }

private:
  ODESolver<N>& solver_;
  Field<N> const& field_;
  std::shared_ptr<Obstacle<N>> obstacle_;
};

extern template class ObstacleStoppingCriterion<2>;
