/*
 * Finds where a wave curve meets three base lines, keeps the crossing nearest to the guess, and
 * derives from it a list of transitional shocks. The choice among the three searches is not
 * stored: solution() compares their distances on each call, and the line, the search and the
 * interpolated point all follow from it. make() refreshes lines, then searches, then the shock
 * list, and the drawing code reads that list. Results are therefore meaningful only after make().
 */
#include "WaveCurveSecBifLinesIntersection.h"

#include "helia/ErrorLines.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "TransitionalPlane.h"
#include "results/SpaceType.h"
#include "results/StateSlots.h"

// The three searches share one guess and one output point. Each is given a line of this object, so
// the lines have to stay declared before the searches in the class, as members are constructed in
// declaration order.
WaveCurveSecBifLinesIntersection::WaveCurveSecBifLinesIntersection(ConsLaw<2> const& law, Scales<2> const& scales,
                                                                   WaveCurve<2> const& waveCurve, DVec const& guess,
                                                                   DVec& outPoint)
    : law_(law),
      scales_(scales),
      waveCurve_(waveCurve),
      outPoint_(outPoint),
      waterLine_(law, TamsinSecBifBaseLine::WaterBaseLine_WE, true),
      oilLine_(law, TamsinSecBifBaseLine::OilBaseLine_OB, true),
      gasLine_(law, TamsinSecBifBaseLine::GasBaseLine_GD, true),
      waterIntersection_(waterLine_, waveCurve, guess, outPoint),
      oilIntersection_(oilLine_, waveCurve, guess, outPoint),
      gasIntersection_(gasLine_, waveCurve, guess, outPoint) {}

void WaveCurveSecBifLinesIntersection::store(bool keep) {
  // A drag, which keeps nothing, passes over a missing crossing in silence.
  if (keep && !interpPointPtr())
    ErrorLines::warning("WaveCurveSecBifLinesIntersection::store(): no intersection found: the wave curve crosses no "
                        "secondary bifurcation base line\n");
}

std::string const& WaveCurveSecBifLinesIntersection::search_string() const {
  static std::string const s = "WaveCurve SecBif Lines Intersection";
  return s;
}

// Distances of 0.2 for water, 0.2 for oil and 0.5 for gas choose oil: water is not strictly nearer
// than oil, and oil is nearer than gas.
TamsinSecBifBaseLine WaveCurveSecBifLinesIntersection::solution() const {
  double const w = waterIntersection_.bestDistance(), o = oilIntersection_.bestDistance(),
               g = gasIntersection_.bestDistance();
  if (w < o && w < g) return TamsinSecBifBaseLine::WaterBaseLine_WE;
  if (o < g) return TamsinSecBifBaseLine::OilBaseLine_OB;
  return TamsinSecBifBaseLine::GasBaseLine_GD;
}

// The fallback is the gas line here and the gas search in intersection(), so a label gives a line
// and the search made on it.
TamsinSecBifLine const& WaveCurveSecBifLinesIntersection::line(TamsinSecBifBaseLine label) const {
  switch (label) {
    case TamsinSecBifBaseLine::WaterBaseLine_WE: return waterLine_;
    case TamsinSecBifBaseLine::OilBaseLine_OB: return oilLine_;
    default: return gasLine_;
  }
}

WaveCurveSecBifLinesIntersection::LineSearch const& WaveCurveSecBifLinesIntersection::intersection(
    TamsinSecBifBaseLine label) const {
  switch (label) {
    case TamsinSecBifBaseLine::WaterBaseLine_WE: return waterIntersection_;
    case TamsinSecBifBaseLine::OilBaseLine_OB: return oilIntersection_;
    default: return gasIntersection_;
  }
}

WaveCurveSecBifLinesIntersection::LineSearch const& WaveCurveSecBifLinesIntersection::solutionIntersection() const {
  return intersection(solution());
}

TamsinSecBifLine const& WaveCurveSecBifLinesIntersection::solutionLine() const { return line(solution()); }

