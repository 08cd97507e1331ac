#include "riemann/contour/Preimage.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

Preimage::Preimage(Function f, Grid<2> const& grid, Grid<1> const& values) {
  std::size_t const n = values.n_points()[0];
  double const lower = values.lower()[0], upper = values.upper()[0];
  bins_.resize(n);
  for (unsigned long i = 0; i < grid.n_points()[0]; ++i)
    for (unsigned long j = 0; j < grid.n_points()[1]; ++j) {
      double const v = f(grid.local_coords(VecMat::makeVector(i, j)));
      // Compared before any conversion: a value below lower would truncate
      // into bin 0, and NaN or infinity has no integer at all.
      double const position = (v - lower) * static_cast<double>(n) / (upper - lower);
      if (!std::isfinite(v) || !(v >= lower) || !(position >= 0 && position < static_cast<double>(n))) {
        std::ostringstream os;
        os << "Preimage: the value " << v << " at node (" << i << ", " << j << ") lies outside [" << lower << ", "
           << upper << ")";
        throw std::out_of_range(os.str());
      }
      bins_.at(static_cast<std::size_t>(position)).push_back(VecMat::makeVector<std::size_t>(i, j));
    }
}
