/*
 * Prepares the orbit of a shock's profile ODE, integrates it from a start point and draws the
 * result. Making a `ProfileODE` integrates nothing: it empties the curves and arrows and readies
 * the orbit. `ProfileOrbit` makes that first, then runs one or both time directions and appends
 * each half to the profile's lists, from which the scene is drawn.
 */
#include "orbits/ProfileODE.h"

#include <iostream>
#include <memory>

#include "plenar/Attribute.h"
#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "orbits/SegmentCriterion.h"
#include "orbits/OrbitsChannels.h"

namespace {

// Attribute flags of a curve.
constexpr std::size_t COLOR = 0;
constexpr std::size_t ARROWS = 1;
constexpr std::size_t LINE = 4;

}  // namespace

plenar::Color ProfileODEBase<2>::orbitToColor(unsigned long) const { return plenar::Color::FOREGROUND; }

plenar::GeomObj ProfileODEBase<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (std::size_t k = 0; k < orbits_.size(); ++k) {
    std::vector<DVec> const& orbit = orbits_[k];
    plenar::Polyline polyline(space, orbit.size());
    for (std::size_t i = 0; i < orbit.size(); ++i) {
      polyline[i][0] = orbit[i][0];
      polyline[i][1] = orbit[i][1];
    }
    // Without the colour flag the polyline keeps its default colour; k is the curve's position in
    // the list, in the order the halves were made.
    if (attributes_.test(COLOR)) polyline.color() = orbitToColor(k);
    polyline.attributes().push_back(
        plenar::Attribute(attributes_.test(LINE) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
    scene.add(polyline);
  }
  if (attributes_.test(ARROWS))
    for (ArrowSetup<2> const& a : arrows_) {
      plenar::FlexibleArrow<2> arrow(space, a.base, a.direction, a.form, a.reversedHead, a.backward, 1.0, 0.3, 20);
      arrow.setupOnlyArrowHead(a.base, a.direction, a.backward, 1.0);
      scene.add(arrow);
    }
  return scene;
}

ProfileODE<2>::ProfileODE(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                          Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                          CurveAttributes const& attributes, DVec const& refState, double const& speed,
                          Line<2> const& section, bool const& sectionEnabled, CriteriaList const& extra)
    : ProfileODEBase<2>(law, config, attributes),
      boundary_(boundary),
      refState_(refState),
      speed_(speed),
      section_(section),
      sectionEnabled_(sectionEnabled),
      extra_(extra),
      orbit_(factory, law, boundary, scales, refState, speed, config, criteria_) {}

// The caller's criteria must be filled before `setupODE`, because the orbit rebuilds its own list
// there and would otherwise take over those of the previous make.
void ProfileODE<2>::make() {
  orbits_.clear();
  arrows_.clear();
  setupStoppingCriteria();
  setupODE();
}

std::string const& ProfileODE<2>::name() const {
  static std::string const text = "ProfileODE";
  return text;
}

// Starts from an empty list, or repeated makes would pile up criteria. The section flag is read at
// each make, and the section's criterion goes in ahead of the extra ones, so it is asked before
// them.
void ProfileODE<2>::setupStoppingCriteria() {
  criteria_.clear();
  crossed_ = false;
  if (sectionEnabled_)
    criteria_.push_back(
        std::make_shared<SegmentCriterion<2>>(orbit_.orbitState(), section_.first_, section_.second_, crossed_));
  for (auto const& c : extra_) criteria_.push_back(c);
}

void ProfileODE<2>::setupODE() {
  // The equilibria and the criteria of this shock and this section, not
  // those of the first make.
  orbit_.rebuildStoppingCriteria();
  orbit_.initJet(false);
  if (Debug::debugging(OrbitsChannels::profileODE))
    std::cerr << "refState() = " << refState_ << '\n' << "shockSpeed() = " << speed_ << '\n';
}

// Any mode other than Increase or Decrease gives both halves, the forward one first. The profile
// is made once for both, as making it again would discard the first half.
void ProfileOrbit<2>::make() {
  profile_.make();
  if (incrementMode != IncrementMode::Decrease) makeHalfOrbit(+1);
  if (incrementMode != IncrementMode::Increase) makeHalfOrbit(-1);
}

// Only checks and warns; a reference state outside the domain is reported when the result is to be
// kept, and nothing is changed.
void ProfileOrbit<2>::store(bool keep) {
  if (keep && !profile_.boundary().inside(profile_.refState()))
    ErrorLines::warning("ProfileOrbit<N>::store(): the shock's refState ", profile_.refState(),
                        " lies outside the domain\n");
}

std::string const& ProfileOrbit<2>::name() const {
  static std::string const text = "ProfileOrbit";
  return text;
}

// Both halves share one orbit object, so the state is reset to the start point, time 0 and step
// count 0 before each run. A step size of 0.5 with sign -1 gives a next time of -0.5, and the
// backward flag is set to match.
void ProfileOrbit<2>::makeHalfOrbit(int sign) {
  ProfileODEOrbit<2>& orbit = profile_.orbit();
  double const dt = sign * profile_.orbit().profileConfig().stepSize;
  orbit.orbitState().setUp(start_, start_, start_, 0.0, dt, 0);
  orbit.backward = (sign == -1);
  orbit.makeOrbit();
  // Stores a copy, since the other half's run reuses the orbit's point list.
  profile_.orbits_.push_back(orbit.points());
  // Arrows are gathered only if the flag is set during the make, so switching it on later takes
  // another make to show them.
  if (profile_.attributes().test(CurveAttributes::Arrows))
    profile_.arrows_.insert(profile_.arrows_.end(), orbit.arrows().begin(), orbit.arrows().end());
}

plenar::GeomObj ProfileOrbit<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  return profile_.stateSpaceGeomObj(space);
}
