#include "riemann/expression/GridMap.h"

#include <algorithm>

#include "helia/ParallelLoop.h"

namespace {

// The storage of the last product map of a thread with E values a node,
// kept for the next one when it has at most 512 MiB: a locus over pairs of
// states on the default 127-point grids contours 16 pairs of grid parts of
// 64^4 nodes one after the other (some 400 MB with three values a node),
// and storage that is allocated and zero-filled anew for each pair costs
// more than the contouring itself.
template <class DVec>
std::vector<DVec>& spareProductStorage() {
  static thread_local std::vector<DVec> spare;
  return spare;
}
constexpr std::size_t spareProductBytes = std::size_t(512) << 20;

}  // namespace

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
GridMap<N, M, K, L, E>::GridMap(Grid<N> const& productGrid) : grid_(productGrid), n_(productGrid.n_points()) {
  values_ = std::move(spareProductStorage<DVec>());
  values_.assign(gridmaps::node_count(n_), DVec());
}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
GridMap<N, M, K, L, E>::GridMap(Grid<N> const& productGrid, FilledLater)
    : grid_(productGrid), n_(productGrid.n_points()) {
  std::size_t const count = gridmaps::node_count(n_);
  auto& spare = spareProductStorage<DVec>();
  if (spare.capacity() >= count) {
    values_ = std::move(spare);
    dirty_ = !values_.empty();  // what is there already is not cleared
    values_.resize(count);      // new entries are zero
  } else {
    values_.assign(count, DVec());  // too small to reuse: fresh storage
  }
}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
GridMap<N, M, K, L, E>::~GridMap() {
  auto& spare = spareProductStorage<DVec>();
  std::size_t const bytes = values_.capacity() * sizeof(DVec);
  if (bytes > 0 && bytes <= spareProductBytes && bytes > spare.capacity() * sizeof(DVec)) spare = std::move(values_);
}

using gridmaps::bounded;

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
void GridMap<N, M, K, L, E>::fill(FilledGridMap<N - M, K> const& left, FilledGridMap<M, L> const& right,
                                  Expression<K, L, E> const& expression) {
  static_assert((N == 3 && M == 1) || (N == 4 && M == 2));
  bool const clear = dirty_;
  dirty_ = false;
  if (grid_.shape_ == Shape::Outside) {
    if (clear) std::fill(values_.begin(), values_.end(), DVec());
    return;
  }
  bool const leftTri = left.grid().shape_ == Shape::Triangular;
  bool const rightTri = M == 2 && right.grid().shape_ == Shape::Triangular;
  // Nodes [from, to) that the fill skips, cleared when the storage is
  // reused.
  auto const skip = [&](std::size_t from, std::size_t to) {
    if (clear && from < to)
      std::fill(values_.begin() + static_cast<std::ptrdiff_t>(from), values_.begin() + static_cast<std::ptrdiff_t>(to),
                DVec());
  };
  std::size_t const plane = gridmaps::node_count(n_) / std::max<std::size_t>(n_[0], 1);  // nodes of one row i
  std::size_t const line = plane / std::max<std::size_t>(n_[1], 1);                     // nodes of one (i, j)
  // An expression combines two node vectors: some tens of nanoseconds.
  double rowCost = 30.0;
  for (std::size_t k = 1; k < N; ++k) rowCost *= static_cast<double>(n_[k]);
  ParallelLoop::run(0, static_cast<long>(n_[0]), rowCost, [&](long i) {
    UVec node;
    node[0] = static_cast<unsigned long>(i);
    VecMat::FixedVector<unsigned long, N - M> a;
    VecMat::FixedVector<unsigned long, M> b;
    a[0] = node[0];
    unsigned long const J = leftTri ? bounded(n_[1], node[0]) : n_[1];
    for (node[1] = 0; node[1] < J; ++node[1]) {
      a[1] = node[1];
      auto const& lv = left.value(a);
      for (node[2] = 0; node[2] < n_[2]; ++node[2]) {
        b[0] = node[2];
        if constexpr (M == 1) {
          expression.evaluate(f(node), lv, right.value(b));
        } else {
          unsigned long const Lmax = rightTri ? bounded(n_[3], node[2]) : n_[3];
          for (node[3] = 0; node[3] < Lmax; ++node[3]) {
            b[1] = node[3];
            expression.evaluate(f(node), lv, right.value(b));
          }
          std::size_t const first = static_cast<std::size_t>(i) * plane + node[1] * line + node[2] * n_[3];
          skip(first + Lmax, first + n_[3]);
        }
      }
    }
    std::size_t const row = static_cast<std::size_t>(i) * plane;
    skip(row + J * line, row + plane);
  });
}

template class GridMap<3, 1, 5, 4, 2>;
template class GridMap<3, 1, 4, 5, 2>;
template class GridMap<4, 2, 6, 14, 3>;
template class GridMap<4, 2, 5, 5, 3>;
