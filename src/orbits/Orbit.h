#pragma once
// One trajectory of an autonomous planar vector field y' = f(y), integrated
// step by step from a start state until one of an ordered list of stopping
// criteria says stop.
//
// The owner puts the start into `orbitState()` (the start point as current,
// previous and next point, the current time and the next time, whose
// difference is the first time increment and whose sign the direction of
// integration) and sets `backward` to match; `makeOrbit()` then records the
// points, a sparse list of direction arrows and the criterion that ended
// the orbit. The last point of a stopped orbit is the criterion's bound
// point (the crossing with the domain's edge, for instance), not the raw
// integrator step.
//
// Criteria, in the order they are asked: "Cube" (the configuration's domain
// box), "ConvexRegion" (the boundary's polygon), "MinNormIncrement",
// "MaxStep", "MinNormRHS", "HomogeneousOrbit" (the step-size control),
// "Singularity" (only with singular points), then the caller's criteria.
// "MinNormRHS" and "HomogeneousOrbit" read the field through one memo of
// the run (FieldValueMemo), which remembers the last value when the orbit
// says that its field stays the same along a run.
//
// The orbit refers to its scales, field, extra criteria and configuration,
// which must outlive it; its criteria refer to its state, so an orbit is
// not moved while they are alive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Scales.h"
#include "numerics/ode/Field.h"
#include "numerics/ode/ODESolver.h"
#include "orbits/ArrowSetup.h"
#include "orbits/FieldValueMemo.h"
#include "orbits/MinNormIncrementCriterion.h"
#include "orbits/OrbitConfig.h"
#include "orbits/OrbitState.h"
#include "orbits/StoppingCriterion.h"

template <std::size_t N>
class Orbit {
public:
  using DVecN = VecMat::FixedVector<double, N>;
  using CriterionPtr = std::shared_ptr<StoppingCriterion<N>>;
  using CriteriaList = std::vector<CriterionPtr>;

  Orbit(Boundary<N> const& boundary, Scales<N> const& scales, Field<N> const& field, CriteriaList const& extra,
        OrbitConfig<N> const& config);
  // Shares the criterion objects and the solver's back end with the
  // source; the next `makeOrbit()` rebuilds the criteria.
  Orbit(Orbit const& other);
  Orbit& operator=(Orbit const&) = delete;
  virtual ~Orbit() = default;

  // Called after every accepted point and after a bound point; derived
  // orbits update what their field depends on.
  virtual void prepareNextStep() {}
  // Integrates from the state that the owner prepared.
  virtual void makeOrbit();

  void setupStoppingCriteria();
  // Asks the criteria in order; true when one of them stops the orbit (see
  // the source for the start point and the bound point).
  bool shouldStop(bool initial);
  // The first criterion in list order whose applied flag is set; empty when
  // none.
  CriterionPtr stoppingReason() const;

  OrbitState<N>& orbitState() { return orbitState_; }
  OrbitState<N> const& orbitState() const { return orbitState_; }
  std::vector<DVecN> const& points() const { return points_; }
  std::vector<ArrowSetup<N>> const& arrows() const { return arrows_; }
  CriteriaList const& criteria() const { return criteria_; }
  ODESolver<N>& odeSolver() { return odeSolver_; }
  Field<N> const& field() const { return field_; }
  OrbitConfig<N> const& config() const { return config_; }

  bool backward = false;

protected:
  // Whether the field stays the same for a whole run, so that a value of it
  // at a point may be used again at the same point later in the run. False
  // here: an orbit whose `prepareNextStep` changes the field (a rarefaction
  // orbit's orientation) must not reuse values.
  virtual bool fieldFixedAlongRun() const { return false; }

  // A copy over another field and another list of extra criteria (those of
  // a derived copy), with a solver of its own over that field and no
  // criteria yet.
  Orbit(Orbit const& other, Boundary<N> const& boundary, Field<N> const& field, CriteriaList const& extra);
  // Rebuilds the criteria and takes over which of them ended the source's
  // last run (when both lists name the same criteria in the same order), so
  // that a copy tells the same stopping reason without referring to the
  // source's criteria.
  void adoptStoppingReason(Orbit const& source);

  std::vector<DVecN> points_;
  std::vector<ArrowSetup<N>> arrows_;

private:
  Scales<N> const& scales_;
  Field<N> const& field_;
  CriteriaList const& extraCriteria_;
  OrbitConfig<N> const& config_;
  std::shared_ptr<MinNormIncrementCriterion<N>> minNormIncrementCriterion_;
  CriteriaList criteria_;
  OrbitState<N> orbitState_;
  ODESolver<N> odeSolver_;
};

extern template class Orbit<2>;