// The lines come first because the searches run against them; in another order a search would use
// the lines of the previous make.
void WaveCurveSecBifLinesIntersection::make() {
  waterLine_.make();
  oilLine_.make();
  gasLine_.make();
  waterIntersection_.make();
  oilIntersection_.make();
  gasIntersection_.make();
  // Cleared before the early return, so a make without a crossing does not keep the shocks of an
  // earlier one.
  transitionalPoints_.clear();
  auto const crossing = interpPointPtr();
  if (!crossing) return;
  // Each search that found a crossing wrote it into the output point; the
  // chosen one is the one to keep.
  outPoint_ = crossing->state();
  StateSlots::wrote(outPoint_, "WaveCurveSecBifLinesIntersection::make");
  // Family and sense decide which side of the shocks the crossing is on; other combinations leave
  // the list empty.
  Family const family = waveCurve_.actualFamily();
  Sense const sense = waveCurve_.actualSense();
  if (family == Family::Fast && sense == Sense::Backward)
    fastBackwardPoints(solutionLine(), crossing->state(), sense);
  else if (family == Family::Slow && sense == Sense::Forward)
    slowForwardPoints(solutionLine(), crossing->state(), sense);
}

// The crossing is the right state: the transitional curve of its parameter,
// closed by its upper end.
void WaveCurveSecBifLinesIntersection::fastBackwardPoints(TamsinSecBifLine const& line, DVec const& crossing,
                                                          Sense sense) {
  // Only the upper end is added by hand; the lower one needs no use here, as the curve written
  // into the list starts there.
  TransMapPoint<2> lower, upper;
  if (TransitionalPlane::makeCorrespondingTransitionalCurve(law_, scales_, line, transitionalPoints_, lower, upper,
                                                            line.getParameter(crossing), curveStep, sense))
    transitionalPoints_.push_back(upper);
}

// The crossing is a left state: the right states whose transitional curve
// reaches its parameter.
void WaveCurveSecBifLinesIntersection::slowForwardPoints(TamsinSecBifLine const& line, DVec const& crossing,
                                                         Sense sense) {
  double const sL = line.getParameter(crossing), sU = line.umbilic_parameter();
  // With sU = 0.4 the step is 0.006, and s runs from 0.406 to 1. Starting at i = 1 leaves out the
  // umbilic point itself.
  double const h = (1.0 - sU) / rightParameterCount;
  for (int i = 1; i <= rightParameterCount; ++i) {
    double const s = sU + i * h;
    // A scratch curve for each s: only its two end points are used, and transitionalPoints_
    // receives nothing from it.
    std::list<TransMapPoint<2>> curve;
    TransMapPoint<2> lower, upper;
    if (!TransitionalPlane::makeCorrespondingTransitionalCurve(law_, scales_, line, curve, lower, upper, s, curveStep,
                                                               sense))
      continue;
    double const a = line.getParameter(lower.refState_), b = line.getParameter(upper.refState_);
    // Both ends count, so a crossing exactly at the limit of the interval still gives a shock.
    if (a <= sL && sL <= b) {
      // The entry is created first and then filled in place, with the crossing as reference state
      // and the point at s opposite to it.
      transitionalPoints_.emplace_back();
      TransitionalPlane::fillTransMapPoint(law_, scales_, transitionalPoints_.back(), crossing, line.getPoint(s), sense,
                                           TransClassification::SaddleSaddle);
    }
  }
}

// Without a crossing the result is a default object, whereas a crossing with fewer than two shocks
// gives an empty scene, since a polyline needs two vertices.
plenar::GeomObj WaveCurveSecBifLinesIntersection::generalGeomObj(plenar::Space const& space) const {
  if (!interpPointPtr()) return plenar::GeomObj();
  plenar::Scene scene(space);
  std::size_t const n = transitionalPoints_.size();
  if (n <= 1) return scene;
  // The dimension test protects the write to the third coordinate below.
  bool const withSpeed = SpaceType::isWaveManifold(space.name()) && space.dim() >= 3;
  plenar::Polyline left(space, n), right(space, n);
  std::size_t i = 0;
  for (TransMapPoint<2> const& p : transitionalPoints_) {
    auto l = left[i], r = right[i];
    // Bounded by the vertex size as well, so a space with fewer than two coordinates is not
    // written past its end.
    for (std::size_t k = 0; k < 2 && k < l.size(); ++k) {
      l[k] = p.refState_[k];
      r[k] = p.oppState_[k];
    }
    if (withSpeed) l[2] = r[2] = p.shockSpeed_;
    ++i;
  }
  scene.add(left);
  scene.add(right);
  return scene;
}
