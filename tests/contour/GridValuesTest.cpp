// Cached grid values of a conservation law: which groups each request
// refreshes (the update codes), that the law is evaluated only for them,
// the reaction to work-area notifications, and that contours from cached
// values equal contours from the jet.
#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TestLaw.h"
#include "TestWorkArea.h"
#include "ContourTestSupport.h"
#include "helia/ParallelLoop.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/PointExclusion.h"
#include "riemann/contour/SignChangesGridValues.h"

namespace {

using DVec2 = VecMat::FixedVector<double, 2>;
using DVec16 = VecMat::FixedVector<double, 16>;
using UVec2 = VecMat::FixedVector<unsigned long, 2>;
using Values = ConsLawGridValues<2>;

// The test law, counting its evaluations.
class CountingLaw : public TestLaw {
public:
  using TestLaw::TestLaw;
  void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                unsigned order) const override {
    ++calls;
    TestLaw::evaluate(G, DG, D2G, F, DF, D2F, U, order);
  }
  using TestLaw::evaluate;
  mutable std::atomic<long> calls{0};
};

Grid<2> square(unsigned long n, Shape shape = Shape::Rectangular) {
  return Grid<2>(Domain<2>(DVec2(-1.0), DVec2(1.0), shape), UVec2(n), UVec2(0ul));
}

// What the law gives at a node, in the node-vector layout.
DVec16 expected(TestLaw const& law, DVec2 const& u) {
  TestLaw::DVec G, F;
  TestLaw::DMat DG, DF;
  TestLaw::Hessians h1, h2;
  law.evaluate(G, DG, h1, F, DF, h2, u, 1);
  DVec16 v;
  Values::fill_zeroth_order(v, u, G, F);
  Values::fill_first_order(v, DG, DF);
  Values::fill_char_speeds(v, DG, DF);
  return v;
}

void expectGroups(Values const& values, TestLaw const& law, bool zeroth, bool first, bool speeds) {
  auto const& grid = values.grid();
  for (unsigned long i = 0; i < grid.n_points()[0]; i += 3)
    for (unsigned long j = 0; j < grid.n_points()[1]; j += 2) {
      UVec2 const node = VecMat::makeVector(i, j);
      DVec16 const want = expected(law, grid.local_coords(node));
      DVec16 const& got = values.local_value(node);
      for (std::size_t k = 0; k < 16; ++k) {
        bool const computed = k < 6 ? zeroth : k < 14 ? first : speeds;
        if (computed) {
          EXPECT_DOUBLE_EQ(got[k], want[k]) << "node " << node << " index " << k;
        } else {
          EXPECT_EQ(got[k], 0.0) << "node " << node << " index " << k;
        }
      }
    }
}

TEST(GridValues, UpdateCodesOfASequenceOfRequests) {
  using G = GridValuesGroup;
  CountingLaw law(0.0, 0.0);
  auto const grid = square(9);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  long const nodes = 81;
  struct Step {
    char const* what;
    std::list<G> request;
    double newC;  // the flux parameter c before the request (NaN: unchanged)
    std::uint64_t code;
    long evaluations;
    bool zeroth, first, speeds;  // which groups hold the law's values afterwards
  };
  double const same = std::numeric_limits<double>::quiet_NaN();
  Step const steps[] = {
      {"first request ever", {G::AccumFlux}, same, 1, nodes, true, false, false},
      {"Jacobians", {G::JacAccumFlux}, same, 2, nodes, true, true, false},
      {"speeds from cached Jacobians", {G::CharSpeeds}, same, 3, 0, true, true, true},
      {"nothing out of date", {G::CharSpeeds, G::AccumFlux}, same, 0, 0, true, true, true},
      {"parameter change", {G::AccumFlux, G::CharSpeeds}, 0.5, 4, nodes, true, true, true},
      {"Jacobians still marked", {G::JacAccumFlux}, same, 2, nodes, true, true, true},
      {"speeds up to date", {G::CharSpeeds}, same, 0, 0, true, true, true},
      {"change, speeds alone", {G::CharSpeeds}, -0.25, 4, nodes, true, true, true},
  };
  for (auto const& s : steps) {
    SCOPED_TRACE(s.what);
    if (!std::isnan(s.newC)) law.storage_[0] = s.newC;
    law.calls = 0;
    values.update_internal(s.request);
    EXPECT_EQ(values.update_code(), s.code);
    EXPECT_EQ(law.calls, s.evaluations);
    expectGroups(values, law, s.zeroth, s.first, s.speeds);
  }
}

