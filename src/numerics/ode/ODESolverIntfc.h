#pragma once
// The back end of the ODE solver facade: one step of an autonomous planar
// ODE y' = f(y) from (t0, y0) to t1.
//
// Contract of `integrate_step` for every back end:
//  - integrate from time t0 and state y0 to time t1; t1 may lie before t0
//    (orbits run backwards by asking for a smaller t1);
//  - on return y1 holds the state at t1 and nSteps the number of internal
//    steps that the integrator reports for the call;
//  - start is true on the first step of an orbit; afterwards the caller
//    passes the previous call's t1 and y1 as t0 and y0 with start false;
//  - the result is ODESOLVER_STEP_DONE (2) on success and ODESOLVER_ERROR
//    (-7) on failure.
#include <cstddef>
#include <iosfwd>

#include "numerics/NumericsChannels.h"
#include "numerics/basics/FixedVector.h"
#include "settings/NumericsEnums.h"

// Status of a step: 2 is the final time reached (the value LSODE reports for
// a successful return), ODESOLVER_ERROR a failed step.
inline constexpr int ODESOLVER_STEP_DONE = 2;
inline constexpr int ODESOLVER_ERROR = -7;

template <std::size_t N>
class ODESolverIntfc {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  virtual ~ODESolverIntfc() = default;
  // Called once before the first step of every orbit.
  virtual void initialize() = 0;
  virtual int integrate_step(double t0, DVecN const& y0, double t1, bool start, DVecN& y1,
                             unsigned long& nSteps) const = 0;
};

// The trace of the debug channel "ODESolver", written to standard error by
// the facade and again by the back ends that trace their own steps.
namespace ODETrace {

// The channel's name.
inline constexpr char const* channel = NumericsChannels::odeSolver;

// Before the first step of an orbit: the integrator's name with the start
// time and point, the column header, and the start row.
template <std::size_t N>
void header(ODEIntegrator integrator, double t0, VecMat::FixedVector<double, N> const& y0, double t1);

// After a step: final time, time increment, final point, distance moved and
// the number of internal steps.
template <std::size_t N>
void row(double t0, VecMat::FixedVector<double, N> const& y0, double t1, VecMat::FixedVector<double, N> const& y1,
         unsigned long nSteps);

extern template void header<2>(ODEIntegrator, double, VecMat::FixedVector<double, 2> const&, double);
extern template void row<2>(double, VecMat::FixedVector<double, 2> const&, double, VecMat::FixedVector<double, 2> const&,
                            unsigned long);

}  // namespace ODETrace

extern template class ODESolverIntfc<2>;
