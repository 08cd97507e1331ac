// Orbits integrated on OpenMP threads: each thread with its own facade and
// back end, CVODE's objects under the thread's own SUNDIALS context, LSODE's
// history in each back end's own record.
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include "helia/Debug.h"
#include "ODEFields.h"
#include "StreamCapture.h"
#include "numerics/ode/Threading.h"
#include "helia/ParallelLoop.h"

using namespace odetest;

namespace {

std::vector<ODEIntegrator> const integrators = {
    ODEIntegrator::RungeKutta,    ODEIntegrator::Rosenbrock,           ODEIntegrator::CVODENonstiff,
    ODEIntegrator::CVODENumericalJacobian, ODEIntegrator::CVODEJacobian, ODEIntegrator::LSODE,
    ODEIntegrator::LSODENumericalJacobian, ODEIntegrator::LSODEJacobian};

V2 startPoint(int i) { return v2(0.1 + 0.04 * i, -0.3 + 0.02 * i); }

OrbitRun orbit(Domain<2> const& domain, Field<2> const& field, int i) {
  ODEIntegrator integrator = integrators[static_cast<std::size_t>(i) % integrators.size()];
  double const tol = 1e-9;
  ODESolver<2> solver(domain, field, integrator, tol, tol);
  return runOrbit(solver, startPoint(i), 4, 20);
}

// Many orbits at once on more threads than the context table counted at its
// first use (which falls inside the parallel loop) give exactly the results
// of the same orbits one at a time.
TEST(ODEThreads, ParallelOrbitsMatchSerialOnes) {
  ParallelLoop::ThreadCount const two(2);
  Domain<2> const domain = wideDomain();
  LimitCycleJet jet;
  Field<2> field(jet);
  int const count = 60;
  std::vector<OrbitRun> parallel(count);
  std::atomic<int> failures{0};
  std::atomic<int> highestThread{0};
#pragma omp parallel for num_threads(6) schedule(dynamic)
  for (int i = 0; i < count; ++i) {
    // Only the CVODE back ends take a SUNDIALS context: the table has to
    // cover the highest thread that ran one of them.
    ODEIntegrator const integrator = integrators[static_cast<std::size_t>(i) % integrators.size()];
    bool const usesContext = integrator == ODEIntegrator::CVODENonstiff ||
                             integrator == ODEIntegrator::CVODENumericalJacobian ||
                             integrator == ODEIntegrator::CVODEJacobian;
    int const thread = omp_get_thread_num();
    for (int seen = highestThread.load(); usesContext && thread > seen &&
                                          !highestThread.compare_exchange_weak(seen, thread);) {
    }
    try {
      parallel[static_cast<std::size_t>(i)] = orbit(domain, field, i);
    } catch (...) {
      ++failures;
    }
  }
  ASSERT_EQ(failures.load(), 0);

  std::vector<SUNContext> const contexts = Threading::sunctxs();
  EXPECT_GT(contexts.size(), static_cast<std::size_t>(highestThread.load()));
  std::set<SUNContext> distinct(contexts.begin(), contexts.end());
  EXPECT_EQ(distinct.size(), contexts.size());
  EXPECT_EQ(distinct.count(nullptr), 0u);

  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    OrbitRun const serial = orbit(domain, field, i);
    OrbitRun const& p = parallel[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.status, ODESOLVER_STEP_DONE);
    EXPECT_EQ(p.end, serial.end);
    EXPECT_EQ(p.steps, serial.steps);
  }
}

// The "DetectPoint" channel's stream and target are shared by all threads:
// every step of every orbit that stands on the point reports it.
TEST(ODEThreads, DetectPointOnManyThreads) {
  Domain<2> const domain(v2(0, 0), v2(1, 1), Shape::Rectangular);
  LinearJet jet(m2(-1, 0, 0, -1));
  Field<2> field(jet);
  Debug::add("DetectPoint", "5 5");
  int const count = 24;
  std::atomic<int> failures{0};
  testing::internal::CaptureStderr();
#pragma omp parallel for num_threads(4)
  for (int i = 0; i < count; ++i) {
    try {
      ODEIntegrator integrator = i % 2 ? ODEIntegrator::RungeKutta : ODEIntegrator::Rosenbrock;
      double const tol = 1e-8;
      ODESolver<2> solver(domain, field, integrator, tol, tol);
      // Outside the domain the orbit stands still on the point.
      if (runOrbit(solver, v2(5, 5), 1, 5).end != v2(5, 5)) ++failures;
    } catch (...) {
      ++failures;
    }
  }
  std::string const text = testing::internal::GetCapturedStderr();
  Debug::remove("DetectPoint");
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(occurrences(text, "detected requested point: y[0] = 5; y[1] = 5\n"), count * 5);
  EXPECT_EQ(occurrences(text, "\n"), count * 5);
}

}  // namespace
