// Contours over products of grids: the cubes chosen from factor-grid values
// combined by an expression give the same points as the direct scan of the
// product grid; triangular factors are filled wherever the scan reads;
// offsets, exclusions and the three-component test.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContourTestSupport.h"
#include "riemann/contour/Contour.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Nearby4CubesExclusion.h"
#include "riemann/contour/SignChanges.h"
#include "extension/ExtensionExpression.h"
#include "ParallelLoop.h"

namespace {

template <std::size_t N>
using DVec = VecMat::FixedVector<double, N>;
template <std::size_t N>
using UVec = VecMat::FixedVector<unsigned long, N>;

// The node vector of a factor: the coordinates, padded with ones.
template <std::size_t D, std::size_t K>
class Coordinates : public Mapping<D, K> {
public:
  void evaluate(DVec<K>& y, DVec<D> const& x) const override {
    y = DVec<K>(1.0);
    for (std::size_t i = 0; i < D; ++i) y[i] = x[i];
  }
};

// Pairs of states: the left state on the unit circle, the right state the
// left one shifted by (0.3, -0.2).
double circle(double a0, double a1) { return a0 * a0 + a1 * a1 - 1; }
constexpr double s0 = 0.3, s1 = -0.2;

class PairExpression : public Expression<5, 5, 3> {
public:
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    e[0] = circle(a[0], a[1]);
    e[1] = b[0] - a[0] - s0;
    e[2] = b[1] - a[1] - s1;
  }
};

class PairJet : public Jet<4, 3> {
public:
  PairJet() : Jet<4, 3>(1) {}
  void evaluate(DVec<3>& e, Jacobian& d, Hessians&, DVec<4> const& x, unsigned order) const override {
    e[0] = circle(x[0], x[1]);
    e[1] = x[2] - x[0] - s0;
    e[2] = x[3] - x[1] - s1;
    if (order >= 1) {
      d = Jacobian();
      d(0, 0) = 2 * x[0];
      d(0, 1) = 2 * x[1];
      d(1, 2) = 1;
      d(1, 0) = -1;
      d(2, 3) = 1;
      d(2, 1) = -1;
    }
  }
};

TEST(ProductContour, PairsOfStatesMatchTheDirectScan) {
  auto const left = box<2>(-1.3, 1.3, 14), right = box<2>(-1.5, 1.5, 15);
  Coordinates<2, 5> coords;
  PairExpression expression;
  PairJet jet;
  NullExclusion<4> none;
  Contour<4, 2, 5, 5> product(jet, left, right, coords, coords, expression, none, CurveType::Isocline,
                              ParallelMode::Parallel);
  auto const grid = product_grid(left, right);
  ContourBasic<4> direct(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  auto const points = sortedPoints<4>(product.polylines());
  ASSERT_GT(points.size(), 30u);
  EXPECT_EQ(points, sortedPoints<4>(direct.polylines()));
  // One thread gives the same points as several.
  auto const contour = [&](int threads) {
    ParallelLoop::ThreadCount const count(threads);
    return Contour<4, 2, 5, 5>(jet, left, right, coords, coords, expression, none, CurveType::Isocline,
                               ParallelMode::Parallel)
        .polylines();
  };
  EXPECT_EQ(sortedPoints<4>(contour(1)), points);
  EXPECT_EQ(sortedPoints<4>(contour(4)), points);
  for (auto const& p : points) {
    EXPECT_NEAR(p[2] - p[0], s0, 1e-9);
    EXPECT_NEAR(p[3] - p[1], s1, 1e-9);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 1.0, 0.2 * 0.2 / 2);
  }
}

