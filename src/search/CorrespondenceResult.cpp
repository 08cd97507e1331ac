/*
 * Finds the shock nearest to the guess on a correspondence and draws it with its partner states.
 * make settles the match and its side, publishes the shock, remakes the dependent result and
 * collects the partners. generalGeomObj searches nothing itself: it reads what the last make left,
 * and returns an empty object while the found flag is false.
 */
#include "search/CorrespondenceResult.h"

#include <iostream>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"
#include "results/SpaceType.h"
#include "search/SearchChannels.h"

using CorrespResult = CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>;

void CorrespResult::make() {
  found_ = correspondence_.isValid();
  // This return comes before points_ is cleared, so states of an earlier make can remain there;
  // found_ keeps them out of the picture.
  if (!found_) {
    ErrorLines::warning("CorrespondenceResult::make(): there is no correspondence to search (its curve is not made)\n");
    shockWave_.isValid_ = false;
    return;
  }
  Corresp::Iterator it{};
  double t = 0.0, d = 0.0;
  // Whichever case runs, isLeft_ has to be settled here, since corresponding_points and the
  // picture both depend on it; the default case passes it to the search.
  switch (projection_) {
    case Projection::Left:
      d = correspondence_.closest_left_point(guess_, it, t);
      isLeft_ = true;
      break;
    case Projection::Right:
      d = correspondence_.closest_right_point(guess_, it, t);
      isLeft_ = false;
      break;
    default:
      d = correspondence_.closest_point(guess_, it, t, isLeft_);
      break;
  }
  shockWave_.set(law_, scales_, it, t, sense_);
  // The output must be assigned before dependent_.make(), which works from the published shock.
  outShock_ = shockWave_;
  if (Debug::debugging(SearchChannels::correspondenceResult))
    std::cerr << "CorrespondenceResult::make(): shockWave_ = " << shockWave_ << '\n';
  dependent_.make();
  points_.clear();
  correspondence_.corresponding_points(guess_, d, isLeft_, points_);
  if (points_.empty()) {
    ErrorLines::warning("CorrespondenceResult::make(): no state corresponds to the shock found\n");
    found_ = false;
    shockWave_.isValid_ = false;
  }
}

void CorrespResult::store(bool) {
  CurrentStateSpeed<2>::setState(shockWave_.refState_, "CorrespResult::store");
  CurrentStateSpeed<2>::setSpeed(shockWave_.shockSpeed_, "CorrespResult::store");
}

plenar::GeomObj CorrespResult::generalGeomObj(plenar::Space const& space) const {
  if (!found_) return plenar::GeomObj();
  plenar::Scene scene(space);
  bool left = false, right = false, mapped = false;
  bool const wave = SpaceType::isWaveManifold(space.name());
  if (wave) {
    SpaceType::findWaveManifoldMapType(space.name(), left, right, mapped);
  } else {
    left = true;
    right = true;
  }
  bool const forward = shockWave_.sense_ == Sense::Forward;
  // refState_ is the left state of a forward shock and the right state of a backward one. A right
  // match (isLeft_ false) with a forward sense compares false == true and takes oppState_; with a
  // backward sense false == false takes refState_.
  DVec const& matched = isLeft_ == forward ? shockWave_.refState_ : shockWave_.oppState_;
  char const* matchedLabel = isLeft_ ? "L" : "R";
  char const* otherLabel = isLeft_ ? "R" : "L";
  bool const text = attributes_.test(CurveAttributes::Text);
  auto add = [&](DVec const& x, plenar::Color const& color, char const* label,
                 plenar::Graphics::TextPosition position) {
    plenar::Point p(space);
    p[0] = x[0];
    p[1] = x[1];
    if (wave) p[2] = shockWave_.shockSpeed_;
    p.color() = color;
    scene.add(p);
    if (!text) return;
    plenar::Text t(space, label, plenar::Text::defaultSize(), position);
    t.origin(0) = x[0];
    t.origin(1) = x[1];
    if (wave) t.origin(2) = shockWave_.shockSpeed_;
    scene.add(t);
  };
  if ((left && isLeft_) || (right && !isLeft_))
    add(matched, plenar::Color::CYAN, matchedLabel, plenar::Graphics::BelowLeft);
  // Where only left states are shown, a right match is itself skipped and its partners, being left
  // states, are drawn here.
  if ((left && !isLeft_) || (right && isLeft_))
    for (DVec const& x : points_) add(x, plenar::Color::MAGENTA, otherLabel, plenar::Graphics::BelowRight);
  return scene;
}
