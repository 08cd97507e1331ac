#include "riemann/wavecurve/CompositeViscousProfileCriterion.h"

#include <algorithm>

#include "numerics/conslaw/ShockWave.h"
#include "orbits/ExtensionConnectionVerifier.h"
#include "riemann/wavecurve/CompositeStates.h"

namespace {

// The verifiers of the criteria integrate each set-up in one go.
bool const NOT_STEPWISE = false;
// The largest equilibrium perturbation, as a fraction of the shock's jump.
constexpr double JUMP_FRACTION = 0.25;

}  // namespace

CompositeViscousProfileCriterion<2>::CompositeViscousProfileCriterion(
    ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
    ProfileODEConfig<2> const& config, CurveAttributes const& attributes, Family const& family, Sense const& sense,
    EnablingBit enabling)
    : PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>("Composite Viscous Profile Criterion", enabling),
      inputs_{factory, law, scales, boundary, config, attributes},
      family_(family),
      sense_(sense) {}

void CompositeViscousProfileCriterion<2>::prepare(ClassShockPoint<2> const& first) const {
  inputs_.prepareLoci(first.leftState().coords());
}

WaveCurveComponentAdmissibility CompositeViscousProfileCriterion<2>::isAdmissible(ClassShockPoint<2> const& q) const {
  using A = WaveCurveComponentAdmissibility;
  ViscSignsType const type = q.viscSignsType();
  if (type == ViscSignsType::Slow_Inflection || type == ViscSignsType::Fast_Inflection) return A::Admissible;
  ShockWave<2> shock;
  shock.set(inputs_.law, inputs_.scales, q, sense_);
  // The orbits start at the equilibria perturbed by the setting; from a
  // composite state near its base state (near an inflection) that would
  // overshoot the other equilibrium. The perturbation is kept to a quarter
  // of the jump, and the size of the field at which an orbit counts as
  // having come to rest shrinks with it: at the sonic base state, a
  // saddle-node, the field grows as the square of the distance.
  ProfileODEConfig<2> config = inputs_.config;
  double const jump = VecMat::norm(shock.rightState() - shock.leftState());
  double const perturbation = std::min(config.equilibriumPerturbation, JUMP_FRACTION * jump);
  if (perturbation < config.equilibriumPerturbation) {
    double const ratio = perturbation / config.equilibriumPerturbation;
    config.minNormRHS *= ratio * ratio;
    config.equilibriumPerturbation = perturbation;
  }
  ExtensionConnectionVerifier<2> verifier(inputs_.factory, inputs_.law, inputs_.scales, inputs_.boundary, config,
                                          inputs_.attributes, shock, family_, NOT_STEPWISE);
  verifier.make();
  return verifier.isConnected() ? A::Admissible : A::Inadmissible;
}

ClassShockPoint<2> CompositeViscousProfileCriterion<2>::bound(ClassShockPoint<2> const& a,
                                                              ClassShockPoint<2> const& b) const {
  // The midpoint of two composite points lies off the composite curve by
  // the chord's sagitta: its composite state is solved again at its base
  // state (the midpoint of theirs, on the rarefaction's chord between
  // them). When that fails the boundary is a itself, a state of the curve.
  ClassShockPoint<2> q = midpoint(a, b);
  bool const forward = sense_ == Sense::Forward;
  std::size_t const base = forward ? 0 : 2, state = forward ? 2 : 0;
  auto pair = [](ClassShockPoint<2> const& p, std::size_t k) { return VecMat::makeVector(p.coords_[k], p.coords_[k + 1]); };
  VecMat::FixedVector<double, 2> const B = pair(q, base), guess = pair(q, state);
  ClassShockPoint<2> solved = q;
  if (CompositeStates::solve(inputs_.law, inputs_.scales, family_, sense_, B, guess, solved) &&
      CompositeStates::nearGuess(B, guess, pair(solved, state)))
    return solved;
  ClassShockPoint<2> p = a;
  p.viscSignsType_ = q.viscSignsType_;
  p.signs_ = q.signs_;
  return p;
}

WaveCurveEndType CompositeViscousProfileCriterion<2>::endType(ClassShockPoint<2> const&,
                                                              ClassShockPoint<2> const&) const {
  return WaveCurveEndType::AdmissibilityBoundary;
}
