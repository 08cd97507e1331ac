// Loci of the three-phase law (defaults) on the saturation triangle:
//
//   Full      pairs of states (U_L, U_R) with F(U_L) - F(U_R) = c (G(U_L) -
//             G(U_R)), c the slow speed at U_L equal to the fast speed at
//             U_R: the equations at every node of the n^4 product grid;
//   Parts     the same from (G, F, speed) computed once per node of each
//             n x n grid, 16 pairs of grid parts one after the other;
//   Levels    31 level curves of the slow characteristic speed, cells
//             chosen from cached grid values (refreshed once, before the
//             timing).
//
// The counter "points" is the number of contour points per second; the
// second argument is the thread count (0 for all processors).
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <list>

#include "plot/WorkAreaNotifier.h"
#include "TamsinConsLaw.h"
#include "loci/ContourResult.h"
#include "numerics/basics/EigenProblem.h"
#include "riemann/contour/LevelCurves.h"
#include "riemann/expression/EquationSpeed.h"
#include "BenchThreads.h"
#include "helia/ParallelLoop.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V3 = VecMat::FixedVector<double, 3>;
using V5 = VecMat::FixedVector<double, 5>;

// The equations from the node quantities (G, F, speed) of the two states.
void pairEquations(V3& e, V5 const& l, V5 const& r) {
  for (std::size_t k = 0; k < 2; ++k) e[k] = (l[2 + k] - r[2 + k]) - l[4] * (l[k] - r[k]);
  e[2] = l[4] - r[4];
}

class PairExpression : public Expression<5, 5, 3> {
public:
  void evaluate(V3& e, V5 const& l, V5 const& r) const override { pairEquations(e, l, r); }
};

class PairJet : public Jet<4, 3> {
public:
  explicit PairJet(ConsLaw<2> const& law) : left_(law, Family::Slow), right_(law, Family::Fast) {}
  void evaluate(V3& e, Jacobian&, Hessians&, DVecN const& x, unsigned) const override {
    V5 l, r;
    left_.evaluate(l, VecMat::makeVector(x[0], x[1]));
    right_.evaluate(r, VecMat::makeVector(x[2], x[3]));
    pairEquations(e, l, r);
  }

private:
  EquationSpeed<2> left_, right_;
};

class SlowSpeedJet : public LevelCurvesJet {
public:
  explicit SlowSpeedJet(ConsLaw<2> const& law) : law_(law) {}
  void evaluate(DVecM& y, Jacobian&, Hessians&, DVecN const& x, unsigned) const override {
    ConsLaw<2>::DVec G, F;
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    law_.evaluate(G, DG, D2G, F, DF, D2F, x, 1);
    Eigenvalue ev;
    EigenProblem<2>().find_eigenvalue(DF, DG, Family::Slow, ev);
    y[0] = ev.real;
  }

private:
  ConsLaw<2> const& law_;
};

class SlowSpeedMapping : public GVLevelCurvesMapping {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& v) const override {
    y[0] = v[14];
  }
  std::list<GridValuesGroup> gridValuesGroups() const override { return {GridValuesGroup::CharSpeeds}; }
};

struct Fixture {
  explicit Fixture(unsigned long n)
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
             VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)) {}
  TamsinConsLaw law;
  Grid<2> grid;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  ParallelMode mode = ParallelMode::Parallel;
  double factor = 2.0;
};

template <class Curves>
double count(Curves const& curves) {
  double n = 0;
  for (auto const& l : curves) n += static_cast<double>(l.size());
  return n;
}

void pairs(benchmark::State& state, bool parts) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  ContourResult<ConsPoint<4>, 5, 5> result(f.law, f.grid, f.grid, f.sense, f.projection, f.mode, f.factor);
  PairJet const jet(f.law);
  EquationSpeed<2> const slow(f.law, Family::Slow), fast(f.law, Family::Fast);
  PairExpression const expression;
  double points = 0;
  for (auto _ : state) {
    if (parts)
      result.preCalcMake(jet, slow, fast, expression, CurveType::DoubleSonic);
    else
      result.noPreCalcMake(jet, CurveType::DoubleSonic);
    points += count(result.plCurve());
  }
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
}

void Full(benchmark::State& s) { pairs(s, false); }
void Parts(benchmark::State& s) { pairs(s, true); }

void Levels(benchmark::State& state) {
  ParallelLoop::ThreadCount const threads(benchThreads(state));
  Fixture f(static_cast<unsigned long>(state.range(0)));
  Domain<2> areaDomain(f.grid);
  WorkArea<2> area(areaDomain);
  WorkAreaNotifier<2> workArea("WorkArea", area, {"u", "v"});
  ConsLawGridValues<2> values(f.law, f.grid, workArea);
  SlowSpeedJet const jet(f.law);
  SlowSpeedMapping const mapping;
  std::list<double> levels;
  for (int i = 0; i <= 30; ++i) levels.push_back(0.05 * i);
  LevelCurves curves("Slow Speed Level Curves", jet, mapping, levels, values);
  curves.make();  // fills the cache
  double points = 0;
  for (auto _ : state) {
    curves.make();
    for (auto const& entry : curves.curves()) points += count(entry);
  }
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
}

BENCHMARK(Full)->ArgsProduct({{17, 25}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Parts)->ArgsProduct({{17, 25, 33}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Levels)->ArgsProduct({{127, 255}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
