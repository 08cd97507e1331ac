/*
 * Fills the transitional interior and boundary with closed-form shocks along one base line. make
 * steps the right parameter from the umbilic point to the line's end; for each value
 * makeCorrespondingTransitionalCurve asks TransitionalMapUnit for the left interval and samples
 * it, and fillTransMapPoint completes each point. The interior and boundary belong to the caller
 * and are overwritten in place, and the pictures are drawn from them.
 */
#include "TransitionalPlane.h"

#include <cmath>
#include <vector>

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"
#include "TransitionalMapUnit.h"

void TransitionalPlane::fillTransMapPoint(ConsLaw<2> const& law, Scales<2> const& scales, TransMapPoint<2>& point,
                                          DVec const& left, DVec const& right, Sense sense,
                                          TransClassification classification) {
  // States and sense go in first, because the completing call below is not given them as
  // arguments. Kind and closed-form mark follow it, so it cannot overwrite them.
  point.refState_ = left;
  point.oppState_ = right;
  point.sense_ = sense;
  point.set_from_ref_opp_sense(law, scales, Family::Transitional);
  point.kind_ = classification;
  point.closedForm_ = true;
}

bool TransitionalPlane::makeCorrespondingTransitionalCurve(ConsLaw<2> const& law, Scales<2> const& scales,
                                                           TamsinSecBifLine const& line, Curve& curve,
                                                           TransMapPoint<2>& lower, TransMapPoint<2>& upper, double s,
                                                           double step, Sense sense) {
  // Written as a negation so that a NaN step is refused too.
  if (!(step > 0) || !std::isfinite(step)) {
    ErrorLines::report(ErrorLines::text("Error: transitional curve step ", step, " is not a positive number\n"));
    return false;
  }
  std::vector<double> parameters;
  // Only type 0 goes on, which guarantees the two parameters read next.
  if (TransitionalMapUnit::connectionType(line, parameters, s) != 0) return false;
  double const a = parameters[0], b = parameters[1];
  // Points of the curve: those of a + k step <= b.
  double const count = std::floor((b - a) / step) + 1;
  // The count stays a double, so a huge quotient cannot overflow an integer, and it is checked
  // before anything is appended. With a = 0.2929, b = 0.3333 and step 0.005 it is 8 + 1 = 9.
  if (count > MAX_CURVE_POINTS) {
    ErrorLines::report(ErrorLines::text("Error: transitional curve of right parameter ", s, " would have ", count,
                                        " points, more than ", MAX_CURVE_POINTS, "\n"));
    return false;
  }
  DVec const R = line.getPoint(s);
  auto const inside = static_cast<TransClassification>(0);
  for (double t = a; t <= b;) {
    fillTransMapPoint(law, scales, curve.emplace_back(), line.getPoint(t), R, sense, inside);
    double const next = t + step;
    if (next == t) break;
    t = next;
  }
  auto const end = static_cast<TransClassification>(1);
  // The ends are computed at a and b exactly; the last sample usually falls short of b.
  fillTransMapPoint(law, scales, lower, line.getPoint(a), R, sense, end);
  fillTransMapPoint(law, scales, upper, line.getPoint(b), R, sense, end);
  return true;
}

void TransitionalPlane::make() {
  auto& points = interior_.points();
  auto& ends = boundary_.curves();
  points.clear();
  ends.clear();
  ends.emplace_back();
  ends.emplace_back();
  // Both end lists exist before the references are taken, and the line end's curve is added only
  // after their last use.
  Curve& lowerEnds = ends.front();
  Curve& upperEnds = *std::next(ends.begin());

  TamsinSecBifLine line(law_, baseLine_, true);
  line.make();
  double const sU = line.umbilic_parameter();
  double const h = (1 - sU) / 100;
  if (!(h > 0)) {
    ErrorLines::report(ErrorLines::text("Error: Transitional Plane: the umbilic parameter ", sU,
                                        " leaves no right parameters on the line\n"));
    return;
  }

  std::size_t successes = 0;
  // One right parameter; false when the map would grow too large.
  auto const add = [&](double s, bool last) {
    Curve curve;
    // The end points are created in place and removed again on failure, so the two lists stay
    // paired, one entry each per kept curve.
    TransMapPoint<2>& lower = lowerEnds.emplace_back();
    TransMapPoint<2>& upper = upperEnds.emplace_back();
    if (!makeCorrespondingTransitionalCurve(law_, scales_, line, curve, lower, upper, s, h, sense_)) {
      lowerEnds.pop_back();
      upperEnds.pop_back();
      return true;
    }
    // Tested before the splice: a curve that does not fit is dropped whole, with its ends, and the
    // earlier ones remain.
    if (points.size() + curve.size() > maxMapPoints) {
      lowerEnds.pop_back();
      upperEnds.pop_back();
      ErrorLines::report(ErrorLines::text("Error: Transitional Plane stops at right parameter ", s,
                                          ": the transitional map would pass ", maxMapPoints, " points\n"));
      return false;
    }
    if (last) {
      ends.push_back(std::move(curve));
      return true;
    }
    // Counts successes rather than i, so a skipped right parameter does not break the alternation.
    // The splice then moves the nodes without copying points.
    if (successes++ % 2 == 1) curve.reverse();
    points.splice(points.end(), curve);
    return true;
  };
  // Computing s from i avoids accumulated rounding. With r = 1/3, sU = 0.25 and h = 0.0075, so the
  // shock condition s > 0.5 first holds at i = 34, s = 0.505; the earlier values add nothing.
  for (int i = 1; i <= 99; ++i)
    if (!add(sU + i * h, false)) return;
  // The end is passed as exactly 1.0, not as sU + 100 h, which could round past it.
  add(1.0, true);
}

// The member pointer lets both kinds of plot share one drawing order.
plenar::GeomObj TransitionalPlane::picture(plenar::Space const& space, Picture picture) const {
  plenar::Scene scene(space);
  scene.add((boundary_.*picture)(space));
  scene.add((interior_.*picture)(space));
  scene.add((boundary_.*picture)(space));
  return scene;
}

plenar::GeomObj TransitionalPlane::stateSpaceGeomObj(plenar::Space const& space) const {
  return picture(space, &MultiSpaceResult::stateSpaceGeomObj);
}

plenar::GeomObj TransitionalPlane::waveManifoldGeomObj(plenar::Space const& space) const {
  return picture(space, &MultiSpaceResult::waveManifoldGeomObj);
}
