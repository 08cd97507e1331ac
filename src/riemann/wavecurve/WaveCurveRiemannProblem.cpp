/*
 * Solves a Riemann problem by choosing a crossing of two wave curves at which the wave speeds are
 * in order, then building and drawing the waves on both sides of it. The intersection must have
 * been made beforehand, since its crossings and closest points are the input here. Choosing
 * another crossing changes that shared intersection object, not just this one. The picture depends
 * on the outcome of the last make and stays empty until one succeeds.
 */
#include "riemann/wavecurve/WaveCurveRiemannProblem.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "helia/ErrorLines.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "results/SpaceType.h"


// Both groups are handed the intersection's own closest points, the ones that select moves. The
// curves, scales, attributes and speed interval are kept by reference and must outlive this
// object.
WaveCurveRiemannProblem<2>::WaveCurveRiemannProblem(WaveCurve<2> const& left, WaveCurve<2> const& right,
                                                    WaveCurveIntersection<2>& intersection,
                                                    ConsLaw<2> const& law, Scales<2> const& scales,
                                                    CurveAttributes const& attributes, Interval const& speedInterval)
    : left_(left), right_(right), intersection_(intersection), scales_(scales), attributes_(attributes),
      speedInterval_(speedInterval),
      leftWaveGroup_(left, intersection.leftClosestPoint, law, scales, attributes, speedInterval),
      rightWaveGroup_(right, intersection.rightClosestPoint, law, scales, attributes, speedInterval) {}

void WaveCurveRiemannProblem<2>::make() {
  // Cleared first, so that each early return leaves the problem unfound.
  found_ = false;
  if (!intersection_.found()) {
    ErrorLines::warning("WaveCurveRiemannProblem<N>::make(): no intersection was found\n");
    return;
  }
  // The middle state ends the left group and starts the right one: the
  // waves are in order when its speed on the left curve is at most its
  // speed on the right one.
  auto const inOrder = [this] {
    // A closest point without an interpolated point counts as out of order, which starts the
    // search below. Speeds 0.4 on the left and 0.7 on the right are in order, and so are 0.5 and
    // 0.5.
    auto const l = intersection_.leftClosestPoint.interpPointPtr();
    auto const r = intersection_.rightClosestPoint.interpPointPtr();
    return l && r && l->speed() <= r->speed();
  };
  // Remembered before the loop, because select changes which crossing is selected.
  std::size_t const nearest = intersection_.selected();
  bool ordered = inOrder();
  // With three crossings and the first selected but out of order, a second that cannot be refined
  // is passed over and the third is tested; if it is in order the loop stops with it selected.
  for (std::size_t k = 0; !ordered && k < intersection_.crossingCount(); ++k)
    if (k != nearest && intersection_.select(k))
      ordered = inOrder();
  // Goes back to the starting crossing, so that the groups and the speeds in the warning below
  // belong to it and not to the last one tried.
  if (!ordered)
    intersection_.select(nearest);
  leftWaveGroup_.make();
  rightWaveGroup_.make();
  // A group that could not be walked (its own warning said why) holds the
  // waves of an earlier solution: no solution now.
  if (!leftWaveGroup_.made() || !rightWaveGroup_.made()) {
    ErrorLines::warning("WaveCurveRiemannProblem<N>::make(): a wave group could not be made\n");
    return;
  }
  // Compares the whole groups, not just the speeds at the middle state. Equality passes: the
  // middle state then has zero width in speed.
  if (leftWaveGroup_.maxSpeed() > rightWaveGroup_.minSpeed()) {
    std::string const others = intersection_.crossingCount() > 1
                                   ? ErrorLines::text("none of the ", intersection_.crossingCount(),
                                                      " crossings of the wave curves gives compatible speeds\n")
                                   : std::string();
    ErrorLines::warning("WaveCurveRiemannProblem<N>::make(): wave group speeds are incompatible\n",
                        "leftMaxSpeed = ", leftWaveGroup_.maxSpeed(), ", rightMinSpeed = ",
                        rightWaveGroup_.minSpeed(), '\n', others);
    return;
  }
  found_ = true;
}

plenar::GeomObj WaveCurveRiemannProblem<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (!found_)
    return scene;
  WaveGroup<2> const& l = leftWaveGroup_;
  WaveGroup<2> const& r = rightWaveGroup_;
  if (SpaceType::isStateVsSpeed(space.name())) {
    double const lower = speedInterval_.lower(), upper = speedInterval_.upper();
    bool const text = attributes_.test(CurveAttributes::Text);
    // Clamping keeps the outer constant states from running backwards. With lower = -2 and a
    // slowest wave at -1 the line spans -2 to -1 and its label sits at -1.9; with the slowest wave
    // at -3 the line shrinks to a point at -2.
    double const firstEnd = std::max(lower, l.minSpeed());
    double const lastStart = std::min(r.maxSpeed(), upper);
    scene.add(WaveGroupBase<2>::constantStateLine(space, l.states().front(), lower, firstEnd));
    if (text)
      scene.add(WaveGroupBase<2>::stateLabel(space, "UL", plenar::Graphics::AboveRight, l.states().front(), scales_,
                                             0.9 * lower + 0.1 * firstEnd));
    scene.add(l.stateVsSpeedPolyline(space));
    // The middle state, from the fastest left wave to the slowest right one; found_ guarantees
    // that this span is not reversed.
    scene.add(WaveGroupBase<2>::constantStateLine(space, r.states().front(), l.maxSpeed(), r.minSpeed()));
    scene.add(r.stateVsSpeedPolyline(space));
    scene.add(WaveGroupBase<2>::constantStateLine(space, r.states().back(), lastStart, upper));
    if (text)
      scene.add(WaveGroupBase<2>::stateLabel(space, "UR", plenar::Graphics::AboveLeft, r.states().back(), scales_,
                                             0.1 * lastStart + 0.9 * upper));
    return scene;
  }
  plenar::GeomObj const leftPicture = l.geomObj(space);
  plenar::GeomObj const rightPicture = r.geomObj(space);
  // Both groups or nothing: half a solution is not drawn.
  if (leftPicture.empty() || rightPicture.empty())
    return scene;
  scene.add(leftPicture);
  scene.add(rightPicture);
  if (SpaceType::isWaveManifold(space.name())) {
    plenar::Polyline link(space, 2);
    auto a = link[0];
    a[0] = l.states().back()[0];
    a[1] = l.states().back()[1];
    auto b = link[1];
    b[0] = r.states().front()[0];
    b[1] = r.states().front()[1];
    // The middle state has one speed on each side, so where the space has a third coordinate the
    // link joins the two speeds.
    if (space.dim() > 2) {
      a[2] = l.speeds().back();
      b[2] = r.speeds().front();
    }
    link.color() = plenar::Color::ORANGE;
    scene.add(link);
  }
  return scene;
}
