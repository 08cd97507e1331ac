#pragma once
// The viscous-profile criterion of shock segments: a point U of the
// Hugoniot locus of the reference state U0 is admissible when the shock
// between U0 and U (U0 on the left for the sense Forward, on the right
// otherwise) has a viscous profile, an orbit of B U' = F(U) - F(U0) -
// s (G(U) - G(U0)) from the left state to the right one, as the Lax-shock
// connection verifier finds it. Points of the reference-state types, and
// Lax-shock points that coincide with the reference state (within the weak
// shock tolerances), are admissible without integrating.
//
// The reference state, family and sense are read from the caller's settings
// at every test. A verifier of the criterion integrates every set-up in one
// go (never step by step), as tests run on worker threads.
#include "riemann/wavecurve/PointwiseAdmissibilityCriterion.h"
#include "riemann/wavecurve/ProfileVerifierInputs.h"

template <std::size_t N>
class ShockViscousProfileCriterion;

template <>
class ShockViscousProfileCriterion<2> : public PointwiseAdmissibilityCriterion<ClassPoint<2>, 2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using ResultFactory = ProfileODEOrbit<2>::ResultFactory;

  ShockViscousProfileCriterion(ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                               Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                               CurveAttributes const& attributes, DVec const& refState, Family const& family,
                               Sense const& sense, EnablingBit enabling);

  // The locus of the reference state in the current calculation mode.
  void prepare(ClassPoint<2> const& first) const override;
  WaveCurveComponentAdmissibility isAdmissible(ClassPoint<2> const& point) const override;
  // The midpoint of a and b, of type "AdmissibilityBoundary".
  ClassPoint<2> bound(ClassPoint<2> const& a, ClassPoint<2> const& b) const override;
  // AdmissibilityBoundary.
  WaveCurveEndType endType(ClassPoint<2> const& a, ClassPoint<2> const& b) const override;

private:
  ProfileVerifierInputs inputs_;
  DVec const& refState_;
  Family const& family_;
  Sense const& sense_;
};
