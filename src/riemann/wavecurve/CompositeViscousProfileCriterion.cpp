#include "riemann/wavecurve/CompositeViscousProfileCriterion.h"

#include "numerics/conslaw/ShockWave.h"
#include "orbits/ExtensionConnectionVerifier.h"

namespace {

// The verifiers of the criteria integrate each set-up in one go.
bool const NOT_STEPWISE = false;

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
  ExtensionConnectionVerifier<2> verifier(inputs_.factory, inputs_.law, inputs_.scales, inputs_.boundary,
                                          inputs_.config, inputs_.attributes, shock, family_, NOT_STEPWISE);
  verifier.make();
  return verifier.isConnected() ? A::Admissible : A::Inadmissible;
}

ClassShockPoint<2> CompositeViscousProfileCriterion<2>::bound(ClassShockPoint<2> const& a,
                                                              ClassShockPoint<2> const& b) const {
  return midpoint(a, b);
}

WaveCurveEndType CompositeViscousProfileCriterion<2>::endType(ClassShockPoint<2> const&,
                                                              ClassShockPoint<2> const&) const {
  return WaveCurveEndType::AdmissibilityBoundary;
}
