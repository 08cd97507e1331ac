#include "numerics/conslaw/SpeedRange.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlopt.hpp>

#include "doral/nice_range.h"
#include "numerics/conslaw/SpeedRangeData.h"

namespace {

// The knobs of the minimisations (NLopt's MMA), by role.
// How far the speed-range constraint may be violated at an optimum.
constexpr double CONSTRAINT_TOLERANCE = 1e-8;
// The stop rules: relative and absolute changes of the state and of the
// speed below which a minimisation ends.
constexpr double STATE_RELATIVE_TOLERANCE = 1e-4;
constexpr double STATE_ABSOLUTE_TOLERANCE = 1e-6;
constexpr double SPEED_RELATIVE_TOLERANCE = 1e-4;
constexpr double SPEED_ABSOLUTE_TOLERANCE = 1e-6;
// The most evaluations of one minimisation.
constexpr int MAX_EVALUATIONS = 100;

// One minimisation over the polygon from its start point; the optimum value.
// NLopt's C++ interface throws on every negative result code (a failure, a
// forced stop after a callback threw, round-off limits); the positive codes,
// the stop at the evaluation limit included, are successes.
double minimise(nlopt::func objective, ObjectiveData& objectiveData, ConstraintData& constraintData,
                Domain<2> const& domain, char const* which) {
  nlopt::opt opt(nlopt::LD_MMA, 2);
  opt.set_lower_bounds(std::vector<double>{domain.lower()[0], domain.lower()[1]});
  opt.set_upper_bounds(std::vector<double>{domain.upper()[0], domain.upper()[1]});
  opt.set_min_objective(objective, &objectiveData);
  opt.add_inequality_constraint(speedRangeConstraint, &constraintData, CONSTRAINT_TOLERANCE);
  opt.set_xtol_rel(STATE_RELATIVE_TOLERANCE);
  opt.set_xtol_abs(STATE_ABSOLUTE_TOLERANCE);
  opt.set_ftol_rel(SPEED_RELATIVE_TOLERANCE);
  opt.set_ftol_abs(SPEED_ABSOLUTE_TOLERANCE);
  opt.set_maxeval(MAX_EVALUATIONS);
  auto const& start = constraintData.polygon_.start();
  std::vector<double> x{start[0], start[1]};
  double value = 0.0;
  try {
    opt.optimize(x, value);
  } catch (std::exception const&) {
    throw std::logic_error(std::string("ERROR in nlopt_optimize(") + which + ")");
  }
  return value;
}

}  // namespace

void SpeedRange::make() {
  ObjectiveData objectiveData(law_);
  ConstraintData constraintData(domain_);
  minSpeed_ = minimise(speedRangeMinObjective, objectiveData, constraintData, domain_, "min");
  maxSpeed_ = -minimise(speedRangeMaxObjective, objectiveData, constraintData, domain_, "max");
  plenar::nice_range(minSpeed_, maxSpeed_);
}