TEST(GridValues, NothingRequestedAndNothingChangedNeedsNoPass) {
  CountingLaw law;
  auto const grid = square(5);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  EXPECT_TRUE(values.needsUpdate({}));  // the first check: no copy of the grid yet
  EXPECT_FALSE(values.needsUpdate({}));
  EXPECT_TRUE(values.needsUpdate({GridValuesGroup::AccumFlux}));
}

TEST(GridValues, NaNFluxParameterCountsAsChangedAtEveryCheck) {
  CountingLaw law;
  auto const grid = square(6);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  law.storage_[1] = std::numeric_limits<double>::quiet_NaN();
  for (int round = 0; round < 3; ++round) {
    law.calls = 0;
    values.update_internal({GridValuesGroup::AccumFlux});
    EXPECT_EQ(values.update_code(), 1u) << round;
    EXPECT_EQ(law.calls, 36) << round;
  }
}

TEST(GridValues, WorkAreaNotificationResizesAndMarksWithoutComputing) {
  CountingLaw law;
  auto grid = square(7);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  EXPECT_TRUE(workArea.notifier.hasSubscriber(values));
  EXPECT_EQ(values.subscriberId(), "GridValues");
  values.update_internal({GridValuesGroup::JacAccumFlux});
  EXPECT_EQ(values.size(), 49u);

  law.calls = 0;
  workArea.notifier.notify();  // the grid did not change
  EXPECT_EQ(law.calls, 0);
  EXPECT_FALSE(values.groupNeedsUpdate(GridValuesGroup::AccumFlux));

  grid.n_points() = VecMat::makeVector(11ul, 5ul);
  grid.upper_[0] = 2.0;
  workArea.notifier.notify();
  EXPECT_EQ(law.calls, 0);
  EXPECT_EQ(values.size(), 55u);
  EXPECT_TRUE(values.groupNeedsUpdate(GridValuesGroup::AccumFlux));
  EXPECT_TRUE(values.groupNeedsUpdate(GridValuesGroup::CharSpeeds));

  values.update_internal({GridValuesGroup::JacAccumFlux, GridValuesGroup::CharSpeeds});
  EXPECT_EQ(values.update_code(), 4u);
  EXPECT_EQ(law.calls, 55);
  expectGroups(values, law, true, true, true);
}

TEST(GridValues, ExceptionFromTheLawDuringARefreshReachesTheCaller) {
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  class Refusing : public TestLaw {
  public:
    using TestLaw::evaluate;
    void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                  unsigned order) const override {
      if (U[0] > 0.5 && U[1] > 0.5) throw Refused("no flux there");
      TestLaw::evaluate(G, DG, D2G, F, DF, D2F, U, order);
    }
  } law;
  // Enough nodes that the refresh runs on a team.
  auto const grid = square(200);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  ParallelLoop::ThreadCount const four(4);
  ParallelLoop::IgnoreLoad const idle;  // a team even on a loaded machine
  try {
    values.update_internal({GridValuesGroup::AccumFlux});
    ADD_FAILURE() << "no exception";
  } catch (Refused const& e) {
    EXPECT_STREQ(e.what(), "no flux there");
  }
}

// y = v[14] - s: a level set of the slow speed, read from the cache.
class SlowSpeedLevel : public Mapping<16, 1> {
public:
  explicit SlowSpeedLevel(double s) : s_(s) {}
  void evaluate(VecMat::FixedVector<double, 1>& y, DVec16 const& v) const override {
    ++calls;
    y[0] = v[14] - s_;
  }
  double s_;
  mutable std::atomic<long> calls{0};
};

