// Speed ratios of the hot paths, each measured within this one run so that
// the ratios hold on whatever machine runs it:
//
//   flux      the three-phase law at order 0 (through ConsLaw<2>) against a
//             plain value-only loop of the same formula;
//   locus     the unclassified Hugoniot locus (General mode, contoured from
//             a cold grid-value cache) against one order-0 flux sweep over
//             the same nodes, at 127^2, 400^2 and 1024^2, on one thread;
//   stored    the classified and stored locus against the unclassified one,
//             both with the grid values cached (warm) and both from a cold
//             cache;
//   threads   default threads against one thread, on an idle machine and
//             with every processor kept busy by spinning child processes
//             that this program starts and stops: the locus, a contour of
//             an analytic function, and PDE runs at 1000 and 10000 cells;
//             and on the idle machine four threads against one; the columns
//             marked * size the teams as on an idle machine whatever the
//             load (ParallelLoop::IgnoreLoad), the others as a user's run.
//             The PDE solver reads its thread count once, when its library
//             is loaded: each PDE figure is taken by a child run of this
//             program with that count in OMP_NUM_THREADS;
//   team      the time an empty team of each size costs;
//   startup   the processor time of a batch run of zul on a one-line
//             script with OMP_WAIT_POLICY unset against set by the user, on
//             one thread and on the default team, and the store of a
//             classified locus (child runs of "parts") with the policy set
//             against unset, each on an idle and on a busy machine;
//   memory    the resident memory that 200 stored classified loci at 127^2
//             add, per locus, against the compact JSON text of one;
//   contourpy the classified and stored locus at 127^2 (warm grid values)
//             against contourpy's contour of the same field, the Hugoniot
//             function at the grid's nodes (the nodes outside the triangle
//             masked), on one thread (processor time of the thread; its
//             serial algorithm) and on the default team (wall time; its
//             threaded algorithm on every processor), once with the
//             generator built for the field (what a new field costs) and
//             once with its lines alone; and a batch run of zul: the
//             processor time of 200 loci less that of a one-line script,
//             per locus; then the locus on one thread and on the default
//             team in processor time with every processor held, against
//             contourpy's serial contour under the same load. contourpy
//             runs under /usr/bin/python3 (the system Python, which has
//             numpy and contourpy).
//
// Every time is the least of several repetitions. Arguments: [quick] for
// fewer repetitions, and the names of the sections to run (flux, loci,
// threads, busy, startup [zul] [bench], memory, contourpy [zul]; all when none is named), or one of pde, cold
// [n], stored or warm for a profiler (300 classified and stored loci, or
// 300 warm unclassified ones, at 127^2), "pde [cells] [loaded]" (PDE runs
// alone, teams as on an idle machine unless "loaded" is given), "parts [n]"
// (the classified
// and stored locus's time beyond the unclassified one, part by part), or
// "phases [n] [runs]
// [threads]": the phases of a locus and of a contour (refresh of the cached
// values, node map, search, cells, joining, improved points) timed apart,
// on one thread the share that stays on the calling thread, on a team each
// phase's wall time, and a digest of the curves (equal across builds that
// must give equal curves).
#include <omp.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BusyMachine.h"
#include "helia/ParallelLoop.h"
#include "tqx/RiemannProblem.h"
#include "ScalarLaws.h"
#include "TamsinConsLaw.h"
#include "TestPhysics.h"
#include "loci/ContourUnclassifiedHugoniot.h"
#include "loci/Hugoniot.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/contour/Consolidate.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/SignChangesGridValues.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
int reps = 5;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The processor time of the calling thread.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The processor time of the whole process (every thread of a team).
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The clock of `best`: the wall time, or the thread's processor time where
// a section runs on one thread of a shared machine.
double (*clockNow)() = now;

// The least time of `reps` runs of f.
double best(std::function<void()> const& f, int n = reps) {
  double t = 1e300;
  for (int k = 0; k < n; ++k) {
    double const s = clockNow();
    f();
    t = std::min(t, clockNow() - s);
  }
  return t;
}

volatile double sink = 0;

// --- the three-phase flux ---------------------------------------------------

// The water and oil fluxes of the law's defaults written out, values only.
inline void plainFlux(double const* p, double sw, double so, double& Fw, double& Fo) {
  double const D = 1.0 - (p[7] + p[8] + p[9]);
  auto kr = [&](double s, double cn) {
    double const b = (s - cn) / D;
    return b < 0.0 ? 0.0 : b * b;
  };
  double const lw = kr(sw, p[7]) / p[1], lo = kr(so, p[8]) / p[2], lg = kr(1.0 - sw - so, p[9]) / p[3];
  double const l = lw + lo + lg;
  Fw = lw / l * (p[0] + (p[4] - p[5]) * lo + (p[4] - p[6]) * lg);
  Fo = lo / l * (p[0] + (p[5] - p[4]) * lw + (p[5] - p[6]) * lg);
}

std::vector<V2> nodes(unsigned long n) {
  std::vector<V2> u;
  for (unsigned long i = 0; i < n; ++i)
    for (unsigned long j = 0; j < n; ++j)
      u.push_back(VecMat::makeVector((i + 0.5) / n, (j + 0.5) / n * (1.0 - (i + 0.5) / n)));
  return u;
}

// FNV-1a over the bits of every point of the polylines, in order, and the
// polyline ends.
template <class Lines>
std::uint64_t digestOf(Lines const& lines, std::uint64_t h) {
  if (h == 0) h = 1469598103934665603ull;
  auto eat = [&](void const* p, std::size_t n) {
    auto const* b = static_cast<unsigned char const*>(p);
    for (std::size_t k = 0; k < n; ++k) h = (h ^ b[k]) * 1099511628211ull;
  };
  for (auto const& line : lines) {
    for (auto const& pt : line) {
      eat(&pt.coords_[0], 2 * sizeof(double));
      eat(&pt.cube[0], 2 * sizeof(pt.cube[0]));
      eat(&pt.dir, sizeof pt.dir);
      eat(&pt.soln, sizeof pt.soln);
    }
    eat("|", 1);
  }
  return h;
}

