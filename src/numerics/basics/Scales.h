#pragma once
// The scales and tolerances of a run, derived from its state grid: when two
// states, two speeds or two fluxes count as equal, and how large a grid cell
// is. `update` recomputes the grid-derived members (they are mutable, so that
// owners can hold the scales as const) and must run after every change of
// the grid.
#include <iosfwd>

#include "numerics/basics/Grid.h"

template <std::size_t N>
class Scales {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  static constexpr double STATE_SCALES_DEFAULT = 1.0;
  static constexpr double FLUX_SCALES_DEFAULT = 1.0;

  // Keeps the grid by reference (it must outlive the scales) and updates.
  explicit Scales(Grid<N> const& grid);

  // From the grid: per axis the cell size (width / number of points) and the
  // state scale max(width, upper, -lower); the largest point count. Throws
  // std::logic_error "inappropriate grid" when lower >= upper on an axis.
  void update() const;

  // max_i |v_i| / stateScales_[i].
  double weightedNorm(DVecN const& v) const;

  // Whether a and b count as equal: with d the max-norm of b - a and s the
  // larger max-norm of a and b, d < reltol s or d < abstol.
  static bool cancel(DVecN const& a, DVecN const& b, double reltol, double abstol);

  void print(std::ostream& os) const;

  Grid<N> const& grid() const { return grid_; }

  Grid<N> const& grid_;
  mutable DVecN cellSize_;
  mutable unsigned long max_n_points_ = 0;
  mutable DVecN stateScales_{STATE_SCALES_DEFAULT};
  double weakShockReltol_ = 0.001;
  double weakShockAbstol_ = 0.001;
  double speedScale_ = 1.0;
  double zeroSpeedReltol_ = 0.001;
  double zeroSpeedAbstol_ = 0.001;
  DVecN fluxScales_{FLUX_SCALES_DEFAULT};
  double zeroFluxReltol_ = 0.001;
  double zeroFluxAbstol_ = 0.001;
};

extern template class Scales<2>;
