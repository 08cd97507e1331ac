// The construction tables of the cell solver and its behaviour on single
// cells: degenerate cells stay within the edge table, failed refinements
// keep the affine point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "riemann/contour/HyperCube.h"

namespace {

template <std::size_t N>
using DVec = VecMat::FixedVector<double, N>;

TEST(HyperCube, FaceCounts) {
  HyperCube<2, 1> h2;
  HyperCube<3, 2> h3;
  HyperCube<4, 3> h4;
  EXPECT_EQ(h2.NF, 5u);
  EXPECT_EQ(h3.NF, 18u);
  EXPECT_EQ(h4.NF, 84u);
  EXPECT_EQ(h2.n_boundary_faces(), 4u);
  EXPECT_EQ(h3.n_boundary_faces(), 12u);
  EXPECT_EQ(h4.n_boundary_faces(), 48u);
  EXPECT_GE(h4.NE, 240u);
}

TEST(HyperCube, PlaneTables) {
  HyperCube<2, 1> h;
  std::uint64_t const faces[5][2] = {{0, 1}, {0, 3}, {1, 3}, {0, 2}, {2, 3}};
  for (std::size_t f = 0; f < 5; ++f)
    for (std::size_t r = 0; r < 2; ++r) EXPECT_EQ(h.faces()(r, f), faces[f][r]) << f;
  std::uint64_t const simplices[2][3] = {{0, 1, 3}, {0, 2, 3}};
  for (std::size_t s = 0; s < 2; ++s)
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(h.simplices()(c, s), simplices[s][c]);
  std::uint64_t const fcfp[3][2] = {{0, 3}, {1, 1}, {2, 4}};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t s = 0; s < 2; ++s) EXPECT_EQ(h.facet_to_face()(k, s), fcfp[k][s]);
  int const dirs[5] = {-1, 0, 2, -2, 1};
  for (std::size_t f = 0; f < 5; ++f) EXPECT_EQ(h.direction_of_face(f), dirs[f]) << f;
}

TEST(HyperCube, SpaceFacesAndPermutations) {
  HyperCube<3, 2> h;
  std::uint64_t const faces[18][3] = {{0, 1, 3}, {0, 1, 7}, {0, 3, 7}, {1, 3, 7}, {0, 1, 5}, {0, 5, 7},
                                      {1, 5, 7}, {0, 2, 3}, {0, 2, 7}, {2, 3, 7}, {0, 2, 6}, {0, 6, 7},
                                      {2, 6, 7}, {0, 4, 5}, {0, 4, 7}, {4, 5, 7}, {0, 4, 6}, {4, 6, 7}};
  for (std::size_t f = 0; f < 18; ++f)
    for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(h.faces()(r, f), faces[f][r]) << f;
  std::uint64_t const perms[6][3] = {{0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (std::size_t s = 0; s < 6; ++s)
    for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(h.permutations()(m, s), perms[s][m]);
  for (std::size_t s = 0; s < 6; ++s) {
    EXPECT_EQ(h.simplices()(0, s), 0u);
    EXPECT_EQ(h.simplices()(3, s), 7u);
  }
}

// Values given per unit-cell corner.
template <std::size_t N>
class CornerJet : public Jet<N, N - 1> {
public:
  explicit CornerJet(unsigned order) : Jet<N, N - 1>(order) {}
  void evaluate(DVec<N - 1>& y, typename Jet<N, N - 1>::Jacobian& d, typename Jet<N, N - 1>::Hessians&,
                DVec<N> const& x, unsigned) const override {
    std::size_t v = 0;
    for (std::size_t i = 0; i < N; ++i) v = 2 * v + (x[i] > 0.5 ? 1 : 0);
    for (std::size_t m = 0; m + 1 < N; ++m)
      y[m] = (v == 0 || v == (1u << N) - 1) ? 0.0 : std::sin(1.0 + 7.3 * static_cast<double>(v) + 2.1 * m * m + m);
    d = typename Jet<N, N - 1>::Jacobian();  // a singular Newton matrix
  }
};

TEST(HyperCube, FullyDegenerateCellStaysInsideTheEdgeTable) {
  // All three functions vanish at corners 0 and 15, the others random: the
  // table holds every pair of facets of every simplex (24 * 10 = 240) and
  // a degenerate solve stays within it.
  HyperCube<4, 3> h;
  CornerJet<4> jet(0);
  EXPECT_GT(h.solve(jet), 0u);
  EXPECT_EQ(h.NE, 240u);
  EXPECT_LE(h.n_edges(), h.NE);
}

TEST(HyperCube, FailedNewtonKeepsTheAffinePoint) {
  // A cell solved first with a real root, then a cell whose Newton matrix is
  // singular: the second solve's points must be its own affine points.
  class Linear : public Jet<3, 2> {
  public:
    explicit Linear(double shift, bool singular) : Jet<3, 2>(1), shift_(shift), singular_(singular) {}
    void evaluate(DVec<2>& y, Jacobian& d, Hessians&, DVec<3> const& x, unsigned) const override {
      y[0] = x[0] - shift_;
      y[1] = x[1] - shift_;
      d = Jacobian();
      if (!singular_) {
        d(0, 0) = 1;
        d(1, 1) = 1;
      }
    }
    double shift_;
    bool singular_;
  };
  HyperCube<3, 2> h;
  Linear first(0.25, false), second(0.75, true);
  ASSERT_GT(h.solve(first), 0u);
  std::size_t const n = h.solve(second);
  ASSERT_GT(n, 0u);
  auto const s = h.solutions();
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_DOUBLE_EQ(s(0, k), 0.75) << k;
    EXPECT_DOUBLE_EQ(s(1, k), 0.75) << k;
  }
}

TEST(HyperCube, NoSolutionLeavesAllZero) {
  HyperCube<2, 1> h;
  class Positive : public Jet<2, 1> {
  public:
    void evaluate(DVec<1>& y, Jacobian&, Hessians&, DVec<2> const&, unsigned) const override { y[0] = 1; }
  } jet;
  EXPECT_EQ(h.solve(jet), 0u);
  EXPECT_EQ(h.n_edges(), 0u);
  EXPECT_EQ(h.solutions()(0, 0), 0.0);
  EXPECT_EQ(h.solution_edges()(1, 0), 0u);
}

}  // namespace
