#include "riemann/contour/SignChangesBasic.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "helia/Debug.h"
#include "helia/ParallelLoop.h"
#include "riemann/RiemannChannels.h"
#include "riemann/contour/NodeReserve.h"

namespace {
// The list nodes of listed cubes, kept by each thread for its next scans:
// a scan lists some hundreds of cubes, and a contour is followed by the next.
template <std::size_t N>
NodeReserve<typename Grid<N>::Cube>& cubeNodes() {
  thread_local NodeReserve<typename Grid<N>::Cube> reserve(std::size_t(1) << 14);
  return reserve;
}
}  // namespace

template <std::size_t N>
SignChangesBasic<N>::SignChangesBasic(Grid<N> const& grid, Exclusion<N> const& exclusion)
    : grid_(grid), exclusion_(exclusion), gridMap_(grid, typename FilledGridMap<N, N - 1>::FilledLater{}) {}

template <std::size_t N>
void SignChangesBasic<N>::recycleCubes() {
  cubeNodes<N>().clear(cubes_);
}

template <std::size_t N>
void SignChangesBasic<N>::make() {
  fillGridMap();
  search_for_sign_changes();
}

using gridmaps::bounded;

template <std::size_t N>
double SignChangesBasic<N>::searchRowCostNs(Grid<N> const& grid) {
  // A cube test (the exclusion, the corners' signs) takes some ten
  // nanoseconds, in a plane some three; a Triangular grid has cubes below its anti-diagonal only,
  // a Tetragonal one in a sixth of the box.
  double cost = N == 2 ? 3.0 : 10.0;
  for (std::size_t k = 1; k < N; ++k) cost *= static_cast<double>(grid.n_points()[k]);
  if (N < 4 && (grid.shape_ == Shape::Triangular || grid.shape_ == Shape::Tetragonal)) cost *= 0.5;
  if (N == 3 && grid.shape_ == Shape::Tetragonal) cost /= 3.0;
  return cost;
}

template <std::size_t N>
void SignChangesBasic<N>::search_for_sign_changes() {
  using DVec = VecMat::FixedVector<double, N - 1>;
  constexpr std::size_t NC = std::size_t(1) << N;
  Shape const shape = grid_.shape_;
  if (N < 4 && shape == Shape::Outside) return;
  cubeNodes<N>().clear(cubes_);
  auto const n = grid_.n_points();
  bool const tri = N < 4 && (shape == Shape::Triangular || shape == Shape::Tetragonal);
  bool const tet = N == 3 && shape == Shape::Tetragonal;
  bool const trace = N < 4 && Debug::debugging(RiemannChannels::signChangesBasic);
  // Each row keeps its own cells, joined in row order after the loop: the
  // list (and so every contour built from it) is the same for any number of
  // threads.
  std::vector<std::list<Cube>> rows(n[0]);
  if constexpr (N == 2) {
    if (!trace) {
      // A plane: the signs of the two node rows of a row of cubes are
      // taken once per node, walking along the rows, and a cube passes
      // when its four corner signs are not all equal (the test of
      // all_components_change_sign for one component); only a passing cube
      // is put to the exclusion, whose answer depends on the cube alone.
      ParallelLoop::run(1, static_cast<long>(n[0]), searchRowCostNs(grid_), [&](long i) {
        auto const row = static_cast<unsigned long>(i);
        unsigned long const J = tri ? bounded(n[1], row) : n[1];
        if (J < 2) return;
        std::list<Cube>& local = rows[row];
        NodeReserve<Cube>& nodes = cubeNodes<N>();
        DVec const* const below = &gridMap_.value(VecMat::makeVector(row - 1, 0ul));
        DVec const* const above = &gridMap_.value(VecMat::makeVector(row, 0ul));
        Cube cube;
        cube[0] = row - 1;
        int sb = sign_of(below[0][0]), sa = sign_of(above[0][0]);
        for (unsigned long j = 1; j < J; ++j) {
          int const tb = sign_of(below[j][0]), ta = sign_of(above[j][0]);
          if (sb != sa || sb != tb || sb != ta) {
            cube[1] = j - 1;
            if (!exclusion_.exclude(cube)) nodes.pushBack(local, cube);
          }
          sb = tb;
          sa = ta;
        }
      });
      for (auto& row : rows) cubes_.splice(cubes_.end(), row);
      return;
    }
  }
  ParallelLoop::run(1, static_cast<long>(n[0]), searchRowCostNs(grid_), [&](long i) {
    std::list<Cube>& local = rows[static_cast<std::size_t>(i)];
    NodeReserve<Cube>& nodes = cubeNodes<N>();
    Cube cube;
    cube[0] = static_cast<unsigned long>(i - 1);
    // Tests the cube now in `cube` and appends it when it passes.
    auto test = [&] {
      if (exclusion_.exclude(cube)) return;
      DVec const* corners[NC];
      gather_corners<N>(gridMap_, cube, corners);
      if (trace) {
        std::ostringstream os;
        if constexpr (N == 2) {
          os << "i = " << cube[0] + 1 << ", j = " << cube[1] + 1 << ": f =";
          for (std::size_t c = 0; c < NC; ++c) os << ' ' << *corners[c];
          os << '\n';
        } else {
          os << "i = " << cube[0] + 1 << ", j = " << cube[1] + 1 << ", k = " << cube[2] + 1 << ":\n";
          for (std::size_t m = 0; m < N - 1; ++m) {
            os << "f[" << m << "] =";
            for (std::size_t c = 0; c < NC; ++c) os << ' ' << (*corners[c])[m];
            os << '\n';
          }
        }
        std::cerr << os.str();
      }
      if (all_components_change_sign<N - 1, NC>(corners)) nodes.pushBack(local, cube);
    };
    unsigned long const J = tri ? bounded(n[1], static_cast<unsigned long>(i)) : n[1];
    for (unsigned long j = 1; j < J; ++j) {
      cube[1] = j - 1;
      if constexpr (N == 2) {
        test();
      } else {
        unsigned long const K = tet ? bounded(n[2], static_cast<unsigned long>(i) + j) : n[2];
        for (unsigned long k = 1; k < K; ++k) {
          cube[2] = k - 1;
          if constexpr (N == 3) {
            test();
          } else {
            for (unsigned long l = 1; l < n[3]; ++l) {
              cube[3] = l - 1;
              test();
            }
          }
        }
      }
    }
  });
  for (auto& row : rows) cubes_.splice(cubes_.end(), row);
}

template class SignChangesBasic<2>;
template class SignChangesBasic<3>;
template class SignChangesBasic<4>;
template class SignChangesJet<2>;
template class SignChangesJet<3>;
template class SignChangesJet<4>;
