// Level sets with known answers: every point close to the exact curve, one
// polyline per component, closed branches closed; the same points with one
// thread and several; exceptions from the jet reach the caller unchanged.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <stdexcept>
#include <vector>

#include "ContourTestSupport.h"
#include "TestJets.h"
#include "riemann/contour/Consolidate.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/ContourNodes.h"
#include "riemann/contour/PointExclusion.h"
#include "helia/ParallelLoop.h"

namespace {

template <std::size_t N>
using DVec = VecMat::FixedVector<double, N>;

struct ConicCase {
  char const* name;
  double a, b;  // semi-axes
  double cx, cy;
  unsigned long n;
};

class Conics : public ::testing::TestWithParam<ConicCase> {};

TEST_P(Conics, ClosedCurveWithinToleranceAsOnePolyline) {
  ConicCase const c = GetParam();
  LambdaJet<2> jet(
      [&](DVec<1>& y, DVec<2> const& x) {
        double const u = (x[0] - c.cx) / c.a, v = (x[1] - c.cy) / c.b;
        y[0] = u * u + v * v - 1;
      },
      nullptr);
  auto const grid = box<2>(-1.5, 1.5, c.n);
  NullExclusion<2> none;
  ContourBasic<2> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  auto const& lines = contour.polylines();
  ASSERT_EQ(lines.size(), 1u);
  auto const& line = lines.front();
  EXPECT_GT(line.size(), 4 * c.n / 3);
  EXPECT_EQ(line.front().coords_, line.back().coords_);
  EXPECT_NE(line.front().cube, line.back().cube);
  double const h = 3.0 / static_cast<double>(c.n - 1);
  for (auto const& p : line) {
    // The distance to the ellipse is at most the residual over the gradient.
    double const u = (p.coords_[0] - c.cx) / c.a, v = (p.coords_[1] - c.cy) / c.b;
    double const grad = 2 * std::hypot(u / c.a, v / c.b);
    EXPECT_LT(std::fabs(u * u + v * v - 1) / grad, h / 16) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(LevelSets, Conics,
                         ::testing::Values(ConicCase{"circle", 0.91, 0.91, 0.0, 0.0, 61},
                                           ConicCase{"offcircle", 0.7, 0.7, 0.213, -0.117, 101},
                                           ConicCase{"ellipse", 1.2, 0.45, 0.05, 0.1, 81},
                                           ConicCase{"ellipse_coarse", 1.1, 0.6, 0.0, 0.0, 23}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(ContourBasic, TwoCirclesGiveTwoClosedPolylines) {
  LambdaJet<2> jet(
      [](DVec<1>& y, DVec<2> const& x) {
        double const a = std::hypot(x[0] + 0.7, x[1]) - 0.5, b = std::hypot(x[0] - 0.7, x[1]) - 0.5;
        y[0] = a * b;
      },
      nullptr);
  auto const grid = box<2>(-1.5, 1.5, 90);
  NullExclusion<2> none;
  ContourBasic<2> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  ASSERT_EQ(contour.polylines().size(), 2u);
  for (auto const& l : contour.polylines()) EXPECT_EQ(l.front().coords_, l.back().coords_);
}

TEST(ContourBasic, SameCurveWithOneThreadAndSeveral) {
  LambdaJet<2> jet(
      [](DVec<1>& y, DVec<2> const& x) { y[0] = std::sin(3 * x[0]) * std::cos(2 * x[1]) - 0.2; }, nullptr);
  auto const grid = box<2>(-2.0, 2.0, 120);
  NullExclusion<2> none;
  auto const contour = [&](int threads) {
    ParallelLoop::ThreadCount const count(threads);
    return ContourBasic<2>(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel).polylines();
  };
  auto const serial = contour(1);
  auto const parallel = contour(4);
  auto const a = sortedPoints<2>(serial);
  EXPECT_GT(a.size(), 100u);
  EXPECT_EQ(a, sortedPoints<2>(parallel));
}

// The nodes of polylines are recycled through the thread's reserve (the
// joins and the clear of a finished contour fill it, the next contour takes
// from it): a contour made from nodes that held the points of another curve
// is the same as the first one, every member of every point, in order.
TEST(ContourBasic, RecycledNodesGiveTheSamePolylines) {
  LambdaJet<2> wave(
      [](DVec<1>& y, DVec<2> const& x) { y[0] = std::sin(4 * x[0]) * std::cos(3 * x[1]) - 0.3 * x[1]; }, nullptr);
  LambdaJet<2> circle([](DVec<1>& y, DVec<2> const& x) { y[0] = std::hypot(x[0] - 0.2, x[1]) - 0.8; }, nullptr);
  auto const grid = box<2>(-1.5, 1.5, 90);
  NullExclusion<2> none;
  ParallelLoop::ThreadCount const one(1);
  auto const first = ContourBasic<2>(wave, grid, none, CurveType::Isocline, ParallelMode::Parallel).polylines();
  ASSERT_GT(first.size(), 1u);
  auto other = ContourBasic<2>(circle, grid, none, CurveType::Isocline, ParallelMode::Parallel).polylines();
  ASSERT_EQ(other.size(), 1u);
  ContourNodes<2>::local().clear(other);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(ContourBasic<2>(wave, grid, none, CurveType::Isocline, ParallelMode::Parallel).polylines(), first);
}

// The cells of a large contour are solved by a team, each run of cells into
// its own list: the polylines are the same as on one thread, point for
// point and in the same order. The values computed with the cells are
// found again, after the joining, at every point of the contour: the
// function's value there, bit for bit; a point the contour does not have
// gets the function's value as well.
TEST(ContourBasic, CellsOnATeamGiveTheSamePolylinesAndPointValues) {
  LambdaJet<2> jet(
      [](DVec<1>& y, DVec<2> const& x) { y[0] = std::sin(9 * x[0]) * std::cos(7 * x[1]) - 0.1 * x[0]; }, nullptr);
  auto const grid = box<2>(-2.0, 2.0, 500);
  auto const f = [](DVec<2> const& x) { return VecMat::makeVector(x[0] * x[1] + 1.0, std::exp(x[0]) - x[1]); };
  ParallelLoop::IgnoreLoad const idle;  // teams even on a loaded machine
  struct Result {
    ContourBasic<2>::Polylines lines;
    std::vector<DVec<2>> values;
  };
  auto const contour = [&](int threads) {
    ParallelLoop::ThreadCount const count(threads);
    ContourBasic<2>::PointValues values(f, 50.0);
    NullExclusion<2> none;
    ContourBasic<2> c(jet, std::make_unique<SignChangesJet<2>>(jet, grid, none), CurveType::Isocline,
                      ParallelMode::Parallel, ContourBasic<2>::Cells::Concurrent, &values);
    Result r{c.polylines(), {}};
    for (auto const& line : r.lines)
      for (auto const& p : line) r.values.push_back(values(p.coords_));
    r.values.push_back(values(VecMat::makeVector(0.123, 0.456)));
    return r;
  };
  Result const serial = contour(1);
  Result const team = contour(4);
  std::size_t points = 0;
  for (auto const& line : serial.lines) points += line.size();
  // Enough cells for a team (some microsecond each, a millisecond at least).
  ASSERT_GT(points, 3000u);
  EXPECT_TRUE(serial.lines == team.lines);
  ASSERT_EQ(serial.values.size(), points + 1);
  ASSERT_EQ(team.values.size(), points + 1);
  std::size_t k = 0;
  for (auto const& line : serial.lines)
    for (auto const& p : line) {
      DVec<2> const expected = f(p.coords_);
      ASSERT_EQ(serial.values[k][0], expected[0]) << p.coords_;
      ASSERT_EQ(serial.values[k][1], expected[1]) << p.coords_;
      ASSERT_EQ(team.values[k][0], expected[0]) << p.coords_;
      ASSERT_EQ(team.values[k][1], expected[1]) << p.coords_;
      ++k;
    }
  EXPECT_EQ(team.values.back()[0], f(VecMat::makeVector(0.123, 0.456))[0]);
  EXPECT_EQ(team.values.back()[1], f(VecMat::makeVector(0.123, 0.456))[1]);
}

// The joining across cubes checks again only the pieces that a join may
// have made joinable; it must give the very polylines (same points, same
// order, same direction, same order of polylines) as the literal rule that
// rescans the whole list after every join. Level sets with many pieces:
// hundreds of small closed curves, long curves that end on the boundary,
// and curves through saddles where several pieces meet in one cell.
TEST(ContourBasic, JoiningAcrossCubesEqualsTheRescanningRule) {
  struct Case {
    char const* name;
    std::function<double(double, double)> f;
    unsigned long n;
  } const cases[] = {
      {"many closed curves", [](double x, double y) { return std::sin(9 * x) * std::sin(8 * y) - 0.3; }, 240},
      {"open curves", [](double x, double y) { return std::sin(7 * x + 3 * y * y) - 0.1 * y; }, 200},
      {"saddles", [](double x, double y) { return std::sin(6 * x) * std::sin(6 * y); }, 121},
      {"coarse", [](double x, double y) { return std::cos(11 * x * y) - 0.05; }, 33},
  };
  using Cube = ContourBasic<2>::Cube;
  for (Case const& c : cases) {
    LambdaJet<2> jet([&](DVec<1>& y, DVec<2> const& x) { y[0] = c.f(x[0], x[1]); }, nullptr);
    auto const grid = box<2>(-1.5, 1.5, c.n);
    std::list<Cube> cubes;
    for (unsigned long i = 0; i + 1 < c.n; ++i)
      for (unsigned long j = 0; j + 1 < c.n; ++j) cubes.push_back(VecMat::makeVector(i, j));
    ContourBasic<2>::Polylines pieces;
    ContourBasic<2>::cellPieces(jet, grid, cubes, pieces);
    auto joined = [&](bool rescans, ContourBasic<2>::Polylines lines) {
      Consolidate<2> consolidate;
      consolidate.bind(lines);
      if (rescans)
        consolidate.consolidate_in_domain_by_rescans(grid);
      else
        consolidate.consolidate_in_domain(grid);
      return lines;
    };
    auto const reference = joined(true, pieces);
    EXPECT_GT(pieces.size(), 2 * reference.size()) << c.name;
    EXPECT_EQ(joined(false, pieces), reference) << c.name;
    // The pieces in the opposite order and each reversed: other ends meet
    // first, so that the joins take every shape (front to front, back to
    // back, the longer polyline first or second).
    ContourBasic<2>::Polylines turned(pieces.rbegin(), pieces.rend());
    for (auto& piece : turned) piece.reverse();
    EXPECT_EQ(joined(false, turned), joined(true, turned)) << c.name << ", pieces turned";
  }
}

// The cube index of the joining pass against a plain map: entries by cube
// over several contours (a reset forgets every entry), on grids small
// (entries by place) and large (hashed), with more cubes than the reset
// was told of (the table grows), and cubes that collide in the table.
TEST(ContourBasic, CubeIndexActsAsAMapOverContours) {
  using Index = Consolidate<2>::Index;
  Consolidate<2>::Polylines lines(40);
  std::vector<Consolidate<2>::Position> positions;
  for (auto p = lines.begin(); p != lines.end(); ++p) positions.push_back(p);
  Index index;
  unsigned state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  struct Case {
    std::size_t size, hint, writes, stride;
  } const cases[] = {{1000, 500, 300, 1},
                     {4000000, 8, 3000, 4096},
                     {50, 1, 200, 1},
                     {1 << 22, 64, 64, 1 << 16},
                     {1 << 20, 64, 64, 1 << 14}};
  for (Case const& c : cases) {
    index.reset(c.size, c.hint, lines.end());
    std::map<std::size_t, std::tuple<std::size_t, std::uint32_t, std::uint32_t>> reference;
    for (std::size_t w = 0; w < c.writes; ++w) {
      std::size_t const s = (next() % (c.size / c.stride)) * c.stride;
      auto& r = reference.try_emplace(s, positions.size(), 0, Index::none).first->second;
      if (next() % 3 == 0) {
        auto const e = next() % 1000;
        index.setFirstEnd(s, e);
        std::get<2>(r) = e;
      } else {
        auto const p = next() % positions.size();
        auto const number = next() % 1000;
        index.set(s, positions[p], number);
        std::get<0>(r) = p;
        std::get<1>(r) = number;
      }
    }
    EXPECT_EQ(index.size(), c.size);
    for (std::size_t s = 0; s < c.size; s += c.stride) {
      auto const r = reference.find(s);
      if (r == reference.end()) {
        ASSERT_EQ(index[s], lines.end()) << s;
        ASSERT_EQ(index.firstEnd(s), Index::none) << s;
        continue;
      }
      auto const [p, number, first] = r->second;
      ASSERT_EQ(index[s], p < positions.size() ? positions[p] : lines.end()) << s;
      if (p < positions.size()) {
        ASSERT_EQ(index.number(s), number) << s;
      }
      ASSERT_EQ(index.firstEnd(s), first) << s;
    }
  }
  index.release();
}

// Contour assembly in every dimension: the unit sphere cut by the planes
// x_k = c_k (k >= 2) is a circle in the first two coordinates, of radius
// r = sqrt(1 - sum c_k^2). The cells are scanned, solved and joined into
// polylines whose points lie on the planes up to rounding (the planes are
// affine, so the affine solve in a simplex is exact for them) and near the
// circle: the affine interpolant of |x|^2 - 1 on a simplex differs from it
// by O(h^2) in the grid step h, so the distance is held to a fraction of
// h^2 pinned per grid (h^2 / 2, and h^2 / 4 on the three-dimensional grid).
// The grids put no node on the circle (a node where the function is zero
// would split the curve there); the dimensions differ in their grid (finer
// where the cells are cheaper) and in how many polylines the joining
// leaves (the four-dimensional circle is not pinned to one).
template <std::size_t N, unsigned long Points, std::size_t Polylines, unsigned ToleranceDivisor>
struct CircleCase {
  static constexpr std::size_t n = N;
  static constexpr unsigned long points = Points;
  static constexpr std::size_t polylines = Polylines;  // 0: not pinned
  static constexpr double toleranceDivisor = ToleranceDivisor;  // of h^2
};

template <class Case>
class CircleInEveryDimension : public ::testing::Test {};

using CircleCases =
    ::testing::Types<CircleCase<2, 50, 1, 2>, CircleCase<3, 25, 1, 4>, CircleCase<4, 13, 0, 2>>;
TYPED_TEST_SUITE(CircleInEveryDimension, CircleCases);

TYPED_TEST(CircleInEveryDimension, PointsOnTheCircleAndItsPlanes) {
  constexpr std::size_t N = TypeParam::n;
  constexpr std::size_t M = N - 1;
  // The planes' offsets: 0.33 for N = 3 (a sphere and a plane), 0.23 and
  // -0.11 for N = 4.
  DVec<N> c(0.0);
  if constexpr (N == 3) c[2] = 0.33;
  if constexpr (N == 4) {
    c[2] = 0.23;
    c[3] = -0.11;
  }
  double r2 = 1;
  for (std::size_t k = 2; k < N; ++k) r2 -= c[k] * c[k];
  double const r = std::sqrt(r2);
  LambdaJet<N, M> jet(
      [&](DVec<M>& y, DVec<N> const& x) {
        y[0] = -1;
        for (std::size_t i = 0; i < N; ++i) y[0] += x[i] * x[i];
        for (std::size_t k = 2; k < N; ++k) y[k - 1] = x[k] - c[k];
      },
      [](typename Jet<N, M>::Jacobian& d, DVec<N> const& x) {
        d = typename Jet<N, M>::Jacobian();
        for (std::size_t i = 0; i < N; ++i) d(0, i) = 2 * x[i];
        for (std::size_t k = 2; k < N; ++k) d(k - 1, k) = 1;
      });
  auto const grid = box<N>(-1.2, 1.2, TypeParam::points);
  double const h = 2.4 / static_cast<double>(TypeParam::points - 1);
  NullExclusion<N> none;
  ContourBasic<N> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  auto const& lines = contour.polylines();
  ASSERT_FALSE(lines.empty());
  if (TypeParam::polylines != 0) {
    ASSERT_EQ(lines.size(), TypeParam::polylines);
    EXPECT_EQ(lines.front().front().coords_, lines.front().back().coords_);
  }
  std::size_t count = 0;
  for (auto const& line : lines)
    for (auto const& p : line) {
      ++count;
      for (std::size_t k = 2; k < N; ++k) EXPECT_NEAR(p.coords_[k], c[k], 1e-9) << p;
      EXPECT_NEAR(std::hypot(p.coords_[0], p.coords_[1]), r, h * h / TypeParam::toleranceDivisor) << p;
    }
  EXPECT_GT(count, 20u);
}

TEST(ContourBasic, ExceptionFromTheJetReachesTheCallerUnchanged) {
  struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  LambdaJet<2> jet(
      [](DVec<1>& y, DVec<2> const& x) {
        if (x[0] > 0.5 && x[1] > 0.5) throw Failure("bad state");
        y[0] = x[0] - x[1];
      },
      nullptr);
  auto const grid = box<2>(0.0, 1.0, 64);
  NullExclusion<2> none;
  ParallelLoop::ThreadCount const four(4);
  try {
    ContourBasic<2> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
    ADD_FAILURE() << "no exception";
  } catch (Failure const& e) {
    EXPECT_STREQ(e.what(), "bad state");
  }
}

TEST(ContourBasic, NullScanAndOutsideGridGiveEmptyContours) {
  int calls = 0;
  LambdaJet<2> jet(
      [&](DVec<1>& y, DVec<2> const& x) {
#pragma omp atomic
        ++calls;
        y[0] = x[0];
      },
      nullptr);
  ContourBasic<2> none(jet, std::unique_ptr<SignChangesBasic<2>>(), CurveType::Isocline, ParallelMode::Serial);
  EXPECT_TRUE(none.polylines().empty());
  auto grid = box<2>(-1.0, 1.0, 10);
  grid.shape_ = Shape::Outside;
  NullExclusion<2> excl;
  ContourBasic<2> outside(jet, grid, excl, CurveType::Isocline, ParallelMode::Serial);
  EXPECT_TRUE(outside.polylines().empty());
  EXPECT_EQ(calls, 0);
}

TEST(ContourBasic, SubgridPointsCarryGlobalCubesAndJoin) {
  // A part of a larger grid: local cube indices from the scan, global ones
  // in the points, and the circle still closes.
  LambdaJet<2> jet([](DVec<1>& y, DVec<2> const& x) { y[0] = x[0] * x[0] + x[1] * x[1] - 0.47; }, nullptr);
  Grid<2> grid(Domain<2>(DVec<2>(-1.0), DVec<2>(1.0), Shape::Rectangular), VecMat::makeVector(41ul, 33ul),
               VecMat::makeVector(120ul, 7ul));
  NullExclusion<2> none;
  ContourBasic<2> contour(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  ASSERT_EQ(contour.polylines().size(), 1u);
  auto const& line = contour.polylines().front();
  EXPECT_EQ(line.front().coords_, line.back().coords_);
  for (auto const& p : line) {
    EXPECT_GE(p.cube[0], 120u);
    EXPECT_LT(p.cube[0], 160u);
    EXPECT_GE(p.cube[1], 7u);
    EXPECT_NEAR(std::hypot(p.coords_[0], p.coords_[1]), std::sqrt(0.47), 0.01);
  }
}

// Every cube with a sign change in its only component, counted directly.
TEST(SignChanges, TriangularGridReadsOnlyFilledNodes) {
  LambdaJet<2> jet([](DVec<1>& y, DVec<2> const& x) { y[0] = x[0] + x[1] - 0.37; }, nullptr);
  Grid<2> grid(Domain<2>(DVec<2>(0.0), DVec<2>(1.0), Shape::Triangular), VecMat::FixedVector<unsigned long, 2>(11ul),
               VecMat::FixedVector<unsigned long, 2>(0ul));
  NullExclusion<2> none;
  SignChangesJet<2> scan(jet, grid, none);
  scan.make();
  // Nodes beyond the triangle are never filled and stay zero.
  EXPECT_EQ(scan.gridMap().value(VecMat::makeVector(10ul, 10ul))[0], 0.0);
  EXPECT_FALSE(scan.cubes_.empty());
  for (auto const& c : scan.cubes_) EXPECT_LE(c[0] + c[1], 11u - 3u);
}

// The search of a plane against the corner test written out: node values
// of -1, 0, +1 and NaN in a pseudo-random pattern on Rectangular and
// Triangular grids, with the 3 x 3 block around a point left out. The
// cubes listed are exactly those whose corners' signs are not all equal,
// outside the block, in row order.
TEST(SignChanges, PlaneSearchListsTheCubesOfTheCornerTest) {
  constexpr unsigned long n = 23;
  auto valueAt = [](unsigned long i, unsigned long j) {
    unsigned const h = static_cast<unsigned>(i * 7919u + j * 104729u + i * j * 31u) % 11u;
    return h < 4 ? -1.0 : h < 8 ? 1.0 : h < 10 ? 0.0 : NAN;
  };
  // The nodes of a box from 0 to n - 1 have integer coordinates.
  LambdaJet<2> jet(
      [&](DVec<1>& y, DVec<2> const& x) {
        y[0] = valueAt(static_cast<unsigned long>(std::lround(x[0])), static_cast<unsigned long>(std::lround(x[1])));
      },
      nullptr);
  DVec<2> const point = VecMat::makeVector(5.5, 9.5);
  for (Shape shape : {Shape::Rectangular, Shape::Triangular}) {
    auto const grid = box<2>(0.0, static_cast<double>(n - 1), n, shape);
    PointExclusion<2> const exclusion(grid, point);
    SignChangesJet<2> scan(jet, grid, exclusion);
    scan.make();
    std::vector<VecMat::FixedVector<unsigned long, 2>> expected;
    for (unsigned long i = 1; i < n; ++i)
      for (unsigned long j = 1; j < (shape == Shape::Triangular ? n - i : n); ++j) {
        auto const cube = VecMat::makeVector(i - 1, j - 1);
        if (exclusion.exclude(cube)) continue;
        DVec<1> const a(valueAt(i - 1, j - 1)), b(valueAt(i - 1, j)), c(valueAt(i, j - 1)), d(valueAt(i, j));
        DVec<1> const* const corners[4] = {&a, &b, &c, &d};
        if (all_components_change_sign<1, 4>(corners)) expected.push_back(cube);
      }
    std::vector<VecMat::FixedVector<unsigned long, 2>> const got(scan.cubes_.begin(), scan.cubes_.end());
    EXPECT_GT(expected.size(), 50u);
    EXPECT_TRUE(got == expected) << (shape == Shape::Triangular ? "Triangular" : "Rectangular");
  }
}

TEST(SignChanges, SignTestCases) {
  using V = DVec<1>;
  struct Case {
    double v[4];
    bool changes;
  } const cases[] = {{{0, 0, 0, 0}, false}, {{1, 0, 1, 1}, true}, {{1, 2, 3, 4}, false},
                     {{-1, -2, 3, -4}, true}, {{NAN, 0, 0, 0}, false}, {{NAN, 1, 1, 1}, true}};
  for (auto const& c : cases) {
    V a(c.v[0]), b(c.v[1]), d(c.v[2]), e(c.v[3]);
    V const* const corners[4] = {&a, &b, &d, &e};
    EXPECT_EQ((all_components_change_sign<1, 4>(corners)), c.changes) << c.v[0] << c.v[1] << c.v[2] << c.v[3];
  }
  // Both components must change sign.
  DVec<2> p, q;
  p[0] = 1;
  p[1] = 1;
  q[0] = -1;
  q[1] = 1;
  DVec<2> const* const corners[4] = {&p, &q, &p, &p};
  EXPECT_FALSE((all_components_change_sign<2, 4>(corners)));
}

}  // namespace
