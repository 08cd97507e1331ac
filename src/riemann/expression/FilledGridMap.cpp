#include "riemann/expression/FilledGridMap.h"

#include <algorithm>

#include "helia/ParallelLoop.h"

namespace {

// Node-map storage that the maps of a thread give back, for the next map of
// that thread: at most two vectors, of at most 16 MiB each.
template <class DVec>
std::vector<std::vector<DVec>>& spareStorage() {
  static thread_local std::vector<std::vector<DVec>> spare;
  return spare;
}
constexpr std::size_t spareVectors = 2;
constexpr std::size_t spareBytes = std::size_t(16) << 20;

}  // namespace

template <std::size_t N, std::size_t M>
FilledGridMap<N, M>::FilledGridMap(Grid<N> const& grid) : grid_(grid) {
  auto& spare = spareStorage<DVec>();
  if (!spare.empty()) {
    values_ = std::move(spare.back());
    spare.pop_back();
  }
  values_.assign(gridmaps::node_count(grid.n_points()), DVec());
}

template <std::size_t N, std::size_t M>
FilledGridMap<N, M>::FilledGridMap(Grid<N> const& grid, FilledLater) : grid_(grid) {
  auto& spare = spareStorage<DVec>();
  if (!spare.empty()) {
    values_ = std::move(spare.back());
    spare.pop_back();
  }
  dirty_ = !values_.empty();  // what is there already is not cleared
  values_.resize(gridmaps::node_count(grid.n_points()));  // new entries are zero
}

template <std::size_t N, std::size_t M>
void FilledGridMap<N, M>::clearSkipped(bool covered, bool triangleRows) {
  if (!dirty_) return;
  dirty_ = false;
  if (covered) return;
  if constexpr (N == 2) {
    if (triangleRows) {
      auto const n = grid_.n_points();
      for (unsigned long i = 0; i < n[0]; ++i)
        for (unsigned long j = gridmaps::bounded(n[1], i); j < n[1]; ++j) values_[i * n[1] + j] = DVec();
      return;
    }
  }
  std::fill(values_.begin(), values_.end(), DVec());
}

template <std::size_t N, std::size_t M>
FilledGridMap<N, M>::~FilledGridMap() {
  auto& spare = spareStorage<DVec>();
  std::size_t const bytes = values_.capacity() * sizeof(DVec);
  if (bytes > 0 && bytes <= spareBytes && spare.size() < spareVectors) spare.push_back(std::move(values_));
}

using gridmaps::bounded;

template <std::size_t N, std::size_t M>
void FilledGridMap<N, M>::fill(Mapping<N, M> const& mapping) {
  Shape const shape = grid_.shape_;
  bool const outside = N > 1 && shape == Shape::Outside;
  bool const tri = (N == 2 || N == 3) && (shape == Shape::Triangular || shape == Shape::Tetragonal);
  bool const tet = N == 3 && shape == Shape::Tetragonal;
  clearSkipped(!outside && !tri, N == 2 && tri && !outside);
  if (outside) return;
  auto const n = grid_.n_points();
  // A mapping is a jet of the law or of an expression: some hundred
  // nanoseconds. The rows of a triangle shorten: a row holds half the nodes
  // of a full one on average (a third in a tetrahedron). The mean row, so
  // that a plane that costs less than a team (the 127 x 127 triangle of an
  // extension, half a millisecond) stays on the calling thread.
  double rowCost = tet ? 100.0 / 3.0 : tri ? 50.0 : 100.0;
  for (std::size_t k = 1; k < N; ++k) rowCost *= static_cast<double>(n[k]);
  ParallelLoop::run(0, static_cast<long>(n[0]), rowCost, [&](long i) {
    UVec node;
    node[0] = static_cast<unsigned long>(i);
    if constexpr (N == 1) {
      mapping.evaluate(f(node), grid_.local_coords(node));
    } else {
      unsigned long const J = tri ? bounded(n[1], node[0]) : n[1];
      for (node[1] = 0; node[1] < J; ++node[1]) {
        if constexpr (N == 2) {
          mapping.evaluate(f(node), grid_.local_coords(node));
        } else {
          unsigned long const K = tet ? bounded(n[2], node[0] + node[1]) : n[2];
          for (node[2] = 0; node[2] < K; ++node[2]) {
            if constexpr (N == 3) {
              mapping.evaluate(f(node), grid_.local_coords(node));
            } else {
              for (node[3] = 0; node[3] < n[3]; ++node[3]) mapping.evaluate(f(node), grid_.local_coords(node));
            }
          }
        }
      }
    }
  });
}

#define ZUL_FILLEDGRIDMAP_INST(N, M)                                                                   \
  template class GridMapNoPreCalc<N, M>;                                                               \
  template class FilledGridMap<N, M>;
ZUL_FILLEDGRIDMAP_INST(1, 4)
ZUL_FILLEDGRIDMAP_INST(1, 5)
ZUL_FILLEDGRIDMAP_INST(2, 1)
ZUL_FILLEDGRIDMAP_INST(2, 4)
ZUL_FILLEDGRIDMAP_INST(2, 5)
ZUL_FILLEDGRIDMAP_INST(2, 6)
ZUL_FILLEDGRIDMAP_INST(2, 14)
ZUL_FILLEDGRIDMAP_INST(3, 2)
ZUL_FILLEDGRIDMAP_INST(4, 3)
