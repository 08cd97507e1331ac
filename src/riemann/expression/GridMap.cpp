#include "riemann/expression/GridMap.h"

#include "ParallelLoop.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
GridMap<N, M, K, L, E>::GridMap(Grid<N> const& productGrid) : grid_(productGrid), n_(productGrid.n_points()) {
  values_.assign(gridmaps::node_count(n_), DVec());
}

using gridmaps::bounded;

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
void GridMap<N, M, K, L, E>::fill(FilledGridMap<N - M, K> const& left, FilledGridMap<M, L> const& right,
                                  Expression<K, L, E> const& expression) {
  static_assert((N == 3 && M == 1) || (N == 4 && M == 2));
  if (grid_.shape_ == Shape::Outside) return;
  bool const leftTri = left.grid().shape_ == Shape::Triangular;
  bool const rightTri = M == 2 && right.grid().shape_ == Shape::Triangular;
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
        }
      }
    }
  });
}

template class GridMap<3, 1, 5, 4, 2>;
template class GridMap<3, 1, 4, 5, 2>;
template class GridMap<4, 2, 6, 14, 3>;
template class GridMap<4, 2, 5, 5, 3>;