// A triangular grid is read only on and below its anti-diagonal: the law is
// evaluated there, nowhere else.
TEST(GridValues, TriangularGridRefreshesAndMapsOnlyTheTriangle) {
  CountingLaw law;
  auto const grid = square(10, Shape::Triangular);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  SlowSpeedLevel level(0.1);
  FilledGridMap<2, 1> map(grid);
  map.fill(values, level, {GridValuesGroup::CharSpeeds});
  EXPECT_EQ(law.calls, 10 * 11 / 2);    // i + j <= 9
  EXPECT_EQ(level.calls, 10 * 11 / 2);  // the same nodes
  EXPECT_EQ(map.f(VecMat::makeVector(5ul, 5ul))[0], 0.0);
  EXPECT_NE(map.f(VecMat::makeVector(5ul, 4ul))[0], 0.0);
}

// The Hugoniot function (F(u) - F0) x (G(u) - G0) of a reference state, once
// from cached values and once from the law.
class HugoniotFromValues : public Mapping<16, 1> {
public:
  HugoniotFromValues(DVec2 G0, DVec2 F0) : G0_(G0), F0_(F0) {}
  void evaluate(VecMat::FixedVector<double, 1>& y, DVec16 const& v) const override {
    DVec2 G, F;
    Values::get_zeroth_order(v, G, F);
    y[0] = (F[0] - F0_[0]) * (G[1] - G0_[1]) - (F[1] - F0_[1]) * (G[0] - G0_[0]);
  }
  DVec2 G0_, F0_;
};

TEST(GridValues, EachGroupIsStoredOnlyWhenFirstComputed) {
  using G = GridValuesGroup;
  CountingLaw law;
  auto grid = square(9);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  EXPECT_EQ(values.storedValues(), 0u);
  values.update_internal({G::All});  // a notification's check stores nothing
  EXPECT_EQ(values.storedValues(), 0u);
  struct Step {
    std::list<G> request;
    std::size_t perNode;  // doubles stored per node afterwards
  };
  // A run of Hugoniot loci keeps the state, G and F (6 of the 16 values).
  for (Step const& s : {Step{{G::AccumFlux}, 6}, Step{{G::AccumFlux}, 6}, Step{{G::CharSpeeds}, 16},
                        Step{{G::JacAccumFlux}, 16}}) {
    values.update_internal(s.request);
    EXPECT_EQ(values.storedValues(), 81 * s.perNode);
  }
  // A new grid resizes what is stored, and computes nothing.
  grid.n_points() = VecMat::makeVector(4ul, 5ul);
  law.calls = 0;
  workArea.notifier.notify();
  EXPECT_EQ(law.calls, 0);
  EXPECT_EQ(values.storedValues(), 20u * 16);

  // Speeds alone from a cold cache: the law's Jacobians are computed (and
  // kept) on the way.
  Values cold(law, grid, workArea.notifier);
  cold.update_internal({G::CharSpeeds});
  EXPECT_EQ(cold.update_code(), 4u);
  EXPECT_EQ(cold.storedValues(), 20u * 16);
  expectGroups(cold, law, true, true, true);
}

// y = DF(0, 1) - 0.1, from the cached Jacobian.
class JacobianEntryLevel : public Mapping<16, 1> {
public:
  void evaluate(VecMat::FixedVector<double, 1>& y, DVec16 const& v) const override {
    TestLaw::DMat DG, DF;
    Values::get_first_order(v, DG, DF);
    y[0] = DF(0, 1) - 0.1;
  }
};

