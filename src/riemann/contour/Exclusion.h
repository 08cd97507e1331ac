#pragma once
// A filter that the sign-change scans ask about every grid cube before they
// test it: an excluded cube is neither tested nor solved. Loci whose
// equations also hold trivially somewhere (a Hugoniot locus at its reference
// state, a locus over pairs of states on the diagonal) exclude the cubes
// there so that the solver does not trace spurious pieces.
#include <cstddef>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"

template <std::size_t N>
class Exclusion {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  virtual ~Exclusion() = default;
  // Recomputes whatever the exclusion derives from its inputs.
  virtual void reset() {}
  // True when the scan must skip the cube named by its lowest corner node.
  // Called concurrently from the threads of a scan: only reads.
  virtual bool exclude(UVec const& cube) const = 0;
};

// Excludes nothing.
template <std::size_t N>
class NullExclusion : public Exclusion<N> {
public:
  bool exclude(typename Exclusion<N>::UVec const&) const override { return false; }
};

// The centre of the cell (a, b) of a plane grid: the mean of its four
// corner nodes, summed in the order (a, b), (a+1, b), (a, b+1), (a+1, b+1).
inline VecMat::FixedVector<double, 2> cell_centre(Grid<2> const& g, unsigned long a, unsigned long b) {
  using VecMat::makeVector;
  return 0.25 * (((g.local_coords(makeVector(a, b)) + g.local_coords(makeVector(a + 1, b))) +
                  g.local_coords(makeVector(a, b + 1))) +
                 g.local_coords(makeVector(a + 1, b + 1)));
}

// Coordinate `axis` of the centres of the cells of a plane grid, cell by
// cell along that axis: the numbers cell_centre gives (the same sums in the
// same order), computed once, so that an exclusion asked about millions of
// cubes only looks them up.
inline std::vector<double> cell_centres(Grid<2> const& g, std::size_t axis) {
  std::vector<double> out;
  unsigned long const n = g.n_points()[axis];
  for (unsigned long a = 0; a + 1 < n; ++a) {
    VecMat::FixedVector<unsigned long, 2> lo(0ul), hi(0ul);
    lo[axis] = a;
    hi[axis] = a + 1;
    double const x = g.local_coords(lo)[axis], y = g.local_coords(hi)[axis];
    // The corners in the order (a, b), (a+1, b), (a, b+1), (a+1, b+1).
    out.push_back(axis == 0 ? 0.25 * (((x + y) + x) + y) : 0.25 * (((x + x) + y) + y));
  }
  return out;
}
