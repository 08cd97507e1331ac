// Profile orbits of the logistic test law, whose orbits are known in
// closed form and end on its equilibria.
#include <cmath>
#include <regex>

#include <gtest/gtest.h>

#include "ProfileFixtures.h"
#include "plenar/Attribute.h"
#include "plenar/MultiPoint.h"
#include "plenar/Scene.h"
#include "orbits/ProfileODE.h"

using namespace profiletest;

namespace {

std::string reason(Orbit<2> const& orbit) {
  auto const c = orbit.stoppingReason();
  return c ? c->getName() : std::string("(none)");
}

int count(std::string const& text, std::string const& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The application's profile objects over one setup.
struct Profile {
  explicit Profile(ProfileSetup& s)
      : setup(s),
        profile(s.registry.factory, s.law, s.boundary, s.scales, s.config, attributes, ref, speed, section,
                sectionOn, extra),
        orbit(profile, start) {}
  ProfileSetup& setup;
  CurveAttributes attributes;
  V2 ref = v2(0.0, 0.2);
  double speed = 0.5;
  Line<2> section;
  bool sectionOn = false;
  Orbit<2>::CriteriaList extra;
  ProfileODE<2> profile;
  V2 start = v2(0.5, 0.5);
  ProfileOrbit<2> orbit;
};

// For the test law with U- = (u-, v-) and speed s, every orbit inside the
// rectangle keeps (1/a - 1)^(ru/rv) / (1/b - 1) constant, where a and b
// are the coordinates scaled to [0, 1] across the rectangle and ru, rv the
// half-widths that set the logistic rates.
double invariant(V2 const& U, V2 const& ref, double s) {
  double const wu = 2 * s - 2 * ref[0], wv = 2 * s - 2 * ref[1];
  double const a = (U[0] - ref[0]) / wu, b = (U[1] - ref[1]) / wv;
  return std::pow(1 / a - 1, wv / wu) / (1 / b - 1);
}

TEST(ProfileOrbit, FollowsTheClosedFormAndEndsOnTheEquilibria) {
  ProfileLaw law;
  for (ODEIntegrator integrator : {ODEIntegrator::CVODEJacobian, ODEIntegrator::RungeKutta}) {
    ProfileSetup s(law, -0.5, 1.5, 100);
    s.config.odeIntegrator = integrator;
    s.config.absoluteTolerance = 1e-9;
    s.config.relativeTolerance = 1e-9;
    Profile p(s);
    p.orbit.make();
    auto const& orbits = p.profile.orbits();
    ASSERT_EQ(orbits.size(), 2u);
    EXPECT_TRUE(near(orbits[0].back(), v2(0.0, 0.2), 1e-6)) << orbits[0].back() << " " << reason(p.profile.orbit());
    EXPECT_TRUE(near(orbits[1].back(), v2(1.0, 0.8), 1e-6)) << orbits[1].back();
    double const c = invariant(p.start, p.ref, p.speed);
    for (auto const& o : orbits) {
      EXPECT_GT(o.size(), 20u);
      for (std::size_t i = 0; i + 1 < o.size(); ++i)
        EXPECT_NEAR(invariant(o[i], p.ref, p.speed) / c, 1.0, 1e-4) << static_cast<int>(integrator) << " " << o[i];
    }
    EXPECT_EQ(reason(p.profile.orbit()), "Singularity");
  }
}

TEST(ProfileOrbit, IncrementModesDrawForwardFirst) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.incrementMode = IncrementMode::Increase;
  p.orbit.make();
  ASSERT_EQ(p.profile.orbits().size(), 1u);
  EXPECT_TRUE(near(p.profile.orbits()[0].back(), v2(0.0, 0.2), 1e-6));
  p.orbit.incrementMode = IncrementMode::Decrease;
  p.orbit.make();
  ASSERT_EQ(p.profile.orbits().size(), 1u);
  EXPECT_TRUE(near(p.profile.orbits()[0].back(), v2(1.0, 0.8), 1e-6));
}

// After a change of shock the orbit stops at the new shock's equilibria,
// not at those of the first one.
TEST(ProfileOrbit, TwoShocksInARowEachStopAtTheirOwnEquilibria) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.make();
  EXPECT_TRUE(near(p.profile.orbits()[0].back(), v2(0.0, 0.2), 1e-6));
  p.ref = v2(0.1, 0.3);
  p.speed = 0.6;
  p.orbit.make();
  ASSERT_EQ(p.profile.orbits().size(), 2u);
  EXPECT_TRUE(near(p.profile.orbits()[0].back(), v2(0.1, 0.3), 1e-6));
  EXPECT_TRUE(near(p.profile.orbits()[1].back(), v2(1.1, 0.9), 1e-6));
  EXPECT_EQ(reason(p.profile.orbit()), "Singularity");
}

