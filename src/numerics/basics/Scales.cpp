/*
 * Derives cell sizes and state scales from a grid and uses scales and tolerances to measure and
 * compare vectors. The constructor runs update(), and weightedNorm() divides by what the last
 * update() stored, while cancel() depends on its arguments alone.
 */
#include "numerics/basics/Scales.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "helia/Debug.h"
#include "numerics/basics/BasicsChannels.h"

template <std::size_t N>
Scales<N>::Scales(Grid<N> const& grid) : grid_(grid) {
  update();
}

template <std::size_t N>
void Scales<N>::update() const {
  // Reset first, so that a grid with fewer points can lower the maximum.
  max_n_points_ = 0;
  for (std::size_t i = 0; i < N; ++i) {
    double const lo = grid_.lower_[i];
    double const hi = grid_.upper_[i];
    unsigned long const n = grid_.n_points_[i];
    if (lo >= hi) throw std::logic_error("inappropriate grid");
    // The width over the number of points, not of cells.
    cellSize_[i] = (hi - lo) / static_cast<double>(n);
    // The interval [2, 5] gives max(3, 5, -2) = 5, and [-1, 3] gives 4. The width is positive
    // after the check above, so the scale is too and can serve as a divisor.
    stateScales_[i] = std::max({hi - lo, hi, -lo});
    max_n_points_ = std::max(max_n_points_, n);
  }
  if (Debug::debugging(BasicsChannels::scales)) print(std::cerr);
}

template <std::size_t N>
double Scales<N>::weightedNorm(DVecN const& v) const {
  double r = 0.0;
  for (std::size_t i = 0; i < N; ++i) r = std::max(r, std::fabs(v[i]) / stateScales_[i]);
  return r;
}

template <std::size_t N>
bool Scales<N>::cancel(DVecN const& a, DVecN const& b, double reltol, double abstol) {
  double s = 0.0;
  double d = 0.0;
  for (std::size_t i = 0; i < N; ++i) {
    s = std::max({s, std::fabs(a[i]), std::fabs(b[i])});
    d = std::max(d, std::fabs(b[i] - a[i]));
  }
  // Both tests are strict, so two zero vectors are equal only if abstol is positive.
  return d < reltol * s || d < abstol;
}

template <std::size_t N>
void Scales<N>::print(std::ostream& os) const {
  os << "cellSize_ = " << cellSize_ << '\n'
     << "max_n_points_ = " << max_n_points_ << '\n'
     << "stateScales_ = " << stateScales_ << '\n'
     << "weakShockReltol_ = " << weakShockReltol_ << '\n'
     << "weakShockAbstol_ = " << weakShockAbstol_ << '\n'
     << "zeroSpeedReltol_ = " << zeroSpeedReltol_ << '\n'
     << "zeroSpeedAbstol_ = " << zeroSpeedAbstol_ << '\n'
     << "zeroFluxReltol_ = " << zeroFluxReltol_ << '\n'
     << "zeroFluxAbstol_ = " << zeroFluxAbstol_ << '\n';
}

template class Scales<2>;