// State x speed: the unit circle with speed s = x + ds (off the grid's nodes).
constexpr double ds = 0.0123;
class Extension : public Expression<5, 4, 2> {
public:
  void evaluate(DVec<2>& e, DVec<5> const& a, DVec<4> const& b) const override {
    e[0] = circle(a[0], a[1]);
    e[1] = b[0] - a[0] - ds;
  }
};
class ExtensionReversed : public Expression<4, 5, 2> {
public:
  void evaluate(DVec<2>& e, DVec<4> const& a, DVec<5> const& b) const override {
    e[0] = circle(a[0], a[1]);
    e[1] = b[0] - a[0] - ds;
  }
};
class ExtensionJet : public Jet<3, 2> {
public:
  ExtensionJet() : Jet<3, 2>(1) {}
  void evaluate(DVec<2>& e, Jacobian& d, Hessians&, DVec<3> const& x, unsigned order) const override {
    e[0] = circle(x[0], x[1]);
    e[1] = x[2] - x[0] - ds;
    if (order >= 1) {
      d = Jacobian();
      d(0, 0) = 2 * x[0];
      d(0, 1) = 2 * x[1];
      d(1, 2) = 1;
      d(1, 0) = -1;
    }
  }
};

TEST(ProductContour, EitherFactorMayCarryFiveValues) {
  auto const states = box<2>(-1.2, 1.2, 31);
  auto const speeds = box<1>(-1.5, 1.5, 17);
  Coordinates<2, 5> states5;
  Coordinates<2, 4> states4;
  Coordinates<1, 4> speeds4;
  Coordinates<1, 5> speeds5;
  Extension e54;
  ExtensionReversed e45;
  ExtensionJet jet;
  NullExclusion<3> none;
  Contour<3, 1, 5, 4> a(jet, states, speeds, states5, speeds4, e54, none, CurveType::Isocline, ParallelMode::Parallel);
  Contour<3, 1, 4, 5> b(jet, states, speeds, states4, speeds5, e45, none, CurveType::Isocline, ParallelMode::Parallel);
  ContourBasic<3> direct(jet, product_grid(states, speeds), none, CurveType::Isocline, ParallelMode::Parallel);
  auto const points = sortedPoints<3>(a.polylines());
  ASSERT_GT(points.size(), 40u);
  EXPECT_EQ(points, sortedPoints<3>(b.polylines()));
  EXPECT_EQ(points, sortedPoints<3>(direct.polylines()));
  ASSERT_EQ(a.polylines().size(), 1u);  // one closed curve
  EXPECT_EQ(a.polylines().front().front().coords_, a.polylines().front().back().coords_);
  for (auto const& p : points) EXPECT_NEAR(p[2], p[0] + ds, 1e-9);
}

// Positive everywhere: no cube may pass, unless an unfilled node is read as
// a zero.
class Positive3 : public Expression<5, 4, 2> {
public:
  void evaluate(DVec<2>& e, DVec<5> const& a, DVec<4> const& b) const override {
    e[0] = 2 + a[0] * b[0];
    e[1] = 3 + a[1];
  }
};
class Positive4 : public Expression<5, 5, 3> {
public:
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    e[0] = 2 + a[0] * b[1];
    e[1] = 3 + a[1] * b[0];
    e[2] = 4 + b[1];
  }
};

TEST(ProductScan, TriangularFactorsAreFilledWhereverTheScanReads) {
  struct Case {
    char const* what;
    Shape left, right;
  } const cases[] = {{"left triangle", Shape::Triangular, Shape::Rectangular},
                     {"right triangle", Shape::Rectangular, Shape::Triangular},
                     {"both triangles", Shape::Triangular, Shape::Triangular},
                     {"left tetragonal", Shape::Tetragonal, Shape::Rectangular},
                     // Over the storage of the filled maps before it.
                     {"left triangle again", Shape::Triangular, Shape::Rectangular}};
  Coordinates<2, 5> c25;
  Coordinates<1, 4> c14;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    auto const left = box<2>(0.0, 1.0, 9, c.left), right = box<2>(0.0, 1.0, 8, c.right);
    auto const product = product_grid(left, right);
    Positive4 positive;
    NullExclusion<4> none4;
    SignChanges<4, 2, 5, 5> scan(product, left, right, c25, c25, positive, none4);
    scan.make();
    EXPECT_TRUE(scan.cubes_.empty());
    // A node above the right factor's anti-diagonal is filled unless the
    // right grid itself is triangular.
    double const v = scan.gridMap().value(VecMat::makeVector(0ul, 0ul, 6ul, 6ul))[2];
    EXPECT_EQ(v == 0.0, c.right == Shape::Triangular);
    // So is a node above the left factor's anti-diagonal.
    double const w = scan.gridMap().value(VecMat::makeVector(8ul, 8ul, 0ul, 0ul))[2];
    EXPECT_EQ(w == 0.0, c.left == Shape::Triangular);

    auto const speeds = box<1>(0.0, 1.0, 6);
    auto const product3 = product_grid(left, speeds);
    Positive3 positive3;
    NullExclusion<3> none3;
    SignChanges<3, 1, 5, 4> scan3(product3, left, speeds, c25, c14, positive3, none3);
    scan3.make();
    EXPECT_TRUE(scan3.cubes_.empty());
    double const w3 = scan3.gridMap().value(VecMat::makeVector(8ul, 8ul, 0ul))[1];
    EXPECT_EQ(w3 == 0.0, c.left == Shape::Triangular);
  }
}

