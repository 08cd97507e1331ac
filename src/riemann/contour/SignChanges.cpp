#include "riemann/contour/SignChanges.h"

#include <vector>

#include "loguru.h"
#include "ParallelLoop.h"
#include "riemann/contour/SignChangesBasic.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
SignChanges<N, M, K, L>::SignChanges(Grid<N> const& productGrid, Grid<N - M> const& leftGrid,
                                     Grid<M> const& rightGrid, Mapping<N - M, K> const& leftMap,
                                     Mapping<M, L> const& rightMap, Expression<K, L, N - 1> const& expression,
                                     Exclusion<N> const& exclusion)
    : productGrid_(productGrid),
      leftGrid_(leftGrid),
      rightGrid_(rightGrid),
      leftMap_(leftMap),
      rightMap_(rightMap),
      expression_(expression),
      exclusion_(exclusion),
      gridMap_(productGrid, typename GridMap<N, M, K, L, N - 1>::FilledLater{}) {}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
void SignChanges<N, M, K, L>::make() {
  {
    FilledGridMap<N - M, K> left(leftGrid_, typename FilledGridMap<N - M, K>::FilledLater{});
    left.fill(leftMap_);
    FilledGridMap<M, L> right(rightGrid_, typename FilledGridMap<M, L>::FilledLater{});
    right.fill(rightMap_);
    gridMap_.fill(left, right, expression_);
  }
  search_for_sign_changes();
}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
bool SignChanges<N, M, K, L>::cube_has_sign_change(unsigned long a, unsigned long b, unsigned long c,
                                                   unsigned long d, std::size_t component) const
  requires(N == 4)
{
  // The body is discarded for other dimensions as well: clang 14 still
  // instantiates a member whose constraint fails in an explicit
  // instantiation of the class.
  if constexpr (N == 4) {
    CHECK_F(component <= 2, "component index %zu of a 4-D cube", component);
    VecMat::FixedVector<double, 3> const* corners[16];
    gather_corners<4>(gridMap_, VecMat::makeVector(a, b, c, d), corners);  // e0 fastest
    int const s0 = sign_of((*corners[0])[component]);
    for (std::size_t e = 1; e < 16; ++e)
      if (sign_of((*corners[e])[component]) != s0) return true;
  }
  return false;
}

using gridmaps::bounded;

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
void SignChanges<N, M, K, L>::search_for_sign_changes() {
  if (leftGrid_.shape_ == Shape::Outside) return;
  if (M == 2 && rightGrid_.shape_ == Shape::Outside) return;
  bool const leftTri = leftGrid_.shape_ == Shape::Triangular;
  bool const rightTri = M == 2 && rightGrid_.shape_ == Shape::Triangular;
  auto const n = productGrid_.n_points();
  auto const offsets = productGrid_.offsets();
  // Each row keeps its own cells, joined in row order after the loop, so
  // that the list does not depend on the number of threads. A cell test
  // costs some five nanoseconds.
  std::vector<std::list<Cube>> rows(n[0]);
  double rowCost = 5.0;
  for (std::size_t k = 1; k < N; ++k) rowCost *= static_cast<double>(n[k]);
  ParallelLoop::run(1, static_cast<long>(n[0]), rowCost, [&](long i) {
    std::list<Cube>& local = rows[static_cast<std::size_t>(i)];
    Cube cube;
    cube[0] = static_cast<unsigned long>(i - 1);
    auto record = [&] {
      Cube global = cube;
      for (std::size_t k = 0; k < N; ++k) global[k] += offsets[k];
      local.push_back(global);
    };
    unsigned long const J = leftTri ? bounded(n[1], static_cast<unsigned long>(i)) : n[1];
    for (unsigned long j = 1; j < J; ++j) {
      cube[1] = j - 1;
      for (unsigned long k = 1; k < n[2]; ++k) {
        cube[2] = k - 1;
        if constexpr (N == 3) {
          if (exclusion_.exclude(cube)) continue;
          VecMat::FixedVector<double, 2> const* corners[8];
          gather_corners<3>(gridMap_, cube, corners);
          if (all_components_change_sign<2, 8>(corners)) record();
        } else {
          unsigned long const Lmax = rightTri ? bounded(n[3], k) : n[3];
          for (unsigned long l = 1; l < Lmax; ++l) {
            cube[3] = l - 1;
            if (exclusion_.exclude(cube)) continue;
            // The corners are gathered once for the three components
            // (what cube_has_sign_change does for one).
            VecMat::FixedVector<double, 3> const* corners[16];
            gather_corners<4>(gridMap_, cube, corners);
            if (all_components_change_sign<3, 16>(corners)) record();
          }
        }
      }
    }
  });
  for (auto& row : rows) cubes_.splice(cubes_.end(), row);
}

template class SignChanges<3, 1, 5, 4>;
template class SignChanges<3, 1, 4, 5>;
template class SignChanges<4, 2, 6, 14>;
template class SignChanges<4, 2, 5, 5>;