TEST(GridValues, ConcurrentRequestsOnAColdCacheGiveTheSerialMaps) {
  // Several threads (as equilibria computed on worker threads do) fill maps
  // through one cold cache at the same moment, each asking for its own
  // groups: the check and refresh are serialised, so every map equals the
  // map filled alone from a cache of its own.
  using G = GridValuesGroup;
  TestLaw law(0.3, 0.1, 1.0);
  auto const grid = square(41);
  HugoniotFromValues hugoniot(VecMat::makeVector(0.1, 0.2), VecMat::makeVector(0.05, -0.1));
  SlowSpeedLevel speed(0.1);
  JacobianEntryLevel jacobian;
  struct Job {
    Mapping<16, 1> const* mapping;
    std::list<G> request;
  };
  std::vector<Job> const jobs{{&hugoniot, {G::AccumFlux}}, {&speed, {G::CharSpeeds}},     {&jacobian, {G::JacAccumFlux}},
                              {&hugoniot, {G::AccumFlux}}, {&speed, {G::AccumFlux, G::CharSpeeds}}, {&jacobian, {G::JacAccumFlux}}};
  auto values = [&](FilledGridMap<2, 1> const& map) {
    std::vector<double> all;
    for (unsigned long i = 0; i < 41; ++i)
      for (unsigned long j = 0; j < 41; ++j) all.push_back(map.value(VecMat::makeVector(i, j))[0]);
    return all;
  };
  std::vector<std::vector<double>> serial;
  for (Job const& job : jobs) {
    TestWorkArea workArea;
    Values alone(law, grid, workArea.notifier);
    FilledGridMap<2, 1> map(grid);
    map.fill(alone, *job.mapping, job.request);
    serial.push_back(values(map));
  }
  for (int round = 0; round < 10; ++round) {
    TestWorkArea workArea;
    Values shared(law, grid, workArea.notifier);
    std::vector<std::unique_ptr<FilledGridMap<2, 1>>> maps;
    for (std::size_t k = 0; k < jobs.size(); ++k) maps.push_back(std::make_unique<FilledGridMap<2, 1>>(grid));
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < jobs.size(); ++k)
      threads.emplace_back([&, k] {
        ready.fetch_add(1);
        while (ready.load() < static_cast<int>(jobs.size())) std::this_thread::yield();
        maps[k]->fill(shared, *jobs[k].mapping, jobs[k].request);
      });
    for (auto& t : threads) t.join();
    for (std::size_t k = 0; k < jobs.size(); ++k) EXPECT_EQ(values(*maps[k]), serial[k]) << "round " << round << " job " << k;
  }
}

class HugoniotJet : public Jet<2, 1> {
public:
  HugoniotJet(TestLaw const& law, DVec2 G0, DVec2 F0) : law_(law), G0_(G0), F0_(F0) {}
  void evaluate(VecMat::FixedVector<double, 1>& y, Jacobian&, Hessians&, DVec2 const& u, unsigned) const override {
    TestLaw::DVec G, F;
    TestLaw::DMat DG, DF;
    TestLaw::Hessians h1, h2;
    law_.evaluate(G, DG, h1, F, DF, h2, u, 0);
    y[0] = (F[0] - F0_[0]) * (G[1] - G0_[1]) - (F[1] - F0_[1]) * (G[0] - G0_[0]);
  }
  TestLaw const& law_;
  DVec2 G0_, F0_;
};

TEST(GridValues, ScanMapOnReusedStorageIsZeroWhereTheFillSkips) {
  // A scan over a full grid leaves its node map's storage to the thread;
  // the next scan, over a triangle, takes it over: the nodes above the
  // anti-diagonal, which its fill skips, must read zero as in a new map.
  TestLaw law;
  DVec2 const G0 = VecMat::makeVector(0.1, 0.2), F0 = VecMat::makeVector(0.5, -0.3);
  HugoniotJet jet(law, G0, F0);
  HugoniotFromValues fromValues(G0, F0);
  NullExclusion<2> none;
  for (unsigned long n : {12ul, 9ul, 15ul}) {
    auto const full = square(n);
    {
      SignChangesJet<2> scan(jet, full, none);
      scan.make();
      ASSERT_NE(scan.gridMap().value(VecMat::makeVector(n - 1, n - 1))[0], 0.0);
    }
    auto const triangle = square(n, Shape::Triangular);
    TestWorkArea workArea;
    Values values(law, triangle, workArea.notifier);
    SignChangesGridValues<2, 16> scan(values, fromValues, {GridValuesGroup::AccumFlux}, none);
    scan.make();
    for (unsigned long i = 0; i < n; ++i)
      for (unsigned long j = 0; j < n; ++j) {
        double const y = scan.gridMap().value(VecMat::makeVector(i, j))[0];
        if (i + j >= n)
          EXPECT_EQ(y, 0.0) << n << ": " << i << ' ' << j;
        else
          EXPECT_NE(y, 0.0) << n << ": " << i << ' ' << j;
      }
  }
}

