#pragma once
// The controlled steppers of Boost.Odeint over uBLAS vectors that the
// Runge-Kutta and Rosenbrock back ends run.
//
// Boost 1.74's uBLAS calls members of std::allocator that C++20 removed, so
// the steppers are compiled in a translation unit of their own as C++17
// (see src/CMakeLists.txt), and this header, which both standards read,
// shows them only through plain arrays and opaque types.
#include <cstddef>
#include <functional>
#include <memory>

namespace OdeintSteppers {

// The system y' = f(y, t) on arrays of n doubles.
using RHS = std::function<void(double const* x, double* dxdt, double t)>;
// Its Jacobian J (n x n, row-major: J[i * n + j] = dfi/dxj) and df/dt.
using Jacobian = std::function<void(double const* x, double* J, double t, double* dfdt)>;

// A controlled Cash-Karp 5(4) stepper (odeint's error checker with the
// absolute and the relative tolerance, state and derivative weights 1; a
// step adjuster without largest step).
class CashKarp;
// A fourth-order Rosenbrock controller with the absolute and the relative
// tolerance.
class Rosenbrock;

std::shared_ptr<CashKarp const> makeCashKarp(double abstol, double reltol);
std::shared_ptr<Rosenbrock const> makeRosenbrock(double abstol, double reltol);

// Integrates x (n values, in place) adaptively from t0 to t1 with first trial
// step t1 - t0, on a copy of the stepper, so that the stepper itself keeps
// the state it was made with. Returns the number of steps; throws what odeint
// throws (odeint::step_adjustment_error when no step size is accepted).
std::size_t integrate(CashKarp const& stepper, RHS const& rhs, double* x, std::size_t n, double t0, double t1);
std::size_t integrate(Rosenbrock const& stepper, RHS const& rhs, Jacobian const& jacobian, double* x, std::size_t n,
                      double t0, double t1);

}  // namespace OdeintSteppers
