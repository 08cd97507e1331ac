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
#include "helia/ParallelLoop.h"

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
// indices, and counts the questions about each cube.
class LocalIndexCheck : public Exclusion<4> {
public:
  explicit LocalIndexCheck(UVec n) : n_(n), times_((n[0] - 1) * (n[1] - 1) * (n[2] - 1) * (n[3] - 1)) {}
  bool exclude(UVec const& cube) const override {
    for (std::size_t k = 0; k < 4; ++k)
      if (cube[k] + 1 >= n_[k]) outside = true;
    if (!outside) ++times_[index(cube)];
    ++asked;
    return false;
  }
  std::size_t index(UVec const& cube) const {
    return ((cube[0] * (n_[1] - 1) + cube[1]) * (n_[2] - 1) + cube[2]) * (n_[3] - 1) + cube[3];
  }
  UVec n_;
  mutable std::vector<std::atomic<int>> times_;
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
  // The scan skips blocks of cubes in which a component keeps one strict
  // sign without asking about their cubes: the exclusion is asked at most
  // once about each cube, and about every cube in which all three
  // components change sign (every cube that could be recorded).
  EXPECT_LE(check.asked, 13L * 13 * 14 * 14);
  EXPECT_FALSE(check.outside);
  UVec<4> local;
  for (local[0] = 0; local[0] < 13; ++local[0])
    for (local[1] = 0; local[1] < 13; ++local[1])
      for (local[2] = 0; local[2] < 14; ++local[2])
        for (local[3] = 0; local[3] < 14; ++local[3]) {
          int const times = check.times_[check.index(local)];
          EXPECT_LE(times, 1) << local;
          bool candidate = true;
          for (std::size_t m = 0; m < 3 && candidate; ++m)
            candidate = scan.cube_has_sign_change(local[0], local[1], local[2], local[3], m);
          if (candidate) {
            EXPECT_EQ(times, 1) << local;
          }
        }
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

// Pairs of states (a, b) on a closed curve of the 4-D product: a on the unit
// circle and b = a + shift; or, hugging the anti-diagonal of a triangular
// factor (where the scan's blocks are cut), the same first coordinates but
// the other state just below that diagonal, where the sum of its
// coordinates is -h/2 (the diagonal's nodes have sum 0, the next ones -h):
// a on the circle and b_0 + b_1 = -h/2 (Right), or b on the circle and
// a_0 + a_1 = -h/2 (Left), the states' first coordinates differing by t0.
enum class Hug { None, Left, Right };
class PairCurve : public Expression<5, 5, 3> {
public:
  PairCurve(double t0, double t1, Hug hug, double h) : t0_(t0), t1_(t1), hug_(hug), h_(h) {}
  void evaluate(DVec<3>& e, DVec<5> const& a, DVec<5> const& b) const override {
    DVec<5> const& onCircle = hug_ == Hug::Left ? b : a;
    DVec<5> const& other = hug_ == Hug::Left ? a : b;
    e[0] = circle(onCircle[0], onCircle[1]);
    e[1] = other[0] - onCircle[0] - t0_;
    e[2] = hug_ == Hug::None ? b[1] - a[1] - t1_ : other[0] + other[1] + 0.5 * h_;
  }
  double t0_, t1_;
  Hug hug_;
  double h_;
};

// The 4-D scan goes by blocks of cubes and skips a block in which a
// component keeps one strict sign at every node. The cubes it records are
// those of the cube-by-cube test of every cube below the anti-diagonals of
// triangular factors that the exclusion leaves (cube_has_sign_change for
// each component, the cubes in row-major order), in the same order. Grid
// sizes that are no multiple of the block leave partial blocks at the ends;
// a zero shift on equal grids puts zeros of two components on nodes (sign
// 0, which keeps no strict sign); the curves along the anti-diagonals change
// the sign of a component only between the diagonal's nodes and the next
// ones. Every recorded cube meets the curve: its square of the state on the
// circle lies within half its diagonal of the unit circle.
TEST(ProductScan, BlockSkippingRecordsTheCubesOfThePlainScan) {
  struct Case {
    Shape left, right;
    unsigned long nLeft, nRight;
    double t0, t1;
    bool exclude;
    Hug hug;
  } const cases[] = {{Shape::Rectangular, Shape::Rectangular, 23, 26, 0.3, -0.2, false, Hug::None},
                     {Shape::Triangular, Shape::Rectangular, 26, 23, 0.3, -0.2, false, Hug::None},
                     {Shape::Rectangular, Shape::Triangular, 23, 26, -0.3, -0.2, false, Hug::None},
                     {Shape::Triangular, Shape::Triangular, 25, 25, 0.0, 0.0, false, Hug::None},
                     {Shape::Rectangular, Shape::Rectangular, 22, 22, 0.25, 0.0, true, Hug::None},
                     {Shape::Rectangular, Shape::Triangular, 23, 26, 0.1, 0.0, false, Hug::Right},
                     {Shape::Triangular, Shape::Triangular, 26, 23, 0.1, 0.0, false, Hug::Left}};
  Coordinates<2, 5> coords;
  for (auto const& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.left) << ' ' << int(c.right) << ' ' << c.nLeft << ' ' << c.nRight
                                    << ' ' << c.t0 << ' ' << c.exclude << ' ' << int(c.hug));
    auto const left = box<2>(-1.3, 1.3, c.nLeft, c.left), right = box<2>(-1.3, 1.3, c.nRight, c.right);
    auto const product = product_grid(left, right);
    double const hLeft = 2.6 / double(c.nLeft - 1), hRight = 2.6 / double(c.nRight - 1);
    PairCurve const expression(c.t0, c.t1, c.hug, c.hug == Hug::Left ? hLeft : hRight);
    NullExclusion<4> const none;
    Nearby4CubesExclusion const near(left, right, 2.0);
    Exclusion<4> const& exclusion = c.exclude ? static_cast<Exclusion<4> const&>(near) : none;
    SignChanges<4, 2, 5, 5> scan(product, left, right, coords, coords, expression, exclusion);
    scan.make();
    std::vector<UVec<4>> plain;
    UVec<4> cube;
    for (cube[0] = 0; cube[0] + 1 < c.nLeft; ++cube[0])
      for (cube[1] = 0; cube[1] + 1 < c.nLeft; ++cube[1]) {
        // The upper corner (cube[0] + 1, cube[1] + 1) on or below the anti-diagonal.
        if (c.left == Shape::Triangular && cube[0] + cube[1] + 3 > c.nLeft) continue;
        for (cube[2] = 0; cube[2] + 1 < c.nRight; ++cube[2])
          for (cube[3] = 0; cube[3] + 1 < c.nRight; ++cube[3]) {
            if (c.right == Shape::Triangular && cube[2] + cube[3] + 3 > c.nRight) continue;
            if (exclusion.exclude(cube)) continue;
            bool all = true;
            for (std::size_t m = 0; m < 3 && all; ++m)
              all = scan.cube_has_sign_change(cube[0], cube[1], cube[2], cube[3], m);
            if (all) plain.push_back(cube);
          }
      }
    ASSERT_GT(plain.size(), 30u);
    EXPECT_EQ(std::vector<UVec<4>>(scan.cubes_.begin(), scan.cubes_.end()), plain);
    std::size_t const first = c.hug == Hug::Left ? 2 : 0;
    double const h = c.hug == Hug::Left ? hRight : hLeft;
    // A recorded cube's square in the plane of the circle meets the circle
    // (a sign change of its component is a zero inside the square), so the
    // square's centre lies within half its diagonal, h sqrt(1/2), of it.
    for (auto const& q : scan.cubes_) {
      double const x = -1.3 + (double(q[first]) + 0.5) * h, y = -1.3 + (double(q[first + 1]) + 0.5) * h;
      EXPECT_LE(std::fabs(std::hypot(x, y) - 1.0), h * std::sqrt(0.5)) << q;
    }
  }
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
// state planes, with and without an exclusion of the trivial branch, and
// those of the plain cube-by-cube test of every cube below the plane's
// anti-diagonal, in row-major order.
TEST(ProductScan, BoundedFillRecordsTheSameCubes) {
  CubicStates const states;
  CubicBase const base;
  ExtensionExpressionReversed const bounded;
  UnboundedReversed const unbounded;
  NullExclusion<3> const none;
  // A parameter axis of more than 64 blocks of cubes as well.
  struct Case {
    Shape shape;
    unsigned long nPlane, nSpeeds;
  } const cases[] = {{Shape::Rectangular, 61, 37}, {Shape::Triangular, 61, 37}, {Shape::Triangular, 21, 301}};
  for (auto const& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.shape) << ' ' << c.nPlane << ' ' << c.nSpeeds);
    auto const plane = box<2>(-1.0, 1.0, c.nPlane, c.shape);
    auto const speeds = box<1>(0.0, 1.0, c.nSpeeds);
    auto const product = product_grid(plane, speeds);
    SignChanges<3, 1, 4, 5> a(product, plane, speeds, states, base, bounded, none);
    a.make();
    SignChanges<3, 1, 4, 5> b(product, plane, speeds, states, base, unbounded, none);
    b.make();
    ASSERT_GT(b.cubes_.size(), 20u);
    EXPECT_EQ(std::vector<UVec<3>>(a.cubes_.begin(), a.cubes_.end()),
              std::vector<UVec<3>>(b.cubes_.begin(), b.cubes_.end()));
    std::vector<UVec<3>> plain;
    UVec<3> cube;
    for (cube[0] = 0; cube[0] + 1 < c.nPlane; ++cube[0])
      for (cube[1] = 0; cube[1] + 1 < c.nPlane; ++cube[1]) {
        // The upper corner (cube[0] + 1, cube[1] + 1) on or below the anti-diagonal.
        if (c.shape == Shape::Triangular && cube[0] + cube[1] + 3 > c.nPlane) continue;
        for (cube[2] = 0; cube[2] + 1 < c.nSpeeds; ++cube[2]) {
          VecMat::FixedVector<double, 2> const* corners[8];
          gather_corners<3>(b.gridMap(), cube, corners);
          if (all_components_change_sign<2, 8>(corners)) plain.push_back(cube);
        }
      }
    EXPECT_EQ(std::vector<UVec<3>>(a.cubes_.begin(), a.cubes_.end()), plain);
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
