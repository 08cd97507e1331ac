/*
 * Decides point by point whether a shock from the reference state has a viscous profile, trying
 * cheap tests on type and distance before it integrates. The loci are prepared from the reference
 * state alone; each remaining test then builds its own shock and verifier. Where the verdict
 * changes between two points, the boundary is placed by geometry, without another integration.
 */
#include "riemann/wavecurve/ShockViscousProfileCriterion.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "numerics/conslaw/ShockWave.h"
#include "orbits/LaxShockConnectionVerifier.h"

namespace {

// The verifiers of the criteria integrate each set-up in one go.
bool const NOT_STEPWISE = false;

}  // namespace

ShockViscousProfileCriterion<2>::ShockViscousProfileCriterion(ResultFactory const& factory, ConsLaw<2> const& law,
                                                              Scales<2> const& scales, Boundary<2> const& boundary,
                                                              ProfileODEConfig<2> const& config,
                                                              CurveAttributes const& attributes,
                                                              DVec const& refState, Family const& family,
                                                              Sense const& sense, EnablingBit enabling)
    : PointwiseAdmissibilityCriterion<ClassPoint<2>, 2>("Shock Viscous Profile Criterion", enabling),
      inputs_{factory, law, scales, boundary, config, attributes},
      refState_(refState),
      family_(family),
      sense_(sense) {}

// The point is ignored because the loci depend on the reference state, which is the same for a
// whole line.
void ShockViscousProfileCriterion<2>::prepare(ClassPoint<2> const&) const { inputs_.prepareLoci(refState_); }

WaveCurveComponentAdmissibility ShockViscousProfileCriterion<2>::isAdmissible(ClassPoint<2> const& p) const {
  using A = WaveCurveComponentAdmissibility;
  ViscSignsType const type = p.viscSignsType();
  if (type == ViscSignsType::Slow_RefState || type == ViscSignsType::Fast_RefState) return A::Admissible;
  // Only the plain Lax types take this way out; a complex shock type is integrated even when it
  // lies close to the reference state.
  if ((type == ViscSignsType::Slow_Shock || type == ViscSignsType::Fast_Shock) &&
      Scales<2>::cancel(p.coords(), refState_, inputs_.scales.weakShockReltol_,
                        inputs_.scales.weakShockAbstol_))
    return A::Admissible;
  if (Debug::debugging(WaveCurveChannels::admissibleWaveCurve)) {
    std::ostringstream os;
    os << "ShockViscousProfileCriterion::isAdmissible(): refState_ = " << refState_ << '\n';
    std::cerr << os.str();
  }
  ShockWave<2> shock;
  shock.refState_ = refState_;
  shock.oppState_ = p.coords();
  shock.sense_ = sense_;
  // Completes the shock from the reference state, opposite state and sense, so those three must be
  // set first.
  shock.set_from_ref_opp_sense(inputs_.law, inputs_.scales, family_);
  // Shock and verifier are local to the call, so tests running at the same time do not share them.
  LaxShockConnectionVerifier<2> verifier(inputs_.factory, inputs_.law, inputs_.scales, inputs_.boundary,
                                         inputs_.config, inputs_.attributes, shock, NOT_STEPWISE);
  verifier.make();
  return verifier.isConnected() ? A::Admissible : A::Inadmissible;
}

ClassPoint<2> ShockViscousProfileCriterion<2>::bound(ClassPoint<2> const& a, ClassPoint<2> const& b) const {
  // No verdict is computed here: between (0, 0) and (0.2, 0.4) the boundary is put at (0.1, 0.2),
  // at most half a step from the true change.
  return midpoint(a, b);
}

WaveCurveEndType ShockViscousProfileCriterion<2>::endType(ClassPoint<2> const&, ClassPoint<2> const&) const {
  return WaveCurveEndType::AdmissibilityBoundary;
}
