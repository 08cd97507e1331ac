#pragma once
// The sign-change scan over one grid: the N - 1 functions are evaluated
// once at every node (a grid map), then a parallel scan lists the cubes in
// which every component changes sign. Only those cubes are solved later.
//
// A component changes sign in a cube when the signs (-1, 0, +1; NaN counts
// as 0) of its corner values are not all equal, so a zero corner next to
// positive ones counts, a cube of zeros does not.
#include <cstddef>
#include <list>

#include "concept/Jet.h"
#include "numerics/basics/Grid.h"
#include "riemann/contour/Exclusion.h"
#include "riemann/expression/FilledGridMap.h"

template <std::size_t N>
class SignChangesBasic {
public:
  using Cube = typename Grid<N>::Cube;

  SignChangesBasic(Grid<N> const& grid, Exclusion<N> const& exclusion);
  virtual ~SignChangesBasic() = default;

  // Fills the grid map, then lists the cubes.
  void make();
  void search_for_sign_changes();
  // The estimated work of the search in one value of the first index
  // (nanoseconds): some ten per cube.
  static double searchRowCostNs(Grid<N> const& grid);

  Grid<N> const& grid() const { return grid_; }
  FilledGridMap<N, N - 1> const& gridMap() const { return gridMap_; }

  // Result: rows of cubes in the order threads finished them, each row in
  // ascending order of its later indices.
  std::list<Cube> cubes_;
  // Empties the list of cubes, its nodes kept by the calling thread for the
  // cubes of its next scans.
  void recycleCubes();

protected:
  virtual void fillGridMap() = 0;

  Grid<N> const& grid_;
  Exclusion<N> const& exclusion_;
  FilledGridMap<N, N - 1> gridMap_;
};

// The grid map filled by evaluating a jet at the nodes.
template <std::size_t N>
class SignChangesJet : public SignChangesBasic<N> {
public:
  SignChangesJet(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion)
      : SignChangesBasic<N>(grid, exclusion), jet_(jet) {}

protected:
  void fillGridMap() override { this->gridMap_.fill(jet_); }

private:
  Jet<N, N - 1> const& jet_;
};

// -1, 0 or +1; NaN gives 0.
inline int sign_of(double x) { return (x > 0) - (x < 0); }

// Whether every one of the M components changes sign over the NC corner
// values; stops at the first corner that differs and at the first component
// that does not change sign.
template <std::size_t M, std::size_t NC>
bool all_components_change_sign(VecMat::FixedVector<double, M> const* const (&corners)[NC]) {
  for (std::size_t m = 0; m < M; ++m) {
    int const s0 = sign_of((*corners[0])[m]);
    bool changes = false;
    for (std::size_t c = 1; c < NC; ++c)
      if (sign_of((*corners[c])[m]) != s0) {
        changes = true;
        break;
      }
    if (!changes) return false;
  }
  return true;
}

// Points corners[c] at the stored values of corner c of the cube, the
// corners in order with the first axis fastest.
template <std::size_t N, class Map, class Value>
void gather_corners(Map const& map, VecMat::FixedVector<unsigned long, N> const& cube,
                    Value const* (&corners)[std::size_t(1) << N]) {
  // Row-major storage: corner c lies at the cube's own position plus the
  // strides of the axes whose bit is set in c.
  auto const& n = map.n_points();
  std::size_t stride[N];
  stride[N - 1] = 1;
  for (std::size_t k = N - 1; k-- > 0;) stride[k] = stride[k + 1] * n[k + 1];
  Value const* const base = &map.value(cube);
  for (std::size_t c = 0; c < (std::size_t(1) << N); ++c) {
    std::size_t offset = 0;
    for (std::size_t k = 0; k < N; ++k)
      if ((c >> k) & 1u) offset += stride[k];
    corners[c] = base + offset;
  }
}

extern template class SignChangesBasic<2>;
extern template class SignChangesBasic<3>;
extern template class SignChangesBasic<4>;
extern template class SignChangesJet<2>;
extern template class SignChangesJet<3>;
extern template class SignChangesJet<4>;
