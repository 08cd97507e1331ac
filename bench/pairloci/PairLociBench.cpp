// The loci of pairs of states of the three-phase law (defaults) on the
// saturation triangle, the same n x n grid on the left and on the right:
// the double sonic (Fast, Slow) and the secondary bifurcation locus,
// precomputed at n = 17, 33, 65, 127 and without precalculation at n = 17,
// 33, each with one thread and with all. Every case is timed as the best of
// a few runs; the peak resident memory of the process is read after it
// (it only grows, so the cases run from small to large).
//
// Targets, as ratios of this one run:
// - at n = 33 the precomputed locus is at least 3 times faster than the
//   one without precalculation;
// - the precomputed time per node of the 4-D grid at n = 127 is at most
//   twice that at n = 33.
// The exit status is 1 when a target is missed.
//
// Options: "--quick" stops at n = 65 (the second target is then not
// checked); "--only n" times the precomputed double sonic locus at n alone,
// with one thread (for a profiler).
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include <omp.h>

#include "BestOf.h"
#include "helia/ParallelLoop.h"
#include "TamsinConsLaw.h"
#include "loci/UnclassifiedDoubleSonic.h"
#include "loci/UnclassifiedSecBif.h"

namespace {

double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct Case {
  std::string locus;
  unsigned long n;
  bool noPrecalculation;
  int threads;
};

// Milliseconds of the best run, and the number of contour points.
std::pair<double, std::size_t> run(Case const& c) {
  TamsinConsLaw law;
  Grid<2> const grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
                     VecMat::makeVector(c.n, c.n), VecMat::makeVector(0ul, 0ul));
  Family const leftFamily = Family::Fast, rightFamily = Family::Slow;
  Sense const sense = Sense::Forward;
  Projection const projection = Projection::Both;
  ParallelMode const mode = ParallelMode::Parallel;
  bool const noPrecalculation = c.noPrecalculation;
  double const factor = 2.0;
  ParallelLoop::ThreadCount const threads(c.threads);
  int const repetitions = c.n >= 127 ? 1 : c.n >= 65 ? 2 : 3;
  std::size_t points = 0;
  auto count = [&points](auto const& curve) {
    points = 0;
    for (auto const& l : curve) points += l.size();
  };
  double ms = 0;
  if (c.locus == "DoubleSonic") {
    UnclassifiedDoubleSonic locus(law, grid, grid, leftFamily, rightFamily, sense, projection, mode,
                                  noPrecalculation, factor);
    ms = bestOf(repetitions, [&] { locus.make(); });
    count(locus.plCurve());
  } else {
    UnclassifiedSecBif locus(law, grid, grid, sense, projection, mode, noPrecalculation, factor);
    ms = bestOf(repetitions, [&] { locus.make(); });
    count(locus.plCurve());
  }
  return {ms, points};
}

}  // namespace

int main(int argc, char** argv) {
  bool const quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  if (argc > 2 && std::strcmp(argv[1], "--only") == 0) {
    auto const [ms, points] = run({"DoubleSonic", std::stoul(argv[2]), false, 1});
    std::printf("%.1f ms, %zu points\n", ms, points);
    return 0;
  }
  int const all = omp_get_num_procs();
  std::map<std::tuple<std::string, unsigned long, bool, int>, double> times;
  std::printf("%-12s %5s %-9s %7s %12s %14s %8s %10s\n", "locus", "n", "mode", "threads", "time [ms]",
              "ns / 4-D node", "points", "peak [MB]");
  for (unsigned long n : {17ul, 33ul, 65ul, 127ul}) {
    if (quick && n > 65) break;
    for (std::string locus : {"DoubleSonic", "SecBif"})
      for (bool noPre : {false, true}) {
        if (noPre && n > 33) continue;
        for (int t : {1, all}) {
          auto const [ms, points] = run({locus, n, noPre, t});
          double const nodes = static_cast<double>(n * n) * static_cast<double>(n * n);
          times[{locus, n, noPre, t}] = ms;
          std::printf("%-12s %5lu %-9s %7d %12.1f %14.2f %8zu %10.1f\n", locus.c_str(), n,
                      noPre ? "noPrecalc" : "precalc", t, ms, 1e6 * ms / nodes, points, peakMegabytes());
          std::fflush(stdout);
        }
      }
  }
  bool ok = true;
  std::printf("\nTargets:\n");
  for (std::string locus : {"DoubleSonic", "SecBif"})
    for (int t : {1, all}) {
      double const speedup = times[{locus, 33ul, true, t}] / times[{locus, 33ul, false, t}];
      bool const pass = speedup >= 3.0;
      ok = ok && pass;
      std::printf("%-12s threads %2d: without / with precalculation at n = 33: %6.2f (>= 3) %s\n", locus.c_str(),
                  t, speedup, pass ? "ok" : "MISSED");
      if (quick) continue;
      double const perNode127 = times[{locus, 127ul, false, t}] / (127.0 * 127 * 127 * 127);
      double const perNode33 = times[{locus, 33ul, false, t}] / (33.0 * 33 * 33 * 33);
      double const growth = perNode127 / perNode33;
      bool const pass2 = growth <= 2.0;
      ok = ok && pass2;
      std::printf("%-12s threads %2d: time per 4-D node, n = 127 / n = 33:        %6.2f (<= 2) %s\n",
                  locus.c_str(), t, growth, pass2 ? "ok" : "MISSED");
    }
  return ok ? 0 : 1;
}