double fluxSweep(ConsLaw<2> const& law, std::vector<V2> const& u) {
  return best([&] {
    ConsLaw<2>::DVec G, F;
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians H1, H2;
    double s = 0;
    for (V2 const& x : u) {
      law.evaluate(G, DG, H1, F, DF, H2, x, 0);
      s += F[0] + F[1];
    }
    sink = s;
  });
}

// --- loci ----------------------------------------------------------------

struct LocusSetup {
  explicit LocusSetup(TamsinConsLaw& law, unsigned long n)
      : law(law),
        grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid),
        values(std::make_unique<ConsLawGridValues<2>>(law, grid, workArea)),
        contour(std::make_unique<ContourUnclassifiedHugoniot<2>>(law, *values, refState, mode, algorithm)),
        hugoniot(*contour, sense, law, scales, grid, attributes, projection, interval) {}
  // A flux parameter that changes makes the whole cache out of date: the
  // next locus computes every node again.
  void cold() { law.vel() = law.vel() == 1.0 ? 1.0 + 1e-9 : 1.0; }
  TamsinConsLaw& law;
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
  std::unique_ptr<ConsLawGridValues<2>> values;
  std::unique_ptr<ContourUnclassifiedHugoniot<2>> contour;
  Hugoniot<2> hugoniot;
};

int turn = 0;
void nextState(LocusSetup& s) {
  ++turn;
  s.refState = VecMat::makeVector(0.2 + 0.01 * ((turn % 4) - 1.5), 0.3 + 0.01 * (((turn / 4) % 4) - 1.5));
}

double coldLocus(LocusSetup& s) {
  return best([&] {
    s.cold();
    nextState(s);
    s.contour->make();
  });
}

// The unclassified locus of the next state, the grid values already cached.
void warmLocus(LocusSetup& s) {
  nextState(s);
  s.contour->make();
}

// The classified locus of the next state, stored as a command stores it.
void classifiedAndStored(LocusSetup& s) {
  nextState(s);
  s.hugoniot.make();
  s.hugoniot.store(true);
}

// --- an analytic contour and PDE runs ----------------------------------------

double waves(double x, double y) { return std::sin(5 * x) * std::cos(4 * y) + 0.3 * x * y - 0.1; }
class Waves : public Jet<2, 1> {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, Jacobian&, Hessians&, V2 const& x, unsigned) const override {
    y[0] = waves(x[0], x[1]);
  }
};

double wavesContour(unsigned long n) {
  Grid<2> const grid(Domain<2>(V2(-1.3), V2(1.3), Shape::Rectangular), VecMat::makeVector(n, n),
                     VecMat::makeVector(0ul, 0ul));
  Waves jet;
  NullExclusion<2> none;
  return best([&] { ContourBasic<2> c(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel); });
}

class NullReporter : public Reporter {
public:
  void start() override {}
  bool timetomake() override { return false; }
  void make(const std::vector<std::vector<double>>&, const std::vector<double>&, double, bool) override {}
  void finish() override {}
};

// A run of the driver with the parallel discretisation: the test system of
// two equations and a constraint with diffusion.
double pdeRun(unsigned long cells, unsigned long steps = 40) {
  TestPhysics physics(2, 1, 0.01);
  return best(
      [&] {
        NullReporter reporter;
        RiemannProblem problem(physics, reporter, 2, 1, false, false);
        PDEMemberConfig pde;
        pde.reaction = false;
        pde.diffusion = true;
        pde.fluxTheta = 1.0;
        problem.setPDEMC(pde);
        RiemannProblemConfig c;
        c.autoDomain = false;
        c.leftState = {0.8, 0.6, 0.48};
        c.rightState = {0.2, 0.3, 0.06};
        c.xLeft = -0.2;
        c.xRight = 2.0;
        c.nPoints = cells;
        c.dxFromPoints = true;
        c.finalTime = 0.5 * 2.2 / (cells - 1) * steps;
        c.nSteps = steps + 1;
        c.dtFromSteps = true;
        c.convergenceInterval = 1e30;
        c.parallel = true;
        if (!problem.setRPC(c) || problem.startCalc("bench", 0.0, 1e-8, 1e-10, false) != 1)
          std::fprintf(stderr, "PDE run failed\n");
      },
      std::max(2, reps / 2));
}

// The least time of PDE runs of `cells` cells in a child run of this
// program with `threads` threads (OMP_NUM_THREADS), its teams sized as on
// an idle machine or by the load.
double pdeChild(unsigned long cells, int threads, bool idle) {
  char self[4096];
  ssize_t const length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::nan("");
  self[length] = '\0';
  std::string const command = "OMP_NUM_THREADS=" + std::to_string(threads) + " '" + self + "' pde " +
                              std::to_string(cells) + (idle ? "" : " loaded");
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nan("");
  double ms = std::nan("");
  char line[512];
  while (std::fgets(line, sizeof line, child) != nullptr)
    if (char const* at = std::strstr(line, "threads: ")) std::sscanf(at, "threads: %lf ms", &ms);
  pclose(child);
  return 1e-3 * ms;
}

double teamCost(int threads) {
  ParallelLoop::ThreadCount const count(threads);
  return best(
             [&] {
               for (int k = 0; k < 200; ++k) {
#pragma omp parallel num_threads(threads)
                 {
                   sink = sink + 0;
                 }
               }
             },
             3) /
         200;
}

// User and system time of the whole process.
double processorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

long residentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}


// --- start-up and storing with and without the user's wait policy ----------

// Runs `program` with `args` and the environment of this process changed by
// `unset` (names removed) and `set` ("NAME=value" entries added), standard
// input from /dev/null and standard output into `out` (or /dev/null);
// returns the child's processor time in seconds, or a negative value when
// it did not end with status 0.
double childSeconds(std::string const& program, std::vector<std::string> const& args,
                    std::vector<std::string> const& unset, std::vector<std::string> const& set,
                    std::string const& out = "/dev/null") {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string const entry = *e;
    std::string const name = entry.substr(0, entry.find('='));
    if (std::find(unset.begin(), unset.end(), name) == unset.end()) env.push_back(entry);
  }
  env.insert(env.end(), set.begin(), set.end());
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  for (auto const& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto const& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t const pid = fork();
  if (pid == 0) {
    int const in = open("/dev/null", O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
              e = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  rusage u{};
  wait4(pid, &status, 0, &u);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// The processor time of a batch run of `zul` on a one-line script, with
// the user's OMP_WAIT_POLICY set or not, on `threads` threads (0: the
// default team).
double startSeconds(std::string const& zul, std::string const& dir, bool policySet, unsigned threads) {
  std::vector<std::string> args{"-p", "batch", "-i", dir + "/one.zul", "-o", dir + "/one.out"};
  if (threads > 0) args.insert(args.end(), {"--n_threads", std::to_string(threads)});
  std::vector<std::string> const unset{"OMP_WAIT_POLICY", "GOMP_SPINCOUNT", "ZUL_WAIT_POLICY_REEXEC", "DISPLAY"};
  std::vector<std::string> const set = policySet ? std::vector<std::string>{"OMP_WAIT_POLICY=passive"}
                                                 : std::vector<std::string>{};
  double const c = childSeconds(zul, args, unset, set);
  return c >= 0 ? c : 1e300;
}

// The store of a classified locus (the "store" figure of `bench parts`) in a
// child run of `bench` with the user's OMP_WAIT_POLICY set or not, in
// milliseconds.
double storeMilliseconds(std::string const& bench, std::string const& dir, bool policySet) {
  std::vector<std::string> const unset{"OMP_WAIT_POLICY", "GOMP_SPINCOUNT", "ZUL_WAIT_POLICY_REEXEC"};
  std::vector<std::string> const set = policySet ? std::vector<std::string>{"OMP_WAIT_POLICY=passive"}
                                                 : std::vector<std::string>{};
  std::string const out = dir + "/parts.out";
  if (childSeconds(bench, {"parts"}, unset, set, out) < 0) return 1e300;
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t const at = text.find("store ");
  return at != std::string::npos ? std::strtod(text.c_str() + at + 6, nullptr) : 1e300;
}

// The least of `runs` alternating measures with the policy unset and set
// (alternating, so that a change of the machine's load falls on both).
std::pair<double, double> leastUnsetAndSet(std::function<double(bool)> const& measure, int runs) {
  double unset = 1e300, set = 1e300;
  for (int k = 0; k < runs; ++k) {
    unset = std::min(unset, measure(false));
    set = std::min(set, measure(true));
  }
  return {unset, set};
}

// Start-up and storing, each with OMP_WAIT_POLICY unset against set.
void startupSection(std::string const& zul, std::string const& bench, bool busy) {
  char dirTemplate[] = "/tmp/zul_startup_XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) return;
  std::string const dir = dirTemplate;
  std::ofstream(dir + "/one.zul") << "# one line\n";
  int const runs = std::max(3, 2 * reps);
  std::printf("\nstart-up%s: processor time of zul -p batch on a one-line script, least of %d runs\n",
              busy ? " (busy)" : "", runs);
  std::printf("%-16s %14s %14s %18s\n", "threads", "unset [ms]", "set [ms]", "ratio (target 1)");
  for (unsigned threads : {1u, 0u}) {
    auto const [unset, set] = leastUnsetAndSet([&](bool policySet) { return startSeconds(zul, dir, policySet, threads); }, runs);
    std::printf("%-16s %14.1f %14.1f %18.2f\n", threads == 1 ? "1" : "default", 1e3 * unset, 1e3 * set, unset / set);
  }
  auto const [storeUnset, storeSet] =
      leastUnsetAndSet([&](bool policySet) { return storeMilliseconds(bench, dir, policySet); }, std::max(3, reps));
  std::printf("store of a classified locus at 127^2 (one thread, least of %d runs of \"parts\"): unset %.3f ms, "
              "set %.3f ms: ratio set/unset %.2f (target 1)\n",
              std::max(3, reps), storeUnset, storeSet, storeSet / storeUnset);
  for (char const* f : {"/one.zul", "/one.out", "/parts.out"}) std::remove((dir + f).c_str());
  rmdir(dir.c_str());
}

// --- contourpy ---------------------------------------------------------------

// Times contourpy on the field in the file argv[1] (n, then the n node
// coordinates of each axis, then the n x n values, first index slowest, NaN
// outside the domain; doubles): the least of many runs, in milliseconds,
// of the serial algorithm in the thread's processor time and of the
// threaded one on every processor in wall time, each with the generator
// built for the field and with its lines alone; and the points of the
// serial lines.
char const* const contourpyScript = R"(
import sys, time, numpy as np, contourpy
raw = np.fromfile(sys.argv[1], dtype=np.float64)
n = int(raw[0]); x = raw[1:1 + n]; y = raw[1 + n:1 + 2 * n]
z = np.ma.masked_invalid(raw[1 + 2 * n:].reshape(n, n))
def least(f, clock, runs=400):
    best = 1e300
    for _ in range(runs):
        t = clock(); f(); best = min(best, clock() - t)
    return 1e3 * best
figures = []
for name, clock, extra in (('serial', time.thread_time, {}), ('threaded', time.perf_counter, {'thread_count': 0})):
    # z is indexed [i, j] with i along the first axis: contourpy's rows are y.
    make = lambda: contourpy.contour_generator(y, x, z, name=name, **extra)
    built = make()
    figures += [least(lambda: make().lines(0.0), clock), least(lambda: built.lines(0.0), clock)]
points = sum(len(l) for l in contourpy.contour_generator(y, x, z, name='serial').lines(0.0))
print('contourpy %s %.6f %.6f %.6f %.6f %d' % (contourpy.__version__, *figures, points))
)";

struct ContourpyFigures {
  std::string version;
  double serialWithGenerator = 0, serialLines = 0, threadedWithGenerator = 0, threadedLines = 0;
  std::size_t points = 0;
  bool ok = false;
};

// The Hugoniot function H(U) = (G(U) - G0) x (F(U) - F0) of the reference
// state at the nodes of the locus's grid, written for contourpyScript, and
// contourpy's figures for it.
ContourpyFigures contourpyOnField(LocusSetup& s) {
  ContourpyFigures c;
  char name[] = "/tmp/zul_contourpy_XXXXXX";
  int const fd = mkstemp(name);
  if (fd < 0) return c;
  close(fd);
  unsigned long const n = s.grid.n_points()[0];
  std::vector<double> data{static_cast<double>(n)};
  for (std::size_t axis = 0; axis < 2; ++axis)
    for (unsigned long k = 0; k < n; ++k) {
      auto node = VecMat::makeVector(0ul, 0ul);
      node[axis] = k;
      data.push_back(s.grid.local_coords(node)[axis]);
    }
  V2 G0, F0, G, F;
  accumulationAndFlux(s.law, s.refState, G0, F0);
  for (unsigned long i = 0; i < n; ++i)
    for (unsigned long j = 0; j < n; ++j) {
      // The nodes the locus's scan reads: j < n - i.
      if (j >= n - i) {
        data.push_back(std::nan(""));
        continue;
      }
      accumulationAndFlux(s.law, s.grid.local_coords(VecMat::makeVector(i, j)), G, F);
      V2 const dG = G - G0, dF = F - F0;
      data.push_back(dG[0] * dF[1] - dG[1] * dF[0]);
    }
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<char const*>(data.data()), static_cast<std::streamsize>(data.size() * sizeof(double)));
  std::string const script = std::string(name) + ".py";
  std::ofstream(script) << contourpyScript;
  std::string const command = "/usr/bin/python3 '" + script + "' '" + name + "'";
  if (FILE* child = popen(command.c_str(), "r")) {
    char line[512], version[64];
    while (std::fgets(line, sizeof line, child) != nullptr)
      if (std::sscanf(line, "contourpy %63s %lf %lf %lf %lf %zu", version, &c.serialWithGenerator, &c.serialLines,
                      &c.threadedWithGenerator, &c.threadedLines, &c.points) == 6) {
        c.version = version;
        c.ok = true;
      }
    pclose(child);
  }
  std::remove(script.c_str());
  std::remove(name);
  return c;
}

// The processor time per locus of a batch run of zul on `loci` contoured
// Hugoniot lines (states about (0.2, 0.3)) less that of a script without
// them, on
// `threads` threads (0: the default team).
double batchSecondsPerLocus(std::string const& zul, int loci, unsigned threads) {
  char dirTemplate[] = "/tmp/zul_loci_XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) return std::nan("");
  std::string const dir = dirTemplate;
  {
    std::ofstream many(dir + "/many.zul"), one(dir + "/one.zul");
    // The contoured locus: "General" (the model's closed form is the default).
    many << "# Tamsin Model\nCalculation Mode: General\n";
    one << "# Tamsin Model\nCalculation Mode: General\n";
    char line[96];
    for (int k = 0; k < loci; ++k) {
      std::snprintf(line, sizeof line, "Hugoniot at point: %.4f %.4f\n", 0.15 + 0.002 * (k % 20),
                    0.25 + 0.002 * (k / 20));
      many << line;
    }
  }
  auto run = [&](char const* script) {
    std::vector<std::string> args{"-p", "batch", "-i", dir + "/" + script, "-o", dir + "/run.out"};
    if (threads > 0) args.insert(args.end(), {"--n_threads", std::to_string(threads)});
    double const t = childSeconds(zul, args, {"DISPLAY"}, {});
    std::remove((dir + "/run.out").c_str());
    return t >= 0 ? t : 1e300;
  };
  double many = 1e300, one = 1e300;
  for (int k = 0; k < std::max(3, reps); ++k) {
    many = std::min(many, run("many.zul"));
    one = std::min(one, run("one.zul"));
  }
  for (char const* f : {"/many.zul", "/one.zul"}) std::remove((dir + f).c_str());
  rmdir(dir.c_str());
  return (many - one) / loci;
}
}  // namespace

