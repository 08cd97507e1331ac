#pragma once
// Grids and point sets shared by the contour tests.
#include <algorithm>
#include <list>
#include <vector>

#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"

// The box [lo, hi]^N with n points per axis.
template <std::size_t N>
Grid<N> box(double lo, double hi, unsigned long n, Shape shape = Shape::Rectangular, unsigned long offset = 0) {
  return Grid<N>(Domain<N>(VecMat::FixedVector<double, N>(lo), VecMat::FixedVector<double, N>(hi), shape),
                 VecMat::FixedVector<unsigned long, N>(n), VecMat::FixedVector<unsigned long, N>(offset));
}

// The distinct point coordinates of a contour, sorted: what does not
// depend on the order in which the cubes were listed.
template <std::size_t N>
std::vector<std::vector<double>> sortedPoints(std::list<std::list<ConsPoint<N>>> const& lines) {
  std::vector<std::vector<double>> pts;
  for (auto const& l : lines)
    for (auto const& p : l) pts.emplace_back(p.coords_.data(), p.coords_.data() + N);
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  return pts;
}
