// The Riemann solution between the three-phase states (0.2, 0.3) and
// (0.3, 0.25), timed in one run:
//   1. the wave-curve intersection and both wave groups against making the
//      left and right wave curves with the viscous-profile criteria on;
//      target: at most 5 % of the curves;
//   2. the characteristic paths of the fast (right) group in the space-time
//      window of family 2 against look-ups in the same speed table;
//      target: at most the time of 200 Interpolator::eval calls per vertex
//      written.
// Each figure is the best of several repetitions (milliseconds).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BestOf.h"
#include "InProcessRun.h"
#include "TamsinModel.h"
#include "plenar/MultiPolyline.h"
#include "app/ZUL.h"
#include "riemann/charpath/Interpolator.h"

int main() {
  std::unique_ptr<inprocess::RunObjects> run = inprocess::start();
  ZUL& z = run->zul;
  inprocess::run("Admissibility Criteria: 1");
  auto const makeCurves = [&z] {
    StreamCapture err(std::cerr);
    z.refState.value_ = VecMat::makeVector(0.2, 0.3);
    z.leftWaveCurve.make();
    z.refState.value_ = VecMat::makeVector(0.3, 0.25);
    z.rightWaveCurve.make();
  };
  double const curves = bestOf(3, makeCurves);
  double const curvesCPU = bestProcessorTimeOf(3, makeCurves);
  auto const solve = [&z] {
    StreamCapture err(std::cerr);
    z.clickPoint = VecMat::makeVector(0.25, 0.25);
    z.waveCurveIntersection.make();
    z.riemannProblem.make();
  };
  double const solution = bestOf(5, solve);
  double const solutionCPU = bestProcessorTimeOf(5, solve);
  if (!z.riemannProblem.found()) {
    std::printf("no Riemann solution found\n");
    return 1;
  }
  std::printf("left and right wave curves, criteria on: %.2f ms (processor time %.2f ms); intersection and groups: "
              "%.3f ms (processor time %.3f ms), %.2f %% (target <= 5 %%)\n",
              curves, curvesCPU, solution, solutionCPU, 100.0 * solution / curves);

  WaveGroup<2> const& group = z.riemannProblem.rightWaveGroup();
  plenar::Space const space("space-time family 2", 2);
  std::size_t vertices = 0;
  double const paths = bestOf(5, [&] {
    plenar::GeomObj const picture = group.geomObj(space);
    vertices = 0;
    auto const* multi = dynamic_cast<plenar::ActualMultiPolyline const*>(picture.actual().get());
    if (multi)
      for (auto const& line : multi->members())
        vertices += line.n_points();
  });
  // The same table the paths read: the group's speeds with the interval's
  // ends, and speeds of the family.
  std::vector<float> xs, ls;
  xs.push_back(float(z.speedInterval.lower()));
  for (double s : group.speeds()) xs.push_back(float(s));
  xs.push_back(float(z.speedInterval.upper()));
  ls.assign(xs.size(), 1.0f);
  Interpolator table(int(xs.size()), xs, ls);
  std::size_t const evals = 1000000;
  volatile float sink = 0.0f;
  double const lookups = bestOf(5, [&] {
    float sum = 0.0f;
    float const lo = xs.front(), width = xs.back() - xs.front();
    for (std::size_t i = 0; i < evals; ++i) sum += table.eval(lo + width * float(i % 1000) / 1000.0f);
    sink = sum;
  });
  double const perEval = lookups / double(evals);
  double const perVertex = vertices ? paths / double(vertices) : 0.0;
  std::printf("characteristic paths of the fast group (%zu states): %.3f ms, %zu vertices, %.2f us a vertex = "
              "%.0f table look-ups (target <= 200)\n",
              group.states().size(), paths, vertices, 1e3 * perVertex, perVertex / perEval);
  return 0;
}
