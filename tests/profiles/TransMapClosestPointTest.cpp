// The closest point on polylines of transitional-map points, on the test
// law of two Burgers equations (p = u, q = u + v), whose Hugoniot locus of
// (p0, q0) holds the line q = q0 with speed p + p0. The hand-made points
// are shocks on that line: the reference states lie on one straight line,
// the opposite states on another, so the nearest point of either is known
// in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include "TestLaw.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "orbits/transitional/TransMapPointClosestPoint.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/Table.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
V vec(double a, double b) { return VecMat::makeVector(a, b); }

// (p, q) to (u, v).
V fromPQ(double p, double q) { return vec(p, q - p); }

// The shock from (p0, q0) to (p0 + 0.3, q0): on the line q = q0 of the
// locus, speed 2 p0 + 0.3.
TransMapPoint<2> shockAt(double p0, double q0, TransClassification kind) {
  TransMapPoint<2> t;
  t.refState_ = fromPQ(p0, q0);
  t.oppState_ = fromPQ(p0 + 0.3, q0);
  t.shockSpeed_ = 2 * p0 + 0.3;
  t.sense_ = Sense::Forward;
  t.isValid_ = true;
  t.kind_ = kind;
  return t;
}

// Distance from x to the segment [a, b].
double toSegment(V const& x, V const& a, V const& b) {
  V const d = b - a;
  double t = ((x - a) * d) / (d * d);
  t = std::max(0.0, std::min(1.0, t));
  return norm(a + t * d - x);
}

struct Fixture {
  TestLaw law;
  Grid<2> grid{Domain<2>(vec(-1, -1), vec(2, 2), Shape::Rectangular), VecMat::FixedVector<unsigned long, 2>(65ul),
               VecMat::FixedVector<unsigned long, 2>(0ul)};
  Scales<2> scales{grid};
  // One polyline: reference states (p, 0.1 + p / 2) for p = 0, 0.1, ..., 0.5.
  std::list<std::list<TransMapPoint<2>>> lines;
  V guess = vec(0.0, 0.0);
  V out = vec(0.0, 0.0);
  Projection projection = Projection::Left;
  TransMapPointClosestPoint<2> search{law, scales, lines, guess, out, projection};

  Fixture() {
    lines.emplace_back();
    for (int i = 0; i <= 5; ++i) {
      double const p = 0.1 * i;
      lines.back().push_back(shockAt(p, 0.1 + p / 2, i == 2 ? TransClassification::SaddleSaddleNode
                                                             : TransClassification::SaddleSaddle));
    }
  }
  // The nearest distance from the guess to the polyline of the chosen states.
  double nearest(bool reference) const {
    double best = INFINITY;
    auto const& l = lines.front();
    for (auto a = l.begin(), b = std::next(a); b != l.end(); ++a, ++b)
      best = std::min(best, reference ? toSegment(guess, a->refState_, b->refState_)
                                      : toSegment(guess, a->oppState_, b->oppState_));
    return best;
  }
};

TEST(TransMapClosestPoint, ItSearchesTheReferenceStatesUnderLeftAndTheOppositeStatesOtherwise) {
  for (Projection const p : {Projection::Left, Projection::Right, Projection::Both}) {
    Fixture f;
    f.projection = p;
    f.guess = vec(0.35, 0.05);
    f.search.make();
    ASSERT_TRUE(f.search.found_);
    bool const reference = p == Projection::Left;
    EXPECT_NEAR(norm(f.out - f.guess), f.nearest(reference), 1e-12) << static_cast<int>(p);
    // The found state lies on the chosen side's polyline.
    double onLine = INFINITY;
    auto const& l = f.lines.front();
    for (auto a = l.begin(), b = std::next(a); b != l.end(); ++a, ++b)
      onLine = std::min(onLine, reference ? toSegment(f.out, a->refState_, b->refState_)
                                          : toSegment(f.out, a->oppState_, b->oppState_));
    EXPECT_LT(onLine, 1e-12);
  }
}

// Before its first search the point kind measures the opposite state.
TEST(TransMapClosestPoint, TheInitialProjectionMeasuresTheOppositeState) {
  TestLaw law;
  Grid<2> grid(Domain<2>(vec(-1, -1), vec(2, 2), Shape::Rectangular), VecMat::FixedVector<unsigned long, 2>(9ul),
               VecMat::FixedVector<unsigned long, 2>(0ul));
  Scales<2> scales(grid);
  TransMapPointInterpolatable<2> kind(law, scales);
  TransMapPoint<2> const t = shockAt(0.2, 0.4, TransClassification::SaddleSaddle);
  EXPECT_EQ(kind.state(t), t.oppState_);
}

// An interpolated point has both states between its neighbours' and is a
// shock again: its opposite state is on the Hugoniot locus of its
// reference state (here the line q = q0, speed p + p0), whatever the
// neighbours' connections; it carries none, and the first point's kind.
TEST(TransMapClosestPoint, AnInterpolatedPointIsAShockWithoutConnection) {
  Fixture f;
  auto const& l = f.lines.front();
  TransMapPoint<2> a = *std::next(l.begin(), 2), b = *std::next(l.begin(), 3);
  a.connection_ = std::make_shared<Result>();
  b.connection_ = std::make_shared<Result>();
  TransMapPoint<2> const r = f.search.interpolate(a, b, 0.4);
  EXPECT_FALSE(r.hasConnection());
  EXPECT_EQ(r.kind_, TransClassification::SaddleSaddleNode);
  V const ref = a.refState_ + 0.4 * (b.refState_ - a.refState_);
  EXPECT_NEAR(norm(r.refState_ - ref), 0.0, 1e-15);
  double const p0 = ref[0], q0 = ref[0] + ref[1];
  double const p = r.oppState_[0], q = r.oppState_[0] + r.oppState_[1];
  EXPECT_NEAR(q, q0, 1e-9);
  EXPECT_NEAR(r.shockSpeed_, p + p0, 1e-9);
  EXPECT_TRUE(r.isValid_);
  // At the last point of a polyline the position form copies it.
  TransMapPoint<2> const last = f.search.interpolate(std::prev(l.end()), l.end(), 0.7);
  EXPECT_EQ(last.refState_, l.back().refState_);
}

TEST(TransMapClosestPoint, StoringRecordsTheFoundStateAndUnsetsTheSpeed) {
  Fixture f;
  f.guess = vec(0.2, 0.3);
  f.search.make();
  ASSERT_TRUE(f.search.found_);
  CurrentStateSpeed<2>::setSpeed(1.5, "test");
  std::size_t const before = JSONTable::size();
  f.search.store(true);
  std::ostringstream key;
  key << "Transitional Boundary Closest Point at point: " << f.out[0] << ' ' << f.out[1];
  ASSERT_EQ(JSONTable::size(), before + 1);
  EXPECT_EQ(JSONTable::lastIter()->first, key.str());
  EXPECT_EQ(Table<GeomRepresentable>::tableList().back().first, key.str());
  EXPECT_FALSE(CurrentStateSpeed<2>::isSpeedSet_());
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, f.out);
}

// Without a boundary curve the search finds nothing and says so.
TEST(TransMapClosestPoint, AnEmptyBoundaryFindsNothing) {
  Fixture f;
  f.lines.clear();
  testing::internal::CaptureStderr();
  f.search.make();
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(f.search.found_);
}

}  // namespace
