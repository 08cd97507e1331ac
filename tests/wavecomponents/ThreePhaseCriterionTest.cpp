// The shock criterion on the three-phase law: a weak shock next to the
// reference state (along the family's eigenvector, at strengths from well
// below the perturbation with which the verifier leaves an equilibrium to
// several times it, and at states near the umbilic point too) has a viscous
// profile exactly when it satisfies Lax's inequalities, for either family
// and sense; the shocks that violate them have none.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ThreePhaseReference.h"
#include "ProfileFixtures.h"
#include "TamsinConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "numerics/conslaw/ShockWave.h"
#include "riemann/wavecurve/ShockViscousProfileCriterion.h"

using namespace profiletest;

TEST(ShockViscousProfileCriterion, WeakLaxShocksOfTheThreePhaseLawAreAdmissibleTheirMirrorsNot) {
  TamsinConsLaw law;
  ProfileSetup s(law, 0.0, 1.0, 60, Shape::Triangular);
  CurveAttributes attributes;
  AdmissCriteriaEnabled flags;
  V2 refState = v2(0.2, 0.3);
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ShockViscousProfileCriterion<2> criterion(s.registry.factory, law, s.scales, s.boundary, s.config, attributes,
                                            refState, family, sense, {flags, AdmissCriteriaEnabled::ViscousProfile});
  reference::Params viscosities;
  viscosities.muw = law.muw();
  viscosities.muo = law.muo();
  viscosities.mug = law.mug();
  reference::ThreePhase const independent(viscosities);
  int lax = 0, notLax = 0;
  for (V2 const& ref : {v2(0.2, 0.3), v2(0.5, 0.2), v2(0.25, 0.6), v2(0.1, 0.1), v2(0.35, 0.35), v2(0.31, 0.33)})
    for (Family f : {Family::Slow, Family::Fast})
      for (Sense se : {Sense::Forward, Sense::Backward}) {
        refState = ref;
        family = f;
        sense = se;
        Eigenpair<2> pair;
        EigenvaluesExpression<2>(law).get(ref, pair, f);
        for (double h : {0.003, -0.003, 0.01, -0.01, 0.03, -0.03, 0.08, -0.08}) {
          // The point of the Hugoniot locus near ref + h r.
          ShockWave<2> shock;
          shock.refState_ = ref;
          shock.oppState_ = ref + (h / VecMat::norm(pair.rightReal)) * pair.rightReal;
          shock.sense_ = se;
          shock.set_from_ref_opp_sense(law, s.scales, f);
          // (Newton from that guess finds no point of the locus.)
          if (!shock.isValid_) continue;
          // Newton may land on the branch of the other family, or far away:
          // only the family's shocks of about the asked strength are asked
          // about. Whether the shock is a Lax shock of the family is judged
          // from speeds computed outside the program; a shock with a speed
          // of its states within the classification's zero-speed tolerance
          // of its own (a sonic shock to the program) is not asked about.
          double const strength = VecMat::norm(shock.oppState_ - ref);
          if (strength > 1.5 * std::abs(h) || strength < 0.5 * std::abs(h)) continue;
          reference::Vec const U0(ref[0], ref[1]), U(shock.oppState_[0], shock.oppState_[1]);
          reference::Vec const& L = se == Sense::Forward ? U0 : U;
          reference::Vec const& R = se == Sense::Forward ? U : U0;
          double const speed = independent.shockSpeed(L, R);
          bool sonic = false;
          for (double lambda : {independent.eigenvalue(L, 0), independent.eigenvalue(L, 1),
                                independent.eigenvalue(R, 0), independent.eigenvalue(R, 1)})
            sonic = sonic || std::abs(lambda - speed) < s.scales.zeroSpeedAbstol_ +
                                                             s.scales.zeroSpeedReltol_ * std::abs(speed);
          if (sonic) continue;
          int const k = f == Family::Slow ? 0 : 1;
          // (Newton may also land on the branch of the other family.)
          if (independent.isLax(L, R, 1 - k, 0.0)) continue;
          bool const isLax = independent.isLax(L, R, k, 0.0);
          ClassPoint<2> p(shock.oppState_, shock.shockSpeed_);
          p.viscSignsType_ = shock.viscSignsType_;
          WaveCurveComponentAdmissibility answer = WaveCurveComponentAdmissibility::Undetermined;
          captureStderr([&] { answer = criterion.isAdmissible(p); });
          EXPECT_EQ(answer, isLax ? WaveCurveComponentAdmissibility::Admissible
                                  : WaveCurveComponentAdmissibility::Inadmissible)
              << ref << ' ' << int(f) << ' ' << int(se) << ' ' << h << ' ' << shock.viscSigns_ << ' '
              << int(shock.viscSignsType_) << " speeds L " << independent.eigenvalue(L, 0) << ' ' << independent.eigenvalue(L, 1)
              << " R " << independent.eigenvalue(R, 0) << ' ' << independent.eigenvalue(R, 1) << " s "
              << independent.shockSpeed(L, R);
          (isLax ? lax : notLax) += 1;
        }
      }
  // Most pairs have one Lax side (near an inflection of the family's speed
  // neither side may be).
  EXPECT_GE(lax, 60);
  EXPECT_GE(notLax, 60);
}

