// The shock criterion on the three-phase law: a weak shock next to the
// reference state (along the family's eigenvector, but stronger than the
// perturbation with which the verifier leaves an equilibrium) has a viscous
// profile exactly when it satisfies Lax's inequalities, for either family
// and sense; the shocks that violate them have none.
#include <string>

#include <gtest/gtest.h>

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
  int lax = 0, notLax = 0;
  for (V2 const& ref : {v2(0.2, 0.3), v2(0.5, 0.2), v2(0.25, 0.6)})
    for (Family f : {Family::Slow, Family::Fast})
      for (Sense se : {Sense::Forward, Sense::Backward}) {
        refState = ref;
        family = f;
        sense = se;
        Eigenpair<2> pair;
        EigenvaluesExpression<2>(law).get(ref, pair, f);
        for (double h : {0.08, -0.08}) {
          // The point of the Hugoniot locus near ref + h r.
          ShockWave<2> shock;
          shock.refState_ = ref;
          shock.oppState_ = ref + (h / VecMat::norm(pair.rightReal)) * pair.rightReal;
          shock.sense_ = se;
          shock.set_from_ref_opp_sense(law, s.scales, f);
          // (Newton from that guess finds no point of the locus.)
          if (!shock.isValid_) continue;
          // Newton may land on the branch of the other family, or far away:
          // only the family's weak shocks are asked about.
          std::string const laxSigns = f == Family::Slow ? "++-+" : "-+--";
          std::string const otherLaxSigns = f == Family::Slow ? "-+--" : "++-+";
          if (shock.viscSigns_ == otherLaxSigns || VecMat::norm(shock.oppState_ - ref) > 0.12) continue;
          bool const isLax = shock.viscSigns_ == laxSigns;
          ClassPoint<2> p(shock.oppState_, shock.shockSpeed_);
          p.viscSignsType_ = shock.viscSignsType_;
          WaveCurveComponentAdmissibility answer = WaveCurveComponentAdmissibility::Undetermined;
          captureStderr([&] { answer = criterion.isAdmissible(p); });
          EXPECT_EQ(answer, isLax ? WaveCurveComponentAdmissibility::Admissible
                                  : WaveCurveComponentAdmissibility::Inadmissible)
              << ref << ' ' << int(f) << ' ' << int(se) << ' ' << h << ' ' << shock.viscSigns_;
          (isLax ? lax : notLax) += 1;
        }
      }
  // Most pairs have one Lax side (near an inflection of the family's speed
  // neither side may be).
  EXPECT_GE(lax, 6);
  EXPECT_GE(notLax, 6);
}
