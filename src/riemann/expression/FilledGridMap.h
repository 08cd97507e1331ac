#pragma once
// M values at every node of a grid.
//
// GridMapNoPreCalc is the interface; FilledGridMap stores the values of a
// mapping at every node, filled once by a parallel loop, all components zero
// until filled (nodes that the fill skips keep zero). Node (i, j, k, l) is
// stored at ((i n_1 + j) n_2 + k) n_3 + l: the last axis runs fastest.
#include <cassert>
#include <cstddef>
#include <list>
#include <vector>

#include "concept/Mapping.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t P>
class GridValues;

// Index arithmetic shared by the grid maps and scans.
namespace gridmaps {
// The length n - used of a row bounded by the earlier indices (a triangle's
// anti-diagonal): zero when that bound is zero or would be negative.
inline unsigned long bounded(unsigned long n, unsigned long used) { return n > used ? n - used : 0; }
// The number of nodes of a grid with n points per axis.
template <std::size_t N>
std::size_t node_count(VecMat::FixedVector<unsigned long, N> const& n) {
  std::size_t total = 1;
  for (std::size_t k = 0; k < N; ++k) total *= n[k];
  return total;
}
// The row-major position of a node (last axis fastest); an index outside
// the grid is a programming error (checked by assertions).
template <std::size_t N>
std::size_t row_major(VecMat::FixedVector<unsigned long, N> const& n, VecMat::FixedVector<unsigned long, N> const& node) {
  std::size_t r = 0;
  for (std::size_t k = 0; k < N; ++k) {
    assert(node[k] < n[k]);
    r = r * n[k] + node[k];
  }
  return r;
}
}  // namespace gridmaps

template <std::size_t N, std::size_t M>
class GridMapNoPreCalc {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  using DVec = VecMat::FixedVector<double, M>;
  virtual ~GridMapNoPreCalc() = default;
  virtual DVec& f(UVec const& node) = 0;
  virtual DVec const& f(UVec const& node) const = 0;
};

template <std::size_t N, std::size_t M>
class FilledGridMap : public GridMapNoPreCalc<N, M> {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  using DVec = VecMat::FixedVector<double, M>;

  explicit FilledGridMap(Grid<N> const& grid);
  // A map that is filled before anything reads it (the node map of a scan):
  // it takes the thread's spare storage as it is, and the fill writes zero
  // only into the nodes it skips, instead of clearing every node first.
  struct FilledLater {};
  FilledGridMap(Grid<N> const& grid, FilledLater);
  // The storage goes to the thread's spare storage for the next map (a
  // contour makes one map per scan; reusing its memory spares the pages
  // the system would otherwise hand out, and clear, anew each time).
  ~FilledGridMap();
  FilledGridMap(FilledGridMap const&) = default;
  FilledGridMap& operator=(FilledGridMap const&) = delete;

  // Evaluates the mapping at the coordinates of every node in the fill range
  // of the grid's shape (nothing for an Outside grid when N > 1; below the
  // anti-diagonal for Triangular; inside the corner simplex for
  // Tetragonal). Parallel over the first index; an exception thrown by the
  // mapping is rethrown here after the loop.
  void fill(Mapping<N, M> const& mapping);
  // Refreshes the requested groups of the grid values (which must be over
  // this very grid object), then applies the mapping to the node vector of
  // every node in the fill range (nothing for an Outside grid; below the
  // anti-diagonal for Triangular). 2-D only.
  template <std::size_t P>
  void fill(GridValues<N, P>& gridValues, Mapping<P, M> const& mapping, std::list<GridValuesGroup> request);

  DVec& f(UVec const& node) override { return values_[index(node)]; }
  DVec const& f(UVec const& node) const override { return values_[index(node)]; }
  // The same without the virtual call (the scans' inner loops).
  DVec const& value(UVec const& node) const { return values_[index(node)]; }

  Grid<N> const& grid() const { return grid_; }
  UVec const& n_points() const { return grid_.n_points(); }

  // Linear position of a node; an index outside the grid is a programming
  // error (checked by assertions).
  std::size_t index(UVec const& node) const { return gridmaps::row_major(grid_.n_points(), node); }

private:
  // With storage not yet cleared, writes zero into the nodes that a fill
  // over a grid of this shape skips; `triangleRows` says whether that fill
  // bounds the rows of a two-dimensional map by the anti-diagonal.
  void clearSkipped(bool covered, bool triangleRows);

  Grid<N> const& grid_;
  std::vector<DVec> values_;
  bool dirty_ = false;  // storage from a former map, not yet cleared
};

#define ZUL_FILLEDGRIDMAP_EXTERN(N, M)                                                                 \
  extern template class GridMapNoPreCalc<N, M>;                                                        \
  extern template class FilledGridMap<N, M>;
ZUL_FILLEDGRIDMAP_EXTERN(1, 4)
ZUL_FILLEDGRIDMAP_EXTERN(1, 5)
ZUL_FILLEDGRIDMAP_EXTERN(2, 1)
ZUL_FILLEDGRIDMAP_EXTERN(2, 4)
ZUL_FILLEDGRIDMAP_EXTERN(2, 5)
ZUL_FILLEDGRIDMAP_EXTERN(2, 6)
ZUL_FILLEDGRIDMAP_EXTERN(2, 14)
ZUL_FILLEDGRIDMAP_EXTERN(3, 2)
ZUL_FILLEDGRIDMAP_EXTERN(4, 3)
#undef ZUL_FILLEDGRIDMAP_EXTERN
