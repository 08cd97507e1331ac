// Rarefaction orbits of the three-phase law (defaults) in the saturation
// triangle, with the application's orbit settings (target distance 0.01,
// tolerances 1e-4 and 1e-3, the inflection criterion on): a fast and a slow
// forward curve and a backward slow curve that runs to the boundary, each
// with the integrator choice of the benchmark's argument:
//   0 LSODE, 3 RungeKutta, 5 CVODENonstiff, 6 CVODENumericalJacobian.
// Reported: orbits per second and the points per orbit.
#include <benchmark/benchmark.h>

#include <vector>

#include "TamsinConsLaw.h"
#include "orbits/RarefactionOrbit.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

V2 v2(double x, double y) { return VecMat::makeVector(x, y); }

struct Curve {
  Family family;
  Sense sense;
  V2 start;
};

void BM_Rarefaction(benchmark::State& state) {
  TamsinConsLaw const law;
  Domain<2> const domain(v2(0, 0), v2(1, 1), Shape::Triangular);
  Boundary<2> const boundary(domain);
  Grid<2> const grid(domain, VecMat::makeVector(128ul, 128ul), VecMat::makeVector(0ul, 0ul));
  Scales<2> const scales(grid);
  std::vector<V2> const singular;
  OrbitConfig<2> config(singular, domain, boundary);
  config.odeIntegrator = static_cast<ODEIntegrator>(state.range(0));
  Orbit<2>::CriteriaList const extra;
  bool const inflection = true;
  std::vector<Curve> const curves{{Family::Fast, Sense::Forward, v2(0.1, 0.15)},
                                  {Family::Slow, Sense::Forward, v2(0.5, 0.15)},
                                  {Family::Slow, Sense::Backward, v2(0.2, 0.55)}};
  std::size_t points = 0;
  std::size_t orbits = 0;
  for (auto _ : state) {
    for (Curve const& c : curves) {
      RarefactionOrbit<2> orbit(law, boundary, scales, c.family, c.sense, config, extra, inflection);
      orbit.orbitState().setCurrPoint(c.start);
      orbit.makeOrbit();
      points += orbit.points().size();
      ++orbits;
      benchmark::DoNotOptimize(orbit.points().back());
    }
  }
  state.counters["orbits/s"] = benchmark::Counter(double(orbits), benchmark::Counter::kIsRate);
  state.counters["points/orbit"] = double(points) / double(orbits);
}

}  // namespace

BENCHMARK(BM_Rarefaction)->Arg(0)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