int main(int argc, char** argv) {
  // The sections asked for: every one when none is named.
  std::vector<std::string> sections;
  for (int k = 1; k < argc; ++k)
    if (std::strcmp(argv[k], "quick") == 0)
      reps = 2;
    else
      sections.push_back(argv[k]);
  auto wants = [&](char const* section) {
    return sections.empty() || std::find(sections.begin(), sections.end(), section) != sections.end();
  };
  if (argc > 1 && std::strcmp(argv[1], "pde") == 0) {
    // Only PDE runs (10000 cells unless told), for a profiler and for the
    // PDE figures of the threads sections: teams as on an idle machine
    // unless "loaded". The processor time against the wall time tells how
    // many processors the team had on average.
    reps = 1;
    unsigned long const cells = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 10000ul;
    bool const loaded = argc > 3 && std::strcmp(argv[3], "loaded") == 0;
    std::unique_ptr<ParallelLoop::IgnoreLoad> idle;
    if (!loaded) idle = std::make_unique<ParallelLoop::IgnoreLoad>();
    int const runs = std::max(2, reps / 2);
    double const cpu0 = processorSeconds();
    double const wall = pdeRun(cells);
    double const cpu = (processorSeconds() - cpu0) / runs;
    std::printf("PDE run %lu cells, %u threads: %.3f ms, processor time %.2f ms: %.2f processors busy\n", cells,
                ParallelLoop::teamSize(), 1e3 * wall, 1e3 * cpu, cpu / wall);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "cold") == 0) {
    // Only cold unclassified loci at n^2 (1024 unless told) on one thread,
    // for a profiler.
    unsigned long const n = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1024ul;
    TamsinConsLaw law;
    law.grw() = law.gro() = law.grg() = 0.0;
    ParallelLoop::ThreadCount const one(1);
    LocusSetup s(law, n);
    reps = std::max(10, static_cast<int>(10 * 1024 * 1024 / (n * n)) / 10);
    std::printf("cold locus at %lu^2: %.3f ms\n", n, 1e3 * coldLocus(s));
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "phases") == 0) {
    // The phases of a cold unclassified locus and of the wave contour at
    // n^2 (400 unless told), timed apart (the mean of each phase over the
    // repetitions), as make() runs them: the scan (refresh of the cached
    // values, node map, search for sign changes), the cells (with the
    // improved points of the locus), the joining, and setting the improved
    // points. On one thread (the default) the times are the processor time
    // of the thread, which other processes disturb less than the wall time,
    // and the serial share is the share of the phases that stay on the
    // calling thread whatever the team; with a thread count k the times are
    // wall times with teams of k sized as on an idle machine (bind the run
    // to free processors with taskset): the speed-up of each phase.
    unsigned long const n = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 400ul;
    int const runs = argc > 3 ? std::atoi(argv[3]) : 40;
    int const threads = argc > 4 ? std::atoi(argv[4]) : 1;
    ParallelLoop::ThreadCount const count(threads);
    ParallelLoop::IgnoreLoad const idle;
    auto clock = threads == 1 ? threadSeconds : now;
    TamsinConsLaw law;
    law.grw() = law.gro() = law.grg() = 0.0;
    LocusSetup s(law, n);
    ContourUnclassifiedHugoniotImpl<2>::Polylines out;
    ContourUnclassifiedHugoniotImpl<2> impl(law, *s.values, s.refState, out, s.mode, s.algorithm);
    // refresh, node map, search, cells, joining, improved points
    double t[6] = {0, 0, 0, 0, 0, 0};
    std::size_t points = 0, cells = 0;
    std::uint64_t digest = 0;
    using Cells = ContourBasic<2>::Cells;
    for (int r = 0; r < runs; ++r) {
      s.cold();
      nextState(s);
      impl.exclusion().reset();
      impl.hugoniotJet().reset();
      impl.gVHugoniotMapping().reset();
      ContourUnclassifiedHugoniotImpl<2>::DVec G0, F0;
      accumulationAndFlux(law, s.refState, G0, F0);
      ContourBasic<2>::PointValues improved([&](V2 const& x) { return impl.improvedPoint(x, G0, F0); }, 400.0);
      double a = clock();
      SignChangesGridValues<2, 16> scan(*s.values, impl.gVHugoniotMapping(),
                                        impl.gVHugoniotMapping().gridValuesGroups(), impl.exclusion());
      s.values->update_internal(impl.gVHugoniotMapping().gridValuesGroups());
      double b = clock();
      t[0] += b - a;
      scan.make();  // the node map and the search
      a = clock();
      scan.search_for_sign_changes();  // the search again, alone
      double const c = clock();
      t[1] += (a - b) - (c - a);
      t[2] += c - a;
      b = clock();
      ContourBasic<2>::Polylines lines;
      ContourBasic<2>::cellPieces(impl.hugoniotJet(), s.grid, scan.cubes_, lines, Cells::Concurrent, &improved);
      a = clock();
      t[3] += a - b;
      Consolidate<2> consolidate;
      consolidate.bind(lines);
      consolidate.consolidate_in_domain(s.grid);
      b = clock();
      t[4] += b - a;
      for (auto& line : lines)
        for (auto& P : line) P.coords_ = improved(P.coords_);
      a = clock();
      t[5] += a - b;
      out = std::move(lines);
      cells += scan.cubes_.size();
      for (auto const& l : out) points += l.size();
      digest = digestOf(out, digest);
    }
    double total = 0;
    for (double x : t) total += x;
    // The phases that stay on the calling thread: the joining and a search
    // too small to pay for a team. The improved points are computed with
    // the cells where these run on a team (then setting them is a look-up,
    // some microseconds), after the joining where they do not.
    auto alone = [&](Grid<2> const& g) {
      return static_cast<double>(n - 1) * SignChangesBasic<2>::searchRowCostNs(g) < ParallelLoop::serialBelowNs;
    };
    bool const searchAlone = alone(s.grid);
    double serial = t[4] + (searchAlone ? t[2] : 0.0);
    std::printf("cold locus %lu^2, %d thread(s), %d runs, %zu cells, %zu points per run: refresh %.2f ms, "
                "node map %.2f ms, search %.2f ms%s, cells %.2f ms, joining %.2f ms, improved points %.2f ms; total %.2f ms",
                n, threads, runs, cells / runs, points / runs, 1e3 * t[0] / runs, 1e3 * t[1] / runs,
                1e3 * t[2] / runs, searchAlone ? " (alone)" : "", 1e3 * t[3] / runs, 1e3 * t[4] / runs,
                1e3 * t[5] / runs, 1e3 * total / runs);
    if (threads == 1) std::printf("; serial share %.0f %%", 100 * serial / total);
    std::printf("\n");
    Grid<2> const grid(Domain<2>(V2(-1.3), V2(1.3), Shape::Rectangular), VecMat::makeVector(n, n),
                       VecMat::makeVector(0ul, 0ul));
    Waves jet;
    NullExclusion<2> none;
    for (double& x : t) x = 0;
    points = cells = 0;
    for (int r = 0; r < runs; ++r) {
      double a = clock();
      SignChangesJet<2> scan(jet, grid, none);
      scan.make();
      double b = clock();
      scan.search_for_sign_changes();
      double const c = clock();
      t[1] += (b - a) - (c - b);
      t[2] += c - b;
      b = clock();
      ContourBasic<2>::Polylines lines;
      ContourBasic<2>::cellPieces(jet, grid, scan.cubes_, lines, Cells::Concurrent);
      a = clock();
      t[3] += a - b;
      Consolidate<2> consolidate;
      consolidate.bind(lines);
      consolidate.consolidate_in_domain(grid);
      b = clock();
      t[4] += b - a;
      cells += scan.cubes_.size();
      for (auto const& l : lines) points += l.size();
      digest = digestOf(lines, digest);
    }
    total = 0;
    for (double x : t) total += x;
    bool const waveSearchAlone = alone(grid);
    serial = t[4] + (waveSearchAlone ? t[2] : 0.0);
    std::printf("wave contour %lu^2, %d thread(s), %zu cells, %zu points per run: node map %.2f ms, search %.2f ms%s, "
                "cells %.2f ms, joining %.2f ms; total %.2f ms",
                n, threads, cells / runs, points / runs, 1e3 * t[1] / runs, 1e3 * t[2] / runs,
                waveSearchAlone ? " (alone)" : "", 1e3 * t[3] / runs, 1e3 * t[4] / runs, 1e3 * total / runs);
    if (threads == 1) std::printf("; serial share %.0f %%", 100 * serial / total);
    std::printf("\n");
    // The bits of every point, in order: equal digests, equal curves.
    std::printf("digest of the curves: %016llx\n", static_cast<unsigned long long>(digest));
    return 0;
  }
  if (argc > 1 && (std::strcmp(argv[1], "stored") == 0 || std::strcmp(argv[1], "warm") == 0)) {
    // Only the classified and stored locus at 127^2, or only the warm
    // unclassified one, for a profiler: the two profiles side by side show
    // what storing costs beyond its own code.
    TamsinConsLaw law;
    law.grw() = law.gro() = law.grg() = 0.0;
    ParallelLoop::ThreadCount const one(1);
    LocusSetup s(law, 127);
    bool const stored = std::strcmp(argv[1], "stored") == 0;
    for (int k = 0; k < 300; ++k) stored ? classifiedAndStored(s) : warmLocus(s);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "parts") == 0) {
    // Where the classified and stored locus spends its time beyond the
    // unclassified one, at n^2 (127 unless told) on one thread: the
    // classification (make less the warm contour), the JSON text alone, a
    // store alone and the two together; and the classified and stored locus
    // against one order-0 flux sweep over the grid's nodes. All in the
    // processor time of the thread, which other processes disturb less
    // than the wall time.
    TamsinConsLaw law;
    law.grw() = law.gro() = law.grg() = 0.0;
    ParallelLoop::ThreadCount const one(1);
    clockNow = threadSeconds;
    unsigned long const n = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 127;
    LocusSetup s(law, n);
    for (int k = 0; k < 20; ++k) classifiedAndStored(s);
    int const r = 200;
    double const warm = best([&] { warmLocus(s); }, r);
    double const make = best(
        [&] {
          nextState(s);
          s.hugoniot.make();
        },
        r);
    double const json = best([&] { sink = static_cast<double>(compactJSONText(s.hugoniot).size()); }, r);
    double const store = best([&] { s.hugoniot.store(true); }, r);
    double const both = best([&] { classifiedAndStored(s); }, r);
    std::vector<V2> u;
    for (unsigned long i = 0; i < n; ++i)
      for (unsigned long j = 0; j < n; ++j) u.push_back(s.grid.local_coords(VecMat::makeVector(i, j)));
    double const sweep = fluxSweep(law, u);
    std::printf("warm unclassified %.3f ms, classification %.3f ms, JSON text %.3f ms, store %.3f ms; "
                "classified and stored %.3f ms: ratio %.2f; flux sweep %.3f ms: classified and stored / sweep %.2f\n",
                1e3 * warm, 1e3 * (make - warm), 1e3 * json, 1e3 * store, 1e3 * both, both / warm, 1e3 * sweep,
                both / sweep);
    return 0;
  }
  char const* policy = std::getenv("OMP_WAIT_POLICY");
  char const* tunables = std::getenv("GLIBC_TUNABLES");
  double load[3] = {0, 0, 0};
  std::ifstream("/proc/loadavg") >> load[0] >> load[1] >> load[2];
  std::printf("processors %u, default team %u, OMP_WAIT_POLICY %s, GLIBC_TUNABLES %s, load average %.2f %.2f %.2f\n",
              ParallelLoop::processors(), ParallelLoop::teamSize(), policy ? policy : "(unset)",
              tunables ? tunables : "(unset)", load[0], load[1], load[2]);
  int const all = static_cast<int>(ParallelLoop::teamSize());

  TamsinConsLaw law;
  law.grw() = law.gro() = law.grg() = 0.0;

  if (wants("flux")) {
    auto const u = nodes(512);
    double const order0 = fluxSweep(law, u);
    double const plain = best([&] {
      double s = 0, Fw, Fo;
      double const* p = law.params().data();
      for (V2 const& x : u) {
        plainFlux(p, x[0], x[1], Fw, Fo);
        s += Fw + Fo;
      }
      sink = s;
    });
    std::printf("\nflux: order 0 %.2f ns, plain loop %.2f ns per node: ratio %.2f (target <= 2)\n",
                1e9 * order0 / u.size(), 1e9 * plain / u.size(), order0 / plain);
  }

  // Loci on one thread.
  if (wants("loci")) std::printf("\nlocus (one thread)      n    unclassified  flux sweep  ratio (<= 10)  classified+stored  ratio (<= 1.3)\n");
  if (wants("loci")) {
    ParallelLoop::ThreadCount const one(1);
    for (unsigned long n : {127ul, 400ul, 1024ul}) {
      LocusSetup s(law, n);
      auto const u = [&] {
        std::vector<V2> v;
        for (unsigned long i = 0; i < n; ++i)
          for (unsigned long j = 0; j < n; ++j)
            v.push_back(s.grid.local_coords(VecMat::makeVector(i, j)));
        return v;
      }();
      double const unclassified = coldLocus(s);
      double const sweep = fluxSweep(law, u);
      s.contour->make();
      // Small grids take a few milliseconds: more repetitions, so that the
      // least time is the time of an undisturbed run.
      int const r = n <= 127 ? 8 * reps : reps;
      double const warm = best([&] { warmLocus(s); }, r);
      double const classified = best([&] { classifiedAndStored(s); }, r);
      // Both again with the cache cold, as the unclassified locus above.
      double const coldClassified = best([&] {
        s.cold();
        classifiedAndStored(s);
      });
      std::printf("%24lu %12.2f ms %9.2f ms %8.2f %15.2f ms (warm unclassified %.2f ms) %8.2f\n", n,
                  1e3 * unclassified, 1e3 * sweep, unclassified / sweep, 1e3 * classified, 1e3 * warm,
                  classified / warm);
      std::printf("%24s %12s    %9s    %8s %15.2f ms (cold cache, against the cold unclassified) %8.2f\n", "",
                  "", "", "", 1e3 * coldClassified, coldClassified / unclassified);
    }
  }

  // Threads.
  struct Case {
    std::string name;
    std::function<double()> time;
  };
  std::vector<std::unique_ptr<LocusSetup>> setups;
  std::vector<Case> cases;
  for (unsigned long n : {127ul, 400ul, 1024ul}) {
    setups.push_back(std::make_unique<LocusSetup>(law, n));
    LocusSetup* s = setups.back().get();
    cases.push_back({"locus cold " + std::to_string(n), [s] { return coldLocus(*s); }});
  }
  for (unsigned long n : {400ul, 1024ul})
    cases.push_back({"contour waves " + std::to_string(n), [n] { return wavesContour(n); }});
  // The count and load rule that the guards around a case set, handed to
  // the child (load sensing is off where every processor counts as free).
  for (unsigned long cells : {1000ul, 10000ul})
    cases.push_back({"PDE run " + std::to_string(cells) + " cells", [cells] {
                       return pdeChild(cells, static_cast<int>(ParallelLoop::teamSize()),
                                       ParallelLoop::freeProcessors() == ParallelLoop::processors());
                     }});

  if (wants("threads")) {
    std::printf("\nteam cost (idle): ");
    for (int t : {2, 4, all}) std::printf(" %d threads %.1f us;", t, 1e6 * teamCost(t));
    std::printf("\n");

    // "all" is what a user gets (teams sized by the free processors); "4*"
    // and "all*" size the teams as on an idle machine, whatever the load.
    std::printf("\nfree processors now: %u\n", ParallelLoop::freeProcessors());
    std::printf("\n%-24s %9s %9s %9s %9s %13s %12s %13s\n", "threads (idle)", "1 [ms]", "all [ms]", "4* [ms]",
                "all* [ms]", "all/1 (<=1.1)", "1/4* (>=1.5)", "all*/1 (<=1.1)");
    for (Case const& c : cases) {
      double t1, t4, ta, tai;
      {
        ParallelLoop::ThreadCount const k(1);
        t1 = c.time();
      }
      {
        ParallelLoop::ThreadCount const k(all);
        ta = c.time();
      }
      {
        ParallelLoop::IgnoreLoad const idle;
        {
          ParallelLoop::ThreadCount const k(4);
          t4 = c.time();
        }
        ParallelLoop::ThreadCount const k(all);
        tai = c.time();
      }
      std::printf("%-24s %9.2f %9.2f %9.2f %9.2f %13.2f %12.2f %13.2f\n", c.name.c_str(), 1e3 * t1, 1e3 * ta, 1e3 * t4,
                  1e3 * tai, ta / t1, t1 / t4, tai / t1);
    }
  }

  if (wants("busy")) {
    BusyMachine const busy;
    std::printf("\nteam cost (busy): ");
    for (int t : {2, 4, all}) std::printf(" %d threads %.1f us;", t, 1e6 * teamCost(t));
    std::printf("\n");
    std::printf("\n%-24s %10s %10s %10s %13s %14s\n", "threads (busy)", "1 [ms]", "all [ms]", "all* [ms]",
                "all/1 (<=1.1)", "all*/1 (<=1.1)");
    for (Case const& c : cases) {
      double t1, ta, tai;
      {
        ParallelLoop::ThreadCount const k(1);
        t1 = c.time();
      }
      {
        ParallelLoop::ThreadCount const k(all);
        ta = c.time();
        ParallelLoop::IgnoreLoad const idle;
        tai = c.time();
      }
      std::printf("%-24s %10.2f %10.2f %10.2f %13.2f %14.2f\n", c.name.c_str(), 1e3 * t1, 1e3 * ta, 1e3 * tai,
                  ta / t1, tai / t1);
    }
  }

  // Start-up and storing with the user's wait policy against without:
  // "startup [zul] [bench]" times the given programs (this folder's zul and
  // this program unless told), so that another build's can be measured.
  if (wants("startup")) {
    std::string const self = [] {
      char path[4096];
      ssize_t const n = readlink("/proc/self/exe", path, sizeof path - 1);
      return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    }();
    std::string const here = self.substr(0, self.rfind('/'));
    auto const at = std::find(sections.begin(), sections.end(), "startup");
    std::string const zul = at != sections.end() && at + 1 < sections.end() ? *(at + 1) : here + "/zul";
    std::string const bench = at != sections.end() && at + 2 < sections.end() ? *(at + 2) : self;
    startupSection(zul, bench, false);
    {
      BusyMachine const busy;
      startupSection(zul, bench, true);
    }
  }

  // Against contourpy.
  if (wants("contourpy")) {
    LocusSetup s(law, 127);
    double classifiedOne = 0, contourOne = 0, classifiedAll = 0, contourAll = 0;
    {
      ParallelLoop::ThreadCount const one(1);
      clockNow = threadSeconds;
      for (int k = 0; k < 20; ++k) classifiedAndStored(s);
      classifiedOne = best([&] { classifiedAndStored(s); }, 40 * reps);
      contourOne = best([&] { warmLocus(s); }, 40 * reps);
      clockNow = now;
    }
    classifiedAll = best([&] { classifiedAndStored(s); }, 40 * reps);
    contourAll = best([&] { warmLocus(s); }, 40 * reps);
    ContourpyFigures const c = contourpyOnField(s);
    std::string const self = [] {
      char path[4096];
      ssize_t const k = readlink("/proc/self/exe", path, sizeof path - 1);
      return std::string(path, k > 0 ? static_cast<std::size_t>(k) : 0);
    }();
    // "contourpy [zul]": another build's program can be timed.
    auto const at = std::find(sections.begin(), sections.end(), "contourpy");
    std::string const zul =
        at != sections.end() && at + 1 < sections.end() ? *(at + 1) : self.substr(0, self.rfind('/')) + "/zul";
    double const batchOne = batchSecondsPerLocus(zul, 200, 1);
    if (!c.ok) {
      std::printf("\ncontourpy: /usr/bin/python3 could not time contourpy\n");
    } else {
      std::printf("\nagainst contourpy %s at 127^2 (its serial contour %zu points):\n", c.version.c_str(), c.points);
      std::printf("%-44s %10s %12s %12s %14s %12s\n", "", "ZUL [ms]", "cp+gen [ms]", "cp lines [ms]",
                  "/ cp+gen (<=3)", "/ cp lines");
      auto row = [&](char const* what, double ms, double withGenerator, double lines) {
        std::printf("%-44s %10.3f %12.3f %12.3f %14.2f %12.2f\n", what, ms, withGenerator, lines, ms / withGenerator,
                    ms / lines);
      };
      row("classified and stored, one thread", 1e3 * classifiedOne, c.serialWithGenerator, c.serialLines);
      row("unclassified contour, one thread", 1e3 * contourOne, c.serialWithGenerator, c.serialLines);
      row("batch run per locus, one thread (processor)", 1e3 * batchOne, c.serialWithGenerator, c.serialLines);
      row("classified and stored, default team (wall)", 1e3 * classifiedAll, c.threadedWithGenerator,
          c.threadedLines);
      row("unclassified contour, default team (wall)", 1e3 * contourAll, c.threadedWithGenerator, c.threadedLines);
    }
    // The same with every processor held by other processes: the locus in
    // processor time on one thread and on the default team (which sizes
    // itself to the load), against contourpy's serial contour timed under
    // the same load.
    double busyOne = 0, busyAll = 0;
    ContourpyFigures busyC;
    {
      BusyMachine const busy;
      // Both rows on the process's clock, so that they compare (the
      // team's row must count every thread).
      clockNow = processSeconds;
      {
        ParallelLoop::ThreadCount const one(1);
        busyOne = best([&] { classifiedAndStored(s); }, 40 * reps);
      }
      busyAll = best([&] { classifiedAndStored(s); }, 40 * reps);
      clockNow = now;
      busyC = contourpyOnField(s);
    }
    if (busyC.ok) {
      std::printf("busy machine (every processor held), processor time:\n");
      for (auto const& [what, ms] : {std::pair{"classified and stored, one thread", busyOne},
                                     std::pair{"classified and stored, default team", busyAll}})
        std::printf("%-44s %10.3f %12.3f %12.3f %14.2f %12.2f\n", what, 1e3 * ms, busyC.serialWithGenerator,
                    busyC.serialLines, 1e3 * ms / busyC.serialWithGenerator, 1e3 * ms / busyC.serialLines);
    }
  }

  // Memory of stored loci.
  if (wants("memory")) {
    LocusSetup s(law, 127);
    s.hugoniot.make();
    s.hugoniot.store(true);
    nlohmann::json j;
    to_json(j, s.hugoniot);
    std::size_t const text = j.dump().size();
    long const before = residentKiB();
    for (int k = 0; k < 200; ++k) {
      s.refState = VecMat::makeVector(0.05 + 0.004 * k, 0.3 + 0.002 * (k % 50));
      s.hugoniot.make();
      s.hugoniot.store(true);
    }
    long const after = residentKiB();
    double const perLocus = 1024.0 * static_cast<double>(after - before) / 200;
    std::printf("\nmemory: 200 stored loci at 127^2 add %.1f KiB each; compact JSON text %.1f KiB: ratio %.2f "
                "(target <= 2)\n",
                perLocus / 1024, text / 1024.0, perLocus / static_cast<double>(text));
  }
  return 0;
}
