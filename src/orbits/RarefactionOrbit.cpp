#include "orbits/RarefactionOrbit.h"

#include <iostream>

#include "numerics/conslaw/EigenvaluesExpression.h"
#include "orbits/BoundaryStoppingCriterion.h"
#include "orbits/ObstacleStoppingCriterion.h"
#include "helia/ErrorLines.h"

RarefactionOrbit<2>::RarefactionOrbit(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                                      Family const& family, Sense const& sense, OrbitConfig<2> const& config,
                                      CriteriaList const& extra, bool const& inflection)
    : RarefactionField<2>(law, direction_, family),
      Orbit<2>(boundary, scales, RarefactionField<2>::field(), ownCriteria_, config),
      law_(law),
      boundary_(boundary),
      family_(family),
      sense_(sense),
      config_(config),
      extraCriteria_(extra),
      inflection_(inflection),
      coincidenceJet_(law),
      directionalDerivativeJet_(law, direction_, family) {}

RarefactionOrbit<2>::RarefactionOrbit(RarefactionOrbit const& other)
    : rarefaction_detail::OwnCriteria(),
      rarefaction_detail::Direction(other),
      RarefactionField<2>(other.law_, direction_, other.family_),
      Orbit<2>(other, other.boundary_, RarefactionField<2>::field(), ownCriteria_),
      law_(other.law_),
      boundary_(other.boundary_),
      family_(other.family_),
      sense_(other.sense_),
      config_(other.config_),
      extraCriteria_(other.extraCriteria_),
      inflection_(other.inflection_),
      coincidenceJet_(other.law_),
      directionalDerivativeJet_(other.law_, direction_, other.family_),
      eigenvalues_(other.eigenvalues_) {
  // The own list is what the orbit's list ends with; the flag may have
  // changed since the source's run, in which case the reason is not taken
  // over.
  setupStoppingCriteria();
  adoptStoppingReason(other);
}

void RarefactionOrbit<2>::setupStoppingCriteria() {
  ownCriteria_.clear();
  ownCriteria_.push_back(std::make_shared<BoundaryStoppingCriterion<2>>(orbitState(), boundary_));
  ownCriteria_.push_back(std::make_shared<ObstacleStoppingCriterion<2>>(orbitState(), odeSolver(), Orbit<2>::field(),
                                                                        coincidenceJet_, "Coincidence"));
  if (inflection_)
    ownCriteria_.push_back(std::make_shared<ObstacleStoppingCriterion<2>>(orbitState(), odeSolver(), Orbit<2>::field(),
                                                                          directionalDerivativeJet_, "Inflection"));
  ownCriteria_.insert(ownCriteria_.end(), extraCriteria_.begin(), extraCriteria_.end());
}

void RarefactionOrbit<2>::prepareNextStep() {
  Eigenvalue ev;
  EigenvaluesExpression<2>(law_).get(orbitState().nextPoint(), ev, family_);
  eigenvalues_.push_back(ev);
  direction_ = orbitState().currPoint() - orbitState().prevPoint();
}

void RarefactionOrbit<2>::makeOrbit() {
  setupStoppingCriteria();
  points_.clear();
  arrows_.clear();
  eigenvalues_.clear();

  VecMat::FixedVector<double, 2> const x0 = orbitState().currPoint();
  EigenvaluesExpression<2> const speeds(law_);
  Eigenpair<2> ep;
  speeds.get(x0, ep, family_);
  // A complex pair: the curve is the start alone; its owner reports it.
  if (ep.eigenvalue.imag != 0) {
    points_.push_back(x0);
    eigenvalues_.push_back(ep.eigenvalue);
    return;
  }
  double const lambda0 = ep.eigenvalue.real;
  direction_ = ep.rightReal;
  VecMat::FixedVector<double, 1> d;
  directionalDerivativeJet_.evaluate(d, x0);
  if (d[0] != 0) {  // a NaN counts as not zero
    if ((sense_ == Sense::Forward && d[0] < 0) || (sense_ == Sense::Backward && d[0] > 0)) direction_ = -1.0 * direction_;
    orbitState().setUp(x0, x0, x0, 0.0, config_.stepSize, 0);
    eigenvalues_.push_back(ep.eigenvalue);
    Orbit<2>::makeOrbit();
    // A stop at an edge or an obstacle keeps the bound found by its
    // criterion in place of the step's end, whose eigenvalue was taken
    // already: the last speed must belong to the state kept.
    if (!points_.empty() && eigenvalues_.size() == points_.size())
      speeds.get(points_.back(), eigenvalues_.back(), family_);
    return;
  }
  // The start lies on the inflection locus: which way the speed grows is
  // not known from the derivative.
  VecMat::FixedVector<double, 2> const x1 = x0 + 0.001 * direction_;
  Eigenvalue ev1;
  speeds.get(x1, ev1, family_);
  double const lambda1 = ev1.real;
  if ((sense_ == Sense::Forward && lambda1 > lambda0) || (sense_ == Sense::Backward && lambda0 > lambda1))
    ErrorLines::warning("RarefactionOrbit<N>::makeOrbit(): not implemented\n");
  else
    ErrorLines::warning("RarefactionOrbit<N>::makeOrbit(): failed to construct orbit\n");
}
