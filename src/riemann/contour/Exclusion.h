#pragma once
// A filter that the sign-change scans ask about every grid cube before they
// test it: an excluded cube is neither tested nor solved. Loci whose
// equations also hold trivially somewhere (a Hugoniot locus at its reference
// state, a locus over pairs of states on the diagonal) exclude the cubes
// there so that the solver does not trace spurious pieces.
#include <cstddef>

#include "numerics/basics/FixedVector.h"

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