// Asks nothing to be excluded, but checks that it is asked with local cube
// indices.
class LocalIndexCheck : public Exclusion<4> {
public:
  explicit LocalIndexCheck(UVec n) : n_(n) {}
  bool exclude(UVec const& cube) const override {
    for (std::size_t k = 0; k < 4; ++k)
      if (cube[k] + 1 >= n_[k]) outside = true;
    ++asked;
    return false;
  }
  UVec n_;
  mutable std::atomic<bool> outside{false};
  mutable std::atomic<long> asked{0};
};

TEST(ProductScan, SubgridsAskLocalIndicesAndRecordGlobalOnes) {
  auto const left = box<2>(-1.3, 1.3, 14, Shape::Rectangular, 20);
  auto const right = box<2>(-1.5, 1.5, 15, Shape::Rectangular, 7);
  auto const product = product_grid(left, right);
  Coordinates<2, 5> coords;
  PairExpression expression;
  LocalIndexCheck check(product.n_points());
  SignChanges<4, 2, 5, 5> scan(product, left, right, coords, coords, expression, check);
  scan.make();
  EXPECT_EQ(check.asked, 13L * 13 * 14 * 14);
  EXPECT_FALSE(check.outside);
  ASSERT_FALSE(scan.cubes_.empty());
  for (auto const& c : scan.cubes_) {
    EXPECT_GE(c[0], 20u);
    EXPECT_GE(c[1], 20u);
    EXPECT_GE(c[2], 7u);
    EXPECT_GE(c[3], 7u);
  }
  // The contour of the subgrids joins into polylines in global indices.
  PairJet jet;
  NullExclusion<4> none;
  Contour<4, 2, 5, 5> contour(jet, left, right, coords, coords, expression, none, CurveType::Isocline,
                              ParallelMode::Parallel);
  EXPECT_FALSE(contour.polylines().empty());
  for (auto const& l : contour.polylines())
    for (auto const& p : l) EXPECT_NEAR(std::hypot(p.coords_[0], p.coords_[1]), 1.0, 0.1);
}

// The pair equations of a curve on the diagonal: b = a on the unit circle.
class Diagonal : public Expression<5, 5, 3> {
public:
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    e[0] = circle(a[0], a[1]);
    e[1] = b[0] - a[0] - ds;
    e[2] = b[1] - a[1];
  }
};

TEST(ProductScan, DiagonalCubesAreExcluded) {
  auto const g = box<2>(-1.3, 1.3, 12);
  auto const product = product_grid(g, g);
  Coordinates<2, 5> coords;
  Diagonal diagonal;
  NullExclusion<4> none;
  SignChanges<4, 2, 5, 5> all(product, g, g, coords, coords, diagonal, none);
  all.make();
  EXPECT_FALSE(all.cubes_.empty());
  Nearby4CubesExclusion near(g, g, 2.0);
  SignChanges<4, 2, 5, 5> some(product, g, g, coords, coords, diagonal, near);
  some.make();
  EXPECT_TRUE(some.cubes_.empty());
}

