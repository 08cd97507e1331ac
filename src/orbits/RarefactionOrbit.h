#pragma once
// A rarefaction curve of one family through a state: the integral curve of
// the family's right eigenvectors, followed in the direction in which the
// family's characteristic speed increases (sense Forward) or decreases
// (sense Backward), until it meets the boundary, the coincidence locus
// (where the two speeds meet) or, on request, the family's inflection locus
// (where the speed stops changing along the curve).
//
// Its criteria follow those of every orbit: "Boundary", "Coincidence", then
// "Inflection" when the inflection flag is set, then the caller's. Beside
// the points it keeps the family's eigenvalue at every point.
//
// The field is oriented by the direction of the last step, so the orbit
// never reverses where the eigenvector's sign flips; the same direction
// orients the inflection function, whose sign along the orbit is then the
// sign of the speed's change.
#include <memory>
#include <vector>

#include "loci/CoincidenceJet.h"
#include "numerics/basics/EigenProblem.h"
#include "orbits/Orbit.h"
#include "orbits/RarefactionField.h"
#include "riemann/contour/DirectionalDerivativeJet.h"

namespace rarefaction_detail {

// The members that the field and the orbit are built over, in bases of
// their own so that they exist before them.
struct OwnCriteria {
  std::vector<std::shared_ptr<StoppingCriterion<2>>> ownCriteria_;
};
struct Direction {
  VecMat::FixedVector<double, 2> direction_;
};

}  // namespace rarefaction_detail

template <std::size_t N>
class RarefactionOrbit;

template <>
class RarefactionOrbit<2> : private rarefaction_detail::OwnCriteria,
                            private rarefaction_detail::Direction,
                            private RarefactionField<2>,
                            public Orbit<2> {
public:
  // All by reference; the inflection flag is read at each run.
  RarefactionOrbit(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales, Family const& family,
                   Sense const& sense, OrbitConfig<2> const& config, CriteriaList const& extra, bool const& inflection);
  // An independent orbit: its field, jets and criteria refer to its own
  // direction, jets and lists; it tells the same stopping reason.
  RarefactionOrbit(RarefactionOrbit const& other);
  RarefactionOrbit& operator=(RarefactionOrbit const&) = delete;

  // Appends the eigenvalue at the state's next point and takes the last
  // step as the direction of travel.
  void prepareNextStep() override;
  // From the state's current point (see the source for the start cases).
  void makeOrbit() override;

  void setupStoppingCriteria();

  // Parallel to the points after a normal run.
  std::vector<Eigenvalue> const& eigenvalues() const { return eigenvalues_; }
  VecMat::FixedVector<double, 2> const& direction() const { return direction_; }

private:
  ConsLaw<2> const& law_;
  Boundary<2> const& boundary_;
  Family const& family_;
  Sense const& sense_;
  OrbitConfig<2> const& config_;
  CriteriaList const& extraCriteria_;
  bool const& inflection_;
  CoincidenceJet<2> coincidenceJet_;
  DirectionalDerivativeJet<2> directionalDerivativeJet_;
  std::vector<Eigenvalue> eigenvalues_;
};
