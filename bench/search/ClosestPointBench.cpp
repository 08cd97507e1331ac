// The closest point on the classified Hugoniot locus of a three-phase state
// against the making of that locus (contour, classification, markers), on
// n x n grids of the saturation triangle, n = 127 and 255. Both are timed
// in the same run, on all threads for the locus (the search is serial);
// the figure that counts is their ratio, whose target is below 5 %.
//
// Each locus make takes another reference state on a small circle around
// (0.2, 0.3) with a warm grid-value cache, as a user moving the reference
// state sees it; each search takes another guess around (0.3, 0.3).
#include <chrono>
#include <cstdio>
#include <memory>

#include "TamsinConsLaw.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "loci/Hugoniot.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "search/ClassStateClosestPoint.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using Clock = std::chrono::steady_clock;

struct Setup {
  explicit Setup(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid) {
    law.grw() = law.gro() = law.grg() = 0.0;
  }
  TamsinConsLaw law;
  Grid<2> grid;
  Scales<2> scales;
  Domain<2> areaDomain{grid};
  WorkArea<2> area{areaDomain};
  WorkAreaNotifier<2> workArea{"WorkArea", area, {"u", "v"}};
  V2 refState = VecMat::makeVector(0.2, 0.3);
  ParallelMode mode = ParallelMode::Parallel;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  CurveAttributes attributes;
  Interval interval{};
  ConsLawGridValues<2> values{law, grid, workArea};
  ContourUnclassifiedHugoniot<2> contour{law, values, refState, mode, algorithm};
  Hugoniot<2> hugoniot{contour, sense, law, scales, grid, attributes, projection, interval};
};

// Seconds per call of f, over at least `minimum` seconds and 5 calls.
template <class F>
double secondsPerCall(F&& f, double minimum) {
  int calls = 0;
  auto const start = Clock::now();
  double elapsed = 0.0;
  do {
    f(calls++);
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < minimum || calls < 5);
  return elapsed / calls;
}

}  // namespace

int main() {
  std::printf("%6s %8s %14s %14s %10s %s\n", "grid", "points", "locus [ms]", "search [us]", "ratio", "target < 5 %");
  bool allMet = true;
  for (unsigned long n : {127UL, 255UL}) {
    auto s = std::make_unique<Setup>(n);
    s->hugoniot.make();  // fills the grid-value cache
    double const locus = secondsPerCall(
        [&](int k) {
          s->refState = VecMat::makeVector(0.2 + 0.01 * ((k % 4) - 1.5), 0.3 + 0.01 * (((k / 4) % 4) - 1.5));
          s->hugoniot.make();
        },
        2.0);
    s->refState = VecMat::makeVector(0.2, 0.3);
    s->hugoniot.make();
    std::size_t points = 0;
    for (auto const& line : s->hugoniot.plCurve()) points += line.size();
    V2 guess{0.0}, found{0.0};
    ClassStateClosestPoint<2> search("Hugoniot", s->hugoniot.plCurve(), s->scales, s->refState, guess, found);
    double const closest = secondsPerCall(
        [&](int k) {
          guess = VecMat::makeVector(0.3 + 0.02 * ((k % 5) - 2), 0.3 + 0.02 * (((k / 5) % 5) - 2));
          search.make();
        },
        1.0);
    double const ratio = closest / locus;
    bool const met = ratio < 0.05;
    allMet = allMet && met;
    std::printf("%6lu %8zu %14.3f %14.3f %9.3f%% %s\n", n, points, locus * 1e3, closest * 1e6, ratio * 100,
                met ? "met" : "MISSED");
  }
  return allMet ? 0 : 1;
}
