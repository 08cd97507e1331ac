#pragma once
// A bucket sort of the nodes of a plane grid by the value of a function:
// the interval [lower, upper) of a one-dimensional grid of n points is cut
// into n equal bins (n, not n - 1), and node (i, j) goes to the bin of
// f(node's coordinates), bin = floor((v - lower) n / (upper - lower)).
//
// A value with no bin (below lower, at or above upper, NaN or infinite)
// makes the constructor throw std::out_of_range; no object is made.
#include <cstddef>
#include <list>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"

class Preimage {
public:
  using Node = VecMat::FixedVector<std::size_t, 2>;
  using Function = double (*)(VecMat::FixedVector<double, 2> const&);

  Preimage(Function f, Grid<2> const& grid, Grid<1> const& values);

  // The nodes of each bin, in the order (i outermost, j inner) they were met.
  std::vector<std::list<Node>> const& bins() const { return bins_; }

private:
  std::vector<std::list<Node>> bins_;
};