TEST(GridValues, ContourFromCachedValuesEqualsContourFromTheJet) {
  // Two Burgers equations in p = u, q = u + v: the Hugoniot locus of
  // (u0, v0) is the three lines u = u0, u + v = u0 + v0 and v = -v0.
  TestLaw law;
  double const u0 = 0.3, v0 = 0.2;
  DVec2 const U0 = VecMat::makeVector(u0, v0);
  TestLaw::DVec G0, F0;
  TestLaw::DMat d1, d2;
  TestLaw::Hessians h1, h2;
  law.evaluate(G0, d1, h1, F0, d2, h2, U0, 0);
  auto const grid = square(73);
  TestWorkArea workArea;
  Values values(law, grid, workArea.notifier);
  HugoniotFromValues fromValues(G0, F0);
  HugoniotJet jet(law, G0, F0);
  NullExclusion<2> none;

  // The cached signs equal the jet's at every node.
  SignChangesGridValues<2, 16> cached(values, fromValues, {GridValuesGroup::AccumFlux}, none);
  SignChangesJet<2> direct(jet, grid, none);
  cached.make();
  direct.make();
  for (unsigned long i = 0; i < 73; ++i)
    for (unsigned long j = 0; j < 73; ++j) {
      UVec2 const node = VecMat::makeVector(i, j);
      ASSERT_EQ(sign_of(cached.gridMap().value(node)[0]), sign_of(direct.gridMap().value(node)[0])) << node;
    }

  ContourBasic<2> a(jet, values, fromValues, {GridValuesGroup::AccumFlux}, none, CurveType::Isocline,
                    ParallelMode::Parallel);
  ContourBasic<2> b(jet, grid, none, CurveType::Isocline, ParallelMode::Parallel);
  auto const pa = sortedPoints<2>(a.polylines());
  ASSERT_GT(pa.size(), 150u);
  EXPECT_EQ(pa, sortedPoints<2>(b.polylines()));
  double const h = 2.0 / 72;
  for (auto const& p : pa) {
    double const d = std::min({std::fabs(p[0] - u0), std::fabs(p[0] + p[1] - u0 - v0) / std::sqrt(2.0),
                               std::fabs(p[1] + v0)});
    EXPECT_LT(d, h / 8) << p[0] << ' ' << p[1];
  }

  // With the reference state's block of cubes excluded, as a Hugoniot locus
  // does: the same points on both paths, none in the block.
  PointExclusion<2> atReference(grid, U0);
  ContourBasic<2> c(jet, values, fromValues, {GridValuesGroup::AccumFlux}, atReference, CurveType::Isocline,
                    ParallelMode::Parallel);
  ContourBasic<2> d(jet, grid, atReference, CurveType::Isocline, ParallelMode::Parallel);
  auto const pc = sortedPoints<2>(c.polylines());
  EXPECT_EQ(pc, sortedPoints<2>(d.polylines()));
  EXPECT_LT(pc.size(), pa.size());
  for (auto const& p : pc) EXPECT_FALSE(std::fabs(p[0] - u0) < h && std::fabs(p[1] - v0) < h) << p[0] << ' ' << p[1];
}

}  // namespace

namespace {

TEST(GridValues, ThreeStateNodeVectorsKeepAccumulationAndFluxAfterTheState) {
  using V3 = ConsLawGridValues<3>;
  static_assert(V3::P == 30);
  VecMat::FixedVector<double, 30> v;
  for (std::size_t k = 0; k < 30; ++k) v[k] = static_cast<double>(k);
  VecMat::FixedVector<double, 3> G, F;
  V3::get_zeroth_order(v, G, F);
  EXPECT_EQ(G, VecMat::makeVector(3.0, 4.0, 5.0));
  EXPECT_EQ(F, VecMat::makeVector(6.0, 7.0, 8.0));
}

}  // namespace
