#pragma once
// The viscous-profile criterion of composite segments: a point of a
// classified extension, the sonic shock that ends a composite wave, is
// admissible when that shock has a viscous profile, as the extension
// connection verifier finds it. Inflection points (where the composite
// wave degenerates to a rarefaction) are admissible without integrating.
//
// The family and sense are read from the caller's settings at every test. A
// verifier of the criterion integrates every set-up in one go (never step
// by step), as tests run on worker threads.
#include "riemann/wavecurve/PointwiseAdmissibilityCriterion.h"
#include "riemann/wavecurve/ProfileVerifierInputs.h"

template <std::size_t N>
class CompositeViscousProfileCriterion;

template <>
class CompositeViscousProfileCriterion<2> : public PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2> {
public:
  using ResultFactory = ProfileODEOrbit<2>::ResultFactory;

  CompositeViscousProfileCriterion(ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                                   Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                                   CurveAttributes const& attributes, Family const& family, Sense const& sense,
                                   EnablingBit enabling);

  // The locus of the first point's left state in the current calculation
  // mode (any state serves: the cache it fills does not depend on it).
  void prepare(ClassShockPoint<2> const& first) const override;
  WaveCurveComponentAdmissibility isAdmissible(ClassShockPoint<2> const& point) const override;
  // The midpoint of a and b, of type "AdmissibilityBoundary", with its
  // composite state solved again at its base state; a, with that type, when
  // the solve fails.
  ClassShockPoint<2> bound(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b) const override;
  // AdmissibilityBoundary.
  WaveCurveEndType endType(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b) const override;

private:
  ProfileVerifierInputs inputs_;
  Family const& family_;
  Sense const& sense_;
};
