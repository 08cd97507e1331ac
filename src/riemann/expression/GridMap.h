#pragma once
// E values at every node of a product grid (the first N - M axes from a
// left grid, the last M from a right grid), combined by an expression from
// a node vector of each factor grid. The factor quantities are computed once
// per node of their own grid; only the cheap combination runs per product
// node. Storage as FilledGridMap: row-major, last axis fastest, all zero
// until filled. A product grid has many nodes (a 255 x 255 state plane
// times 127 speeds: 8 million), so the storage of a map goes back to its
// thread when the map goes, for the next product map there: a contour that
// is made again does not wait for the system to hand out and clear the
// pages anew.
#include <cstddef>
#include <vector>

#include "concept/Expression.h"
#include "riemann/expression/FilledGridMap.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L, std::size_t E>
class GridMap : public GridMapNoPreCalc<N, E> {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  using DVec = VecMat::FixedVector<double, E>;

  explicit GridMap(Grid<N> const& productGrid);
  // A map that is filled before anything reads it (the map of a scan): it
  // takes the thread's spare storage as it is, and the fill writes zero
  // only into the nodes it skips, instead of clearing every node first.
  struct FilledLater {};
  GridMap(Grid<N> const& productGrid, FilledLater);
  ~GridMap();
  GridMap(GridMap const&) = delete;
  GridMap& operator=(GridMap const&) = delete;

  // Evaluates the expression at every product node whose two factor nodes
  // lie in the fill ranges of their own grids (a Triangular factor plane
  // only below its anti-diagonal; the one-dimensional speed axis in full);
  // nothing when the product grid is Outside. Each factor pair is limited by
  // its own grid's shape, so that every node a product scan reads has been
  // filled. Parallel over the first index.
  void fill(FilledGridMap<N - M, K> const& left, FilledGridMap<M, L> const& right,
            Expression<K, L, E> const& expression);

  DVec& f(UVec const& node) override { return values_[index(node)]; }
  DVec const& f(UVec const& node) const override { return values_[index(node)]; }
  DVec const& value(UVec const& node) const { return values_[index(node)]; }

  std::size_t index(UVec const& node) const { return gridmaps::row_major(n_, node); }
  UVec const& n_points() const { return n_; }

private:
  Grid<N> const& grid_;
  UVec n_;
  std::vector<DVec> values_;
  bool dirty_ = false;  // storage from a former map, not yet cleared
};

extern template class GridMap<3, 1, 5, 4, 2>;
extern template class GridMap<3, 1, 4, 5, 2>;
extern template class GridMap<4, 2, 6, 14, 3>;
extern template class GridMap<4, 2, 5, 5, 3>;
