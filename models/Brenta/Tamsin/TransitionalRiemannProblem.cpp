/*
 * Assembles a Riemann solution from a left, a transitional and a right wave group. make builds
 * each group on its own, then fits their speed ranges jointly, since every inner border depends on
 * two neighbours. Drawing and the unseen notification both depend on whether the transitional
 * group has states, so the outer groups do not appear alone. The crossings and the speed interval
 * are held by reference and must outlive the object.
 */
#include "TransitionalRiemannProblem.h"

#include <algorithm>

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"

namespace {
// The margin beyond the outer waves, in widths of the wider outer gap.
constexpr double marginFactor = 1.25;
}  // namespace

TransitionalRiemannProblem::TransitionalRiemannProblem(
    WaveCurve<2> const& leftWaveCurve, WaveCurve<2> const& rightWaveCurve,
    WaveCurveSecBifLinesIntersection const& leftCrossings, WaveCurveSecBifLinesIntersection const& rightCrossings,
    ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary, Interval const& speedInterval,
    OrbitConfig<2> const& orbitConfig, CurveAttributes const& attributes, Projection const& projection)
    : leftCrossings_(leftCrossings),
      rightCrossings_(rightCrossings),
      speedInterval_(speedInterval),
      leftWaveGroup_(leftWaveCurve, leftCrossings, law, scales, attributes, speedInterval),
      rightWaveGroup_(rightWaveCurve, rightCrossings, law, scales, attributes, speedInterval),
      transitionalWaveGroup_(law, scales, boundary, speedInterval, leftCrossings, rightCrossings, orbitConfig,
                             attributes, projection) {}

// With made ranges left [-1, 0], trans [0.5, 1], right [2, 3] and the interval [-2, 4], the margin
// is 1.25 max(1.5, 2) = 2.5, the groups meet at 0.25 and 1.5, and the outer ends become min(-2,
// -2.5) = -2.5 and max(4, 4.5) = 4.5.
TransitionalRiemannProblem::SpeedRanges TransitionalRiemannProblem::fitSpeedRanges(SpeedRanges const& made,
                                                                                   Interval const& speedInterval) {
  // For speeds in order, each outer gap is at least as wide as the outer group's own range, so
  // going back by the margin from leftMax reaches leftMin or below, and likewise rightMax on the
  // right.
  double const margin = marginFactor * std::max(made.transMin - made.leftMin, made.rightMax - made.transMax);
  double const leftMeet = (made.leftMax + made.transMin) / 2, rightMeet = (made.rightMin + made.transMax) / 2;
  SpeedRanges const fitted{std::min(speedInterval.lower(), made.leftMax - margin),
                           leftMeet,
                           leftMeet,
                           rightMeet,
                           rightMeet,
                           std::max(speedInterval.upper(), made.rightMin + margin)};
  // Only reports: the fitted ranges are returned unchanged, so the solution can still be drawn and
  // inspected.
  if (made.leftMax > made.rightMin || made.leftMax > made.transMin || made.transMax > made.rightMin) {
    ErrorLines::write(ErrorLines::text("TransitionalRiemannProblem::make(): wave group speeds are incompatible\n",
                                       "leftMaxSpeed = ", made.leftMax, ", transMinSpeed = ", made.transMin,
                                       ", transMaxSpeed = ", made.transMax, ", rightMinSpeed = ", made.rightMin,
                                       '\n'));
  }
  return fitted;
}

void TransitionalRiemannProblem::make() {
  // A null pointer means that the curve has no crossing; the test comes before any group is
  // touched.
  if (!leftCrossings_.interpPointPtr() || !rightCrossings_.interpPointPtr()) return;
  leftWaveGroup_.make();
  rightWaveGroup_.make();
  transitionalWaveGroup_.make();
  // The speeds are read only after all three groups are made, and no range is set until the fit is
  // complete.
  SpeedRanges const fitted = fitSpeedRanges(
      {leftWaveGroup_.minSpeed(), leftWaveGroup_.maxSpeed(), transitionalWaveGroup_.minSpeed(),
       transitionalWaveGroup_.maxSpeed(), rightWaveGroup_.minSpeed(), rightWaveGroup_.maxSpeed()},
      speedInterval_);
  leftWaveGroup_.setSpeedRange(fitted.leftMin, fitted.leftMax);
  transitionalWaveGroup_.setSpeedRange(fitted.transMin, fitted.transMax);
  rightWaveGroup_.setSpeedRange(fitted.rightMin, fitted.rightMax);
}

// Uses the same emptiness test as geomObj, so the groups are notified just when they would be
// drawn.
void TransitionalRiemannProblem::drawnUnseen(plenar::Space const& space) const {
  if (transitionalWaveGroup_.states().empty()) return;
  leftWaveGroup_.drawnUnseen(space);
  transitionalWaveGroup_.drawnUnseen(space);
  rightWaveGroup_.drawnUnseen(space);
}

plenar::GeomObj TransitionalRiemannProblem::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (transitionalWaveGroup_.states().empty()) return scene;
  // The casts give the list one element type, as the groups are of different classes.
  for (MultiSpaceResult const* group :
       {static_cast<MultiSpaceResult const*>(&leftWaveGroup_), static_cast<MultiSpaceResult const*>(&transitionalWaveGroup_),
        static_cast<MultiSpaceResult const*>(&rightWaveGroup_)}) {
    plenar::GeomObj const picture = group->geomObj(space);
    if (!picture.empty()) scene.add(picture);
  }
  return scene;
}