// Two of three components change sign: not recorded.
class TwoOfThree : public Expression<5, 5, 3> {
public:
  explicit TwoOfThree(bool third) : third_(third) {}
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    e[0] = a[0] - 0.05;
    e[1] = b[1] - 0.05;
    e[2] = third_ ? a[1] + b[0] - 0.1 : 1.0;
  }
  bool third_;
};

TEST(ProductScan, EveryComponentMustChangeSign) {
  auto const g = box<2>(-1.0, 1.0, 6);
  auto const product = product_grid(g, g);
  Coordinates<2, 5> coords;
  NullExclusion<4> none;
  TwoOfThree two(false), three(true);
  SignChanges<4, 2, 5, 5> a(product, g, g, coords, coords, two, none);
  a.make();
  EXPECT_TRUE(a.cubes_.empty());
  SignChanges<4, 2, 5, 5> b(product, g, g, coords, coords, three, none);
  b.make();
  EXPECT_FALSE(b.cubes_.empty());
  for (auto const& c : b.cubes_)
    for (std::size_t m = 0; m < 3; ++m) EXPECT_TRUE(b.cube_has_sign_change(c[0], c[1], c[2], c[3], m));
}

}  // namespace

namespace {

class Everything : public Exclusion<3> {
public:
  bool exclude(UVec const&) const override { return true; }
};

// An exception thrown inside the parallel fills reaches the caller
// unchanged, whichever map throws.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};
class ThrowingSpeeds : public Mapping<1, 4> {
public:
  void evaluate(DVec<4>& y, DVec<1> const& x) const override {
    if (x[0] > 1.0) throw Refused("speed out of range");
    y = DVec<4>(x[0]);
  }
};
class ThrowingExpression : public Expression<5, 4, 2> {
public:
  void evaluate(DVec<2>& e, DVec<5> const& a, DVec<4> const&) const override {
    if (a[0] > 0.9 && a[1] > 0.9) throw Refused("state out of range");
    e = DVec<2>(1.0);
  }
};

// The extension residual of a law with a cubic flux over a state plane
// times the parameter of a base segment: the two factors' node vectors
// (G, F) and (G, F, lambda) as the extension's mappings give them.
DVec<2> cubicFlux(DVec<2> const& V) { return VecMat::makeVector(V[0] * V[0] * V[0] / 3 - V[1], V[1] * V[1] + V[0]); }
class CubicStates : public Mapping<2, 4> {
public:
  void evaluate(DVec<4>& y, DVec<2> const& V) const override {
    DVec<2> const F = cubicFlux(V);
    y = VecMat::makeVector(V[0], V[1], F[0], F[1]);
  }
};
class CubicBase : public Mapping<1, 5> {
public:
  void evaluate(DVec<5>& y, DVec<1> const& s) const override {
    DVec<2> const U = VecMat::makeVector(-0.8 + 1.4 * s[0], 0.3 - 0.5 * s[0]);
    DVec<2> const F = cubicFlux(U);
    y = VecMat::makeVector(U[0], U[1], F[0], F[1], 0.5 + U[0] * U[0]);
  }
};
// The same residual without bounds: the scan evaluates every node.
class UnboundedReversed : public Expression<4, 5, 2> {
public:
  void evaluate(DVec<2>& e, DVec<4> const& b, DVec<5> const& a) const override { bounded_.evaluate(e, b, a); }

private:
  ExtensionExpressionReversed bounded_;
};

// Interval arithmetic: the bounds of the residual over boxes of node
// vectors hold every value evaluated at vectors inside them.
TEST(ProductScan, ExtensionBoundsHoldTheValuesInsideTheirBoxes) {
  ExtensionExpression const expression;
  unsigned seed = 12345;
  auto uniform = [&seed](double lo, double hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + (hi - lo) * double((seed >> 8) & 0xffff) / 65535.0;
  };
  for (int trial = 0; trial < 200; ++trial) {
    DVec<5> aLo, aHi;
    DVec<4> bLo, bHi;
    for (std::size_t d = 0; d < 5; ++d) aLo[d] = uniform(-2, 2), aHi[d] = aLo[d] + uniform(0, 0.5);
    for (std::size_t d = 0; d < 4; ++d) bLo[d] = uniform(-2, 2), bHi[d] = bLo[d] + uniform(0, 0.5);
    DVec<2> lo, hi;
    ASSERT_TRUE(expression.bound(lo, hi, aLo, aHi, bLo, bHi));
    for (int k = 0; k < 50; ++k) {
      DVec<5> a;
      DVec<4> b;
      // Corners (k < 32 picks ends) and interior points.
      for (std::size_t d = 0; d < 5; ++d) a[d] = k < 32 ? ((k >> d) & 1 ? aHi[d] : aLo[d]) : uniform(aLo[d], aHi[d]);
      for (std::size_t d = 0; d < 4; ++d) b[d] = k < 32 ? ((k >> (d % 4)) & 1 ? bLo[d] : bHi[d]) : uniform(bLo[d], bHi[d]);
      DVec<2> e;
      expression.evaluate(e, a, b);
      for (std::size_t m = 0; m < 2; ++m) {
        EXPECT_LE(lo[m], e[m]);
        EXPECT_LE(e[m], hi[m]);
      }
    }
  }
}

// A scan whose expression bounds its values rules blocks out without
// evaluating them; the cubes it records are those of the scan that
// evaluates every node, in the same order, on triangular and rectangular
// state planes, with and without an exclusion of the trivial branch.
TEST(ProductScan, BoundedFillRecordsTheSameCubes) {
  CubicStates const states;
  CubicBase const base;
  ExtensionExpressionReversed const bounded;
  UnboundedReversed const unbounded;
  NullExclusion<3> const none;
  for (Shape shape : {Shape::Rectangular, Shape::Triangular}) {
    auto const plane = box<2>(-1.0, 1.0, 61, shape);
    auto const speeds = box<1>(0.0, 1.0, 37);
    auto const product = product_grid(plane, speeds);
    SignChanges<3, 1, 4, 5> a(product, plane, speeds, states, base, bounded, none);
    a.make();
    SignChanges<3, 1, 4, 5> b(product, plane, speeds, states, base, unbounded, none);
    b.make();
    ASSERT_GT(b.cubes_.size(), 20u);
    EXPECT_EQ(std::vector<UVec<3>>(a.cubes_.begin(), a.cubes_.end()),
              std::vector<UVec<3>>(b.cubes_.begin(), b.cubes_.end()));
  }
}

TEST(ProductScan, ExceptionsFromTheFillsReachTheCaller) {
  auto const states = box<2>(-1.2, 1.2, 21);
  auto const speeds = box<1>(-1.5, 1.5, 9);
  Coordinates<2, 5> s5;
  Coordinates<1, 4> v4;
  ThrowingSpeeds badSpeeds;
  Extension expression;
  ThrowingExpression badExpression;
  ExtensionJet jet;
  NullExclusion<3> none;
  ParallelLoop::ThreadCount const four(4);
  auto message = [&](Mapping<1, 4> const& speedMap, Expression<5, 4, 2> const& e) -> std::string {
    try {
      Contour<3, 1, 5, 4> c(jet, states, speeds, s5, speedMap, e, none, CurveType::Isocline, ParallelMode::Parallel);
    } catch (Refused const& r) {
      return r.what();
    }
    return "no exception";
  };
  EXPECT_EQ(message(badSpeeds, expression), "speed out of range");
  EXPECT_EQ(message(v4, badExpression), "state out of range");
}

TEST(ProductScan, StateSpeedScanAsksTheExclusion) {
  auto const states = box<2>(-1.2, 1.2, 21);
  auto const speeds = box<1>(-1.5, 1.5, 9);
  Coordinates<2, 5> s5;
  Coordinates<1, 4> v4;
  Extension expression;
  ExtensionJet jet;
  Everything all;
  Contour<3, 1, 5, 4> contour(jet, states, speeds, s5, v4, expression, all, CurveType::Isocline,
                              ParallelMode::Parallel);
  EXPECT_TRUE(contour.polylines().empty());
}

}  // namespace
