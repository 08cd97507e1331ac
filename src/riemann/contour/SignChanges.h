#pragma once
// The sign-change scan over the product of a left grid (axes 0 .. N-M-1) and
// a right grid (the last M axes): the left and right mappings are evaluated
// once per node of their own grid, an expression combines the two node
// vectors at every product node, and a parallel scan lists the product
// cubes in which all N - 1 components change sign.
//
// The exclusion is asked with cube indices counted from the product grid's
// first node; the cubes are recorded with the product grid's offsets added.
// A Triangular factor plane is scanned only below its anti-diagonal, the
// speed axis of a 3-D product always in full.
//
// The scan goes by blocks of cubes and skips those in which a component
// keeps one strict sign (the exclusion is not asked about their cubes). In
// 3-D, when the expression bounds its values over boxes of node vectors
// (Expression::bound), make rules out the blocks whose bounds keep a
// component's sign before it evaluates anything, and fills the product map
// only at the nodes of the other blocks: the cubes recorded are the same
// either way.
#include <cstddef>
#include <list>
#include <vector>

#include "concept/Expression.h"
#include "concept/Mapping.h"
#include "numerics/basics/Grid.h"
#include "riemann/contour/Exclusion.h"
#include "riemann/expression/GridMap.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
class SignChanges {
public:
  using Cube = typename Grid<N>::Cube;

  SignChanges(Grid<N> const& productGrid, Grid<N - M> const& leftGrid, Grid<M> const& rightGrid,
              Mapping<N - M, K> const& leftMap, Mapping<M, L> const& rightMap,
              Expression<K, L, N - 1> const& expression, Exclusion<N> const& exclusion);

  // Fills the two factor maps and the product map, frees the factor maps,
  // then scans. The product map holds its values from here on (with an
  // expression that bounds its values, at the nodes of the blocks not ruled
  // out, the nodes the scan reads).
  void make();
  void search_for_sign_changes();

  // 4-D: whether the component's sign differs between corner (a, b, c, d)
  // and any of the 16 corners of the cube; a component above 2 stops the
  // program.
  bool cube_has_sign_change(unsigned long a, unsigned long b, unsigned long c, unsigned long d,
                            std::size_t component) const
    requires(N == 4);

  GridMap<N, M, K, L, N - 1> const& gridMap() const { return gridMap_; }

  std::list<Cube> cubes_;

private:
  Grid<N> const& productGrid_;
  Grid<N - M> const& leftGrid_;
  Grid<M> const& rightGrid_;
  Mapping<N - M, K> const& leftMap_;
  Mapping<M, L> const& rightMap_;
  Expression<K, L, N - 1> const& expression_;
  Exclusion<N> const& exclusion_;
  GridMap<N, M, K, L, N - 1> gridMap_;
  // 3-D, after a bounded fill: per block of cubes, whether the expression's
  // bounds rule it out (empty: no block is).
  std::vector<char> ruledOut_;

  // 3-D: the bounded fill described above; false (nothing filled) when the
  // expression gives no bounds.
  bool fillWithinBounds(FilledGridMap<N - M, K> const& left, FilledGridMap<M, L> const& right);
};

extern template class SignChanges<3, 1, 5, 4>;
extern template class SignChanges<3, 1, 4, 5>;
extern template class SignChanges<4, 2, 6, 14>;
extern template class SignChanges<4, 2, 5, 5>;
