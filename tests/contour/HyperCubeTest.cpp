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

// The Kuhn triangulation of the N-cube, for N = 2, 3, 4: N! simplices, each
// the path from corner 0 to the far corner that switches one coordinate on
// at a time; every facet of a simplex on the cube's boundary belongs to one
// simplex, every other to two, and there are 2N (N - 1)! on the boundary
// (the (N - 1)! simplices of each of the 2N sides). The counts are pinned as
// well: the face numbering of the tables depends on them.
template <std::size_t N, std::size_t Faces, std::size_t BoundaryFaces>
struct CubeCase {
  static constexpr std::size_t n = N;
  static constexpr std::size_t faces = Faces;
  static constexpr std::size_t boundaryFaces = BoundaryFaces;
};

template <class Case>
class HyperCubeCounts : public ::testing::Test {};

using CubeCases = ::testing::Types<CubeCase<2, 5, 4>, CubeCase<3, 18, 12>, CubeCase<4, 84, 48>>;
TYPED_TEST_SUITE(HyperCubeCounts, CubeCases);

TYPED_TEST(HyperCubeCounts, KuhnTriangulation) {
  constexpr std::size_t N = TypeParam::n;
  HyperCube<N, N - 1> const h;
  std::size_t factorial = 1;
  for (std::size_t k = 2; k <= N; ++k) factorial *= k;
  EXPECT_EQ(h.NS, factorial);
  EXPECT_EQ(h.NV, std::size_t(1) << N);
  EXPECT_EQ(h.n_boundary_faces(), 2 * N * (factorial / N));
  EXPECT_EQ(h.NF, (factorial * (N + 1) + h.n_boundary_faces()) / 2);
  EXPECT_EQ(h.NF, TypeParam::faces);
  EXPECT_EQ(h.n_boundary_faces(), TypeParam::boundaryFaces);
  // Every simplex runs from corner 0 to the far corner, one bit at a time.
  for (std::size_t s = 0; s < h.NS; ++s) {
    EXPECT_EQ(h.simplices()(0, s), 0u);
    EXPECT_EQ(h.simplices()(N, s), h.NV - 1);
    for (std::size_t c = 0; c < N; ++c) {
      std::uint64_t const step = h.simplices()(c + 1, s) - h.simplices()(c, s);
      EXPECT_TRUE(step != 0 && (step & (step - 1)) == 0 && (h.simplices()(c, s) & step) == 0) << s << ' ' << c;
    }
  }
}

TEST(HyperCube, FourCubeEdgeTableHoldsTheDegenerateCell) {
  HyperCube<4, 3> h4;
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
}

// A fully degenerate 4-D cell: all three functions vanish at corner 0, and
// the other corners take a value by their number of set bits: e_1, e_2, e_3
// for one, two and three bits, -(1, 1, 1) at corner 15. In every simplex
// (corners 0, c1, c2, c3, 15 with 1, 2, 3 bits) the zero line of the affine
// interpolant runs from corner 0 through the centre of the opposite facet,
// so all five facets carry a solution: 10 edges per simplex, 240 in all.
class DegenerateJet : public Jet<4, 3> {
public:
  void evaluate(DVec<3>& y, Jacobian&, Hessians&, DVec<4> const& x, unsigned) const override {
    int bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits += x[i] > 0.5 ? 1 : 0;
    y = DVec<3>(bits == 4 ? -1.0 : 0.0);
    if (bits >= 1 && bits <= 3) y[bits - 1] = 1.0;
  }
};

TEST(HyperCube, FullyDegenerateCellStaysInsideTheEdgeTable) {
  HyperCube<4, 3> h;
  DegenerateJet jet;
  EXPECT_EQ(h.solve(jet), h.NF);
  EXPECT_EQ(h.NE, 240u);
  EXPECT_EQ(h.n_edges(), 240u);  // beyond the 168 slots of two per face
  auto const edges = h.solution_edges();
  EXPECT_NE(edges(0, 239) + edges(1, 239), 0u);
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
