// Compiled as C++17: see OdeintSteppers.h.
#include "numerics/ode/OdeintSteppers.h"

#include <utility>

#include <boost/numeric/odeint.hpp>
#include <boost/numeric/odeint/stepper/rosenbrock4.hpp>
#include <boost/numeric/odeint/stepper/rosenbrock4_controller.hpp>
#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

namespace OdeintSteppers {

namespace odeint = boost::numeric::odeint;
using state_type = boost::numeric::ublas::vector<double>;
using matrix_type = boost::numeric::ublas::matrix<double>;

// Deriving gives the long odeint type a plain class name, which the header can declare without
// including Boost.
class CashKarp : public odeint::controlled_runge_kutta<odeint::runge_kutta_cash_karp54<state_type>> {
public:
  using base = odeint::controlled_runge_kutta<odeint::runge_kutta_cash_karp54<state_type>>;
  CashKarp(double abstol, double reltol) : base(base::error_checker_type(abstol, reltol, 1.0, 1.0)) {}
};

class Rosenbrock : public odeint::rosenbrock4_controller<odeint::rosenbrock4<double>> {
public:
  using base = odeint::rosenbrock4_controller<odeint::rosenbrock4<double>>;
  Rosenbrock(double abstol, double reltol) : base(abstol, reltol) {}
};

namespace {

// odeint's view of the system: uBLAS vectors and matrices in, arrays out.
struct System {
  // Only a reference is held, so the function must outlive the integration; odeint may copy this
  // object freely without copying the function.
  RHS const& rhs;
  void operator()(state_type const& x, state_type& dxdt, double t) const { rhs(&x.data()[0], &dxdt.data()[0], t); }
};

// Values go straight into the matrix storage without a copy. With n = 2 the derivative of f1 by x0
// belongs at index 2.
struct SystemJacobian {
  Jacobian const& jacobian;
  void operator()(state_type const& x, matrix_type& J, double t, state_type& dfdt) const {
    // uBLAS matrices are row-major by default.
    jacobian(&x.data()[0], &J.data()[0], t, &dfdt.data()[0]);
  }
};

state_type toState(double const* x, std::size_t n) {
  state_type s(n);
  for (std::size_t i = 0; i < n; ++i) s(i) = x[i];
  return s;
}

// Writes as many values as s holds, so x must have room for the n values `toState` read.
void fromState(state_type const& s, double* x) {
  for (std::size_t i = 0; i < s.size(); ++i) x[i] = s(i);
}

}  // namespace

// The stepper is shared as const; `integrate` therefore never alters it, and several integrations
// can start from the same one.
std::shared_ptr<CashKarp const> makeCashKarp(double abstol, double reltol) {
  return std::make_shared<CashKarp const>(abstol, reltol);
}

std::shared_ptr<Rosenbrock const> makeRosenbrock(double abstol, double reltol) {
  return std::make_shared<Rosenbrock const>(abstol, reltol);
}

std::size_t integrate(CashKarp const& stepper, RHS const& rhs, double* x, std::size_t n, double t0, double t1) {
  // odeint changes a controlled stepper while it runs, for instance its stored derivative, so the
  // work is done on a copy.
  CashKarp copy = stepper;
  state_type s = toState(x, n);
  // The trial step carries the sign of the direction: from 1 to 0.25 it is -0.75 and the orbit
  // runs backwards. If odeint throws, `fromState` is not reached and x keeps its starting values.
  std::size_t const steps = odeint::integrate_adaptive(copy, System{rhs}, s, t0, t1, t1 - t0);
  fromState(s, x);
  return steps;
}

std::size_t integrate(Rosenbrock const& stepper, RHS const& rhs, Jacobian const& jacobian, double* x, std::size_t n,
                      double t0, double t1) {
  // The copy serves the same purpose as for Cash-Karp, since the controller also remembers data
  // from step to step.
  Rosenbrock copy = stepper;
  state_type s = toState(x, n);
  // The implicit stepper takes the system as a pair, right-hand side first and Jacobian second.
  // Here too x is written only after the integration has succeeded.
  std::size_t const steps =
      odeint::integrate_adaptive(copy, std::make_pair(System{rhs}, SystemJacobian{jacobian}), s, t0, t1, t1 - t0);
  fromState(s, x);
  return steps;
}

}  // namespace OdeintSteppers
