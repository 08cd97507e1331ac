#include "numerics/ode/ODESolverIntfc.h"

#include <iostream>
#include <sstream>

namespace ODETrace {

// Each trace goes out in one write, so that lines of orbits integrated on
// several threads at once do not mix within a line.
template <std::size_t N>
void header(ODEIntegrator integrator, double t0, VecMat::FixedVector<double, N> const& y0, double t1) {
  std::ostringstream os;
  os << integrator << ": init_time = " << t0 << "; init_point = " << y0 << '\n'
     << "final_time time_incr final_point dist_incr n_steps\n"
     << t0 << ' ' << t1 - t0 << ' ' << y0 << '\n';
  std::cerr << os.str();
}

template <std::size_t N>
void row(double t0, VecMat::FixedVector<double, N> const& y0, double t1, VecMat::FixedVector<double, N> const& y1,
         unsigned long nSteps) {
  std::ostringstream os;
  os << t1 << ' ' << t1 - t0 << ' ' << y1 << ' ' << VecMat::norm(y1 - y0) << ' ' << nSteps << '\n';
  std::cerr << os.str();
}

template void header<2>(ODEIntegrator, double, VecMat::FixedVector<double, 2> const&, double);
template void row<2>(double, VecMat::FixedVector<double, 2> const&, double, VecMat::FixedVector<double, 2> const&,
                     unsigned long);

}  // namespace ODETrace

template class ODESolverIntfc<2>;
