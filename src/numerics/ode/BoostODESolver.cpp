#include "numerics/ode/BoostODESolver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "helia/Debug.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"
#include "numerics/NumericsChannels.h"

namespace {
// The distance (sum of the coordinates' differences) within which the
// detect-point trace reports the requested point.
constexpr double DETECT_DISTANCE = 1e-6;
}  // namespace

namespace {

// The process-wide state of the "DetectPoint" channel: a stream over the
// channel's argument text, made on first use, and the target point that the
// steps read from it. Orbits integrated on several threads at once share
// them, so every read goes through the mutex.
struct DetectState {
  std::mutex mutex;
  std::istringstream stream;
  bool made = false;
  double target[2] = {0.0, 0.0};
};

DetectState& detectState() {
  static DetectState state;
  return state;
}

}  // namespace

template <std::size_t N>
void BoostODESolver<N>::ODEParams::reset() {
  switch (integrator_) {
    case ODEIntegrator::RungeKutta: stiff_ = false; return;
    case ODEIntegrator::Rosenbrock: stiff_ = true; return;
    default: throw std::logic_error("inappropriate ODEIntegrator");
  }
}

template <std::size_t N>
BoostODESolver<N>::BoostODESolver(Domain<N> const& domain, Field<N> const& field, ODEIntegrator const& integrator,
                                  double const& abstol, double const& reltol)
    : field_(field),
      integrator_(integrator),
      params_(integrator, abstol, reltol),
      rhs_(domain, field.jet()),
      jacobian_(field.jet()) {
  params_.reset();
  reset();
}

template <std::size_t N>
void BoostODESolver<N>::reset() {
  stepper_ = OdeintSteppers::makeCashKarp(params_.abstol_, params_.reltol_);
  stiffStepper_ = OdeintSteppers::makeRosenbrock(params_.abstol_, params_.reltol_);
}

template <std::size_t N>
void BoostODESolver<N>::initialize() {
  params_.reset();
  reset();
}

template <std::size_t N>
int BoostODESolver<N>::integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                                      unsigned long& nSteps) const {
  bool const tracing = Debug::debugging(ODETrace::channel);
  if (start && tracing) ODETrace::header(integrator_, t0, y0, t1);

  // The steppers work on arrays; the field on fixed-size vectors.
  OdeintSteppers::RHS const rhs = [this](double const* x, double* dxdt, double t) {
    DVecN f;
    rhs_(DVecN(std::span<double const>(x, N)), f, t);
    std::copy(f.begin(), f.end(), dxdt);
  };
  DVecN x = y0;
  try {
    if (params_.stiff_) {
      OdeintSteppers::Jacobian const jacobian = [this](double const* x, double* J, double t, double* dfdt) {
        typename Field<N>::DMatN Df;
        DVecN ft;
        jacobian_(DVecN(std::span<double const>(x, N)), Df, t, ft);
        std::copy(Df.data_.begin(), Df.data_.end(), J);  // both row-major
        std::copy(ft.begin(), ft.end(), dfdt);
      };
      nSteps = OdeintSteppers::integrate(*stiffStepper_, rhs, jacobian, x.data(), N, t0, t1);
    } else {
      nSteps = OdeintSteppers::integrate(*stepper_, rhs, x.data(), N, t0, t1);
    }
  } catch (std::exception const& e) {
    std::ostringstream os;
    os << "BoostODESolver<2>::integrate_step(): " << describe(e) << '\n';
    ErrorLines::error(os.str());
    return ODESOLVER_ERROR;
  }
  y1 = x;

  if (tracing) ODETrace::row(t0, y0, t1, y1, nSteps);
  if (Debug::debugging(NumericsChannels::detectPoint)) detectPoint(y1);
  return ODESOLVER_STEP_DONE;
}

template <std::size_t N>
void BoostODESolver<N>::detectPoint(DVecN const& x) {
  DetectState& state = detectState();
  double p[2];
  {
    std::lock_guard lock(state.mutex);
    if (!state.made) {
      state.stream.str(Debug::args(NumericsChannels::detectPoint));
      state.made = true;
    }
    // Two numbers per step; at the end of the text the point stays.
    double a = 0.0, b = 0.0;
    if (state.stream >> a >> b) {
      state.target[0] = a;
      state.target[1] = b;
    }
    p[0] = state.target[0];
    p[1] = state.target[1];
  }
  if (std::fabs(x[0] - p[0]) + std::fabs(x[1] - p[1]) < DETECT_DISTANCE) {
    std::ostringstream os;
    os << "detected requested point: y[0] = " << x[0] << "; y[1] = " << x[1] << '\n';
    std::cerr << os.str();
  }
}

template class BoostODESolver<2>;
