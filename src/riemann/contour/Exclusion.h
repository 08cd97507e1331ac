#pragma once
// A filter that the sign-change scans ask about every grid cube before they
// test it: an excluded cube is neither tested nor solved. Loci whose
// equations also hold trivially somewhere (a Hugoniot locus at its reference
// state, a locus over pairs of states on the diagonal) exclude the cubes
// there so that the solver does not trace spurious pieces.
#include <cstddef>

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
