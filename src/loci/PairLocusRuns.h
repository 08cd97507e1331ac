#pragma once
// The classification loop shared by the loci of pairs of states (double
// sonic, secondary bifurcation): each polyline of 4-D contour points
// becomes runs of classified shock points of one type. Where the type
// changes between two neighbours, the change point found between them ends
// the run (carrying the run's type) and starts the next one (carrying the
// new type), and is recorded in the change-point list.
//
// makePoint(x, p) classifies the 4-vector x into p and says whether it
// could; a point that cannot be made is left out, and a polyline whose
// first point cannot be made is left out whole. Polylines with fewer than
// minPoints points are skipped.
#include <cstddef>
#include <list>

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"

template <class MakePoint, class MakeChangePoint>
void classifyPairRuns(std::list<std::list<ConsPoint<4>>> const& polylines, std::size_t minPoints,
                      MakePoint const& makePoint, MakeChangePoint const& makeChangePoint,
                      std::list<ClassShockPoint<2>>& changePoints, std::list<std::list<ClassShockPoint<2>>>& lines) {
  for (auto const& polyline : polylines) {
    if (polyline.empty() || polyline.size() < minPoints) continue;
    auto it = polyline.begin();
    ClassShockPoint<2> first;
    if (!makePoint(it->coords_, first)) continue;
    std::list<ClassShockPoint<2>> run{first};
    for (++it; it != polyline.end(); ++it) {
      ClassShockPoint<2> p;
      if (!makePoint(it->coords_, p)) continue;
      if (p.viscSignsType_ != run.back().viscSignsType_) {
        ClassShockPoint<2> change;
        makeChangePoint(run.back(), p, change);
        changePoints.push_back(change);
        ClassShockPoint<2> end = change;
        end.viscSignsType_ = run.back().viscSignsType_;
        run.push_back(end);
        lines.push_back(std::move(run));
        change.viscSignsType_ = p.viscSignsType_;
        run = {change};
      }
      run.push_back(p);
    }
    lines.push_back(std::move(run));
  }
}

// The loop for a classification whose points can always be made:
// classification.makePoint(x, p) and classification.makeChangePoint(a, b,
// c) fill their last argument; every polyline counts, also one of a single
// point.
template <class C>
void classifyAllPairRuns(C const& classification, std::list<std::list<ConsPoint<4>>> const& polylines,
                         std::list<ClassShockPoint<2>>& changePoints, std::list<std::list<ClassShockPoint<2>>>& lines) {
  classifyPairRuns(
      polylines, 1,
      [&classification](VecMat::FixedVector<double, 4> const& x, ClassShockPoint<2>& p) {
        classification.makePoint(x, p);
        return true;
      },
      [&classification](ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, ClassShockPoint<2>& c) {
        classification.makeChangePoint(a, b, c);
      },
      changePoints, lines);
}