// The Poincare switch turned on after a first orbit stops the next orbit at
// the segment.
TEST(ProfileOrbit, PoincareSegmentSwitchedOnLaterStopsTheNextOrbit) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.incrementMode = IncrementMode::Increase;
  p.section.first_ = v2(0.25, 0.0);
  p.section.second_ = v2(0.25, 1.0);
  p.orbit.make();
  EXPECT_TRUE(near(p.profile.orbits()[0].back(), v2(0.0, 0.2), 1e-6));
  p.sectionOn = true;
  p.orbit.make();
  EXPECT_EQ(reason(p.profile.orbit()), "Segment");
  EXPECT_NEAR(p.profile.orbits()[0].back()[0], 0.25, 1e-12);
  p.sectionOn = false;
  p.orbit.make();
  EXPECT_EQ(reason(p.profile.orbit()), "Singularity");
}

// The equilibria are kept while the shock and the law stay; a change of a
// flux parameter finds them again.
TEST(ProfileOrbit, EquilibriaFollowTheLawsParameters) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.make();
  std::vector<V2> const before = p.profile.orbit().equilibria();
  EXPECT_EQ(before.size(), 4u);
  p.orbit.make();
  EXPECT_EQ(p.profile.orbit().equilibria(), before);
  law.params()[0] = 0.2;
  p.orbit.make();
  std::vector<V2> const after = p.profile.orbit().equilibria();
  ASSERT_FALSE(after.empty());
  EXPECT_NE(after, before);
  // Each is an equilibrium of the changed field.
  ProfileODEJet<2> jet(law, p.ref, p.speed, s.viscosityType, s.adjugate);
  jet.init(false);
  for (V2 const& e : after) {
    V2 f;
    jet.evaluate(f, e);
    EXPECT_LT(VecMat::norm(f), 1e-6) << e;
  }
}

TEST(ProfileOrbit, StartOnAnEquilibriumStopsAtOnceThroughTheFieldNorm) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.start = v2(1.0, 0.8);
  std::string const err = captureStderr([&] { p.orbit.make(); });
  EXPECT_EQ(count(err, "stopping criterion 'MinNormRHS' was applied to the initial point"), 2) << err;
  for (auto const& o : p.profile.orbits()) EXPECT_EQ(o.size(), 1u);
}

TEST(ProfileOrbit, StartOutsideTheDomainWarnsOncePerHalfOrbit) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.start = v2(2.0, 0.5);
  std::string const err = captureStderr([&] { p.orbit.make(); });
  EXPECT_EQ(count(err, "was applied to the initial point"), 2) << err;
  EXPECT_EQ(p.profile.orbits().size(), 2u);
}

TEST(ProfileOrbit, ArrowsOnlyWithTheArrowsAttribute) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.make();
  EXPECT_FALSE(p.profile.arrows().empty());
  for (ArrowSetup<2> const& a : p.profile.arrows()) EXPECT_EQ(a.form, plenar::ArrowForm::ONLY_ARROW_HEAD);
  p.attributes = CurveAttributes(std::string("00000"));
  p.orbit.make();
  EXPECT_TRUE(p.profile.arrows().empty());
}

// "Color" colours each orbit (the foreground colour here), without it the
// polyline keeps its own; "Line" draws solid, square dots without it;
// "Arrows" adds the heads.
TEST(ProfileOrbit, PictureFollowsTheCurveAttributes) {
  ProfileLaw law;
  ProfileSetup s(law, -0.5, 1.5, 100);
  Profile p(s);
  p.orbit.make();
  plenar::Space const space("State", 2);
  for (std::string const flags : {"11111", "01110", "10101"}) {
    p.attributes = CurveAttributes(flags);
    plenar::GeomObj const g = p.orbit.geomObj(space);
    std::size_t polylines = 0, others = 0;
    for (plenar::GeomObj const& o : dynamic_cast<plenar::ActualScene const&>(*g.actual()).list()) {
      auto const* line = dynamic_cast<plenar::ActualPolyline const*>(o.actual().get());
      if (!line) {
        ++others;
        continue;
      }
      ++polylines;
      EXPECT_EQ(line->colors().changed, p.attributes.test(0)) << flags;
      ASSERT_FALSE(line->attributes().empty());
      EXPECT_EQ(line->attributes().back().line_style(),
                p.attributes.test(4) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots)
          << flags;
    }
    EXPECT_EQ(polylines, 2u) << flags;
    EXPECT_EQ(others > 0, p.attributes.test(1)) << flags;
  }
}

}  // namespace
