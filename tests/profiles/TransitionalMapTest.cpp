// The transitional map and the saddle to saddle-node search over connection
// searches whose answers are known: the factory's "SSConnection" finds a
// connection exactly for reference states inside a region (a half-plane or
// a disk), and its "SSNConnection" puts the limit exactly where the segment
// between its two states crosses the region's border. So the bisections
// must converge to the border, the boundary must follow it, and the
// edits of the map's lists and the correspondence can be checked by hand.
#include <cmath>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectedLaw.h"
#include "ProfileFixtures.h"
#include "loci/StandaloneHugoniot.h"
#include "numerics/basics/Interval.h"
#include "orbits/transitional/AddTransitionalGrid.h"
#include "orbits/transitional/AddTransitionalPoint.h"
#include "orbits/transitional/ClearTransitionalInterior.h"
#include "orbits/transitional/RemoveTransitionalPoint.h"
#include "orbits/connections/SSNConnection.h"
#include "orbits/transitional/SSNConnectionGuess.h"
#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/StandaloneSSNConnection.h"
#include "orbits/transitional/TransitionalBoundary.h"
#include "orbits/transitional/TransitionalCorrespondence.h"
#include "orbits/transitional/TransitionalInterior.h"
#include "riemann/wavecurve/TransWaveCurveConnection.h"
#include "riemann/wavecurve/RarefactionInterpCurve.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "concept/Curve.h"
#include "results/Table.h"

using namespace profiletest;

namespace {

// Where the known searches connect: x0 > c (half-plane) or |x - c| < r.
struct Region {
  bool disk = false;
  V2 center = v2(0.3, 0.0);
  double r = 0.0;
  // Whether a search inside finds its connection (else its bisection fails).
  bool connects = true;
  // Limits below this second coordinate get another viscous-sign type.
  double typeSplit = -1e9;

  bool inside(V2 const& x) const { return disk ? VecMat::norm(x - center) < r : x[0] > center[0]; }
  // The crossing of the border on the segment from a to b.
  std::optional<V2> limit(V2 const& a, V2 const& b) const {
    V2 const d = b - a;
    if (!disk) {
      if (d[0] == 0.0) return std::nullopt;
      double const t = (center[0] - a[0]) / d[0];
      if (t < 0 || t > 1) return std::nullopt;
      return V2(a + t * d);
    }
    // |a + t d - c| = r: the root in [0, 1].
    V2 const e = a - center;
    double const A = d * d, B = 2 * (d * e), C = e * e - r * r;
    double const disc = B * B - 4 * A * C;
    if (disc < 0 || A == 0) return std::nullopt;
    for (double const t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)})
      if (t >= 0 && t <= 1) return V2(a + t * d);
    return std::nullopt;
  }
  // The opposite state of a connection from x (any state apart from x).
  static V2 opposite(V2 const& x) { return x + v2(0.25, 0.125); }
};

// A saddle-saddle connection connected exactly inside the region.
class KnownSS : public StandaloneSSConnection<2> {
public:
  KnownSS(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
          Boundary<2> const& boundary, ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
          Line<2> const& line, ShockWave<2>& shock, Region const& region, int& makes)
      : StandaloneSSConnection<2>(factory, law, scales, boundary, config, attributes, line, shock),
        region_(region), makes_(makes) {}

  void make() override {
    ++makes_;
    V2 const x = hugoniot->inputRefState();
    shockWave_.refState_ = x;
    shockWave_.oppState_ = Region::opposite(x);
    shockWave_.sense_ = hugoniot->inputSense();
    shockWave_.viscSignsType_ = ViscSignsType::Transitional;
    bool const in = region_.inside(x);
    if (connCalcMode_ == ConnCalcMode::Search)
      status_ = in ? TransitionalStatus::BisectionIsPossible : TransitionalStatus::BisectionIsNotPossible;
    else if (in)
      status_ = region_.connects ? TransitionalStatus::TransitionalOrbitFound : TransitionalStatus::IntegrationProblem;
    else
      status_ = TransitionalStatus::BisectionIsNotPossible;
  }

private:
  Region const& region_;
  int& makes_;
};

// A saddle to saddle-node connection whose limit is the border crossing.
class KnownSSN : public StandaloneSSNConnection<2> {
public:
  KnownSSN(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
           ProfileODEConfig<2> const& config, ShockWave<2>& shock, Region const& region)
      : StandaloneSSNConnection<2>(factory, law, scales, config, shock), region_(region) {}

  void make() override {
    std::optional<V2> const x = region_.limit(state1, state2);
    status_ = x ? TransitionalStatus::TransitionalOrbitFound : TransitionalStatus::BisectionIsNotPossible;
    if (!x) return;
    shockWave_.refState_ = *x;
    shockWave_.oppState_ = Region::opposite(*x);
    shockWave_.sense_ = sense;
    shockWave_.shockSpeed_ = (*x)[0];
    shockWave_.viscSignsType_ =
        (*x)[1] < region_.typeSplit ? ViscSignsType::Overcompressive : ViscSignsType::Transitional;
  }

private:
  Region const& region_;
};

// The registry of the profile tests with a locus of its own ("Hugoniot")
// and the two known connections.
struct KnownSetup {
  KnownSetup() : setup(law, -0.5, 1.5, 20) {
    auto& f = setup.registry.factory;
    interval.bounds_ = {-2.0, 2.0};
    f.enroll<StandaloneHugoniot<2>>("Hugoniot", f, setup.registry.calcMode, law, setup.scales, setup.grid,
                                    attributes, projection, interval);
    f.enroll<KnownSS>("SSConnection", f, law, setup.scales, setup.boundary, setup.config, attributes, line, shock,
                      region, ssMakes);
    f.enroll<KnownSSN>("SSNConnection", f, law, setup.scales, setup.config, shock, region);
  }
  FactoryShared<Result, UnrecognizedResult>& factory() { return setup.registry.factory; }

  ProfileLaw law;
  ProfileSetup setup;
  CurveAttributes attributes;
  Projection projection = Projection::Both;
  Interval interval;
  Line<2> line;
  ShockWave<2> shock;
  Region region;
  int ssMakes = 0;
};

TransMapPoint<2> sample(V2 const& x, TransClassification kind = TransClassification::NoConnection) {
  TransMapPoint<2> p;
  p.refState_ = x;
  p.oppState_ = Region::opposite(x);
  p.kind_ = kind;
  return p;
}

// The saddle to saddle-node search with the trial of the SSN method
// replaced: the crossing side is that of the half-plane x0 > 0.3.
struct SideSSN : SSNConnection<2> {
  using SSNConnection<2>::SSNConnection;
  TransitionalStatus findOrbitIntersections(DVec const& x, DVec& crossVector, double& gap) override {
    ++trials;
    crossVector = x[0] > limit ? v2(1, 0) : v2(-1, 0);
    gap = 1.0 + std::abs(x[0] - limit);
    return status_ = x[0] == failAt ? TransitionalStatus::NeitherOrbitCrossesSL
                                    : TransitionalStatus::BothOrbitsCrossSL;
  }
  double limit = 0.3;
  double failAt = -1;
  int trials = 0;
};

}  // namespace

// The SSN method converges to the line x0 = 0.3 from either side, and its
// failures end with the statuses and the error line of the method.
TEST(SSNConnection, SSNMethodConvergesToTheLimitLine) {
  KnownSetup k;
  struct Case {
    V2 prev, next;
    double failAt;
    TransitionalStatus status;
  } const cases[] = {
      {v2(0.1, 0.2), v2(0.6, 0.9), -1, TransitionalStatus::TransitionalOrbitFound},
      {v2(0.55, 0.4), v2(0.05, 0.1), -1, TransitionalStatus::TransitionalOrbitFound},
      {v2(0.299, 0.0), v2(0.3011, 1.0), -1, TransitionalStatus::TransitionalOrbitFound},
      {v2(0.1, 0.2), v2(0.2, 0.9), -1, TransitionalStatus::BisectionIsNotPossible},
      {v2(0.1, 0.2), v2(0.6, 0.9), 0.1, TransitionalStatus::InvalidLeftEquilibrium},
      {v2(0.1, 0.2), v2(0.6, 0.9), 0.6, TransitionalStatus::InvalidRightEquilibrium},
  };
  for (Case const& c : cases) {
    Sense sense = Sense::Forward;
    V2 prev = c.prev, next = c.next, guess = v2(0, 0);
    SideSSN ssn(k.factory(), k.law, k.setup.scales, sense, prev, next, guess, k.setup.config, k.shock);
    ssn.failAt = c.failAt;
    std::string const err = captureStderr([&] { ssn.makeUsingSSNMethod(); });
    EXPECT_EQ(ssn.status_, c.status) << c.prev;
    if (c.status == TransitionalStatus::TransitionalOrbitFound) {
      EXPECT_EQ(err, "");
      EXPECT_NEAR(ssn.middlePoint_[0], 0.3, 2 * k.setup.config.minNormIncrement) << c.prev;
      // On the segment between the two states.
      V2 const d = next - prev;
      EXPECT_NEAR(d[0] * (ssn.middlePoint_[1] - prev[1]) - d[1] * (ssn.middlePoint_[0] - prev[0]), 0.0, 1e-12);
    } else {
      EXPECT_EQ(err, std::string("ERROR: SSNConnection<N>::bisectionUsingSSNMethod(): this->status() = ") +
                         EnumIO<TransitionalStatus>::enum_names().at(static_cast<std::size_t>(c.status)) + "\n");
    }
  }
}

// A failing SSN method is reported and followed by the SS method, which
// finds the limit through the factory's searches.
TEST(SSNConnection, MakeFallsBackOnTheSSMethod) {
  KnownSetup k;
  Sense sense = Sense::Forward;
  V2 prev = v2(0.1, 0.2), next = v2(0.6, 0.9), guess = v2(0, 0);
  SideSSN ssn(k.factory(), k.law, k.setup.scales, sense, prev, next, guess, k.setup.config, k.shock);
  ssn.failAt = 0.1;
  std::string const err = captureStderr([&] { ssn.make(); });
  EXPECT_EQ(err, "ERROR: SSNConnection<N>::bisectionUsingSSNMethod(): this->status() = InvalidLeftEquilibrium\n");
  EXPECT_EQ(ssn.trials, 1);
  ASSERT_EQ(ssn.status_, TransitionalStatus::TransitionalOrbitFound);
  EXPECT_NEAR(k.shock.refState_[0], 0.3, 1e-7);
  EXPECT_GT(k.ssMakes, 2);
}

// The SS method converges to the border of the region where the trial
// searches find a bracket, and takes the shock of the final search that
// found the connection.
TEST(SSNConnection, SSMethodConvergesToTheLimitLine) {
  KnownSetup k;
  struct Case {
    V2 prev, next;
  } const cases[] = {{v2(0.1, 0.2), v2(0.6, 0.9)}, {v2(0.8, 0.4), v2(0.05, 0.1)}, {v2(0.0, 0.0), v2(1.0, 0.0)}};
  for (Case const& c : cases) {
    Sense sense = Sense::Forward;
    V2 prev = c.prev, next = c.next, guess = v2(0, 0);
    SSNConnection<2> ssn(k.factory(), k.law, k.setup.scales, sense, prev, next, guess, k.setup.config, k.shock);
    ssn.makeUsingSSMethod();
    ASSERT_EQ(ssn.status_, TransitionalStatus::TransitionalOrbitFound) << c.prev;
    EXPECT_NEAR(k.shock.refState_[0], 0.3, 1e-7) << c.prev;
    EXPECT_GT(k.shock.refState_[0], 0.3);
    EXPECT_TRUE(near(ssn.lastChangePoint_, Region::opposite(k.shock.refState_), 1e-15));
    // The final searches stay for their steps to be drawn.
    EXPECT_FALSE(ssn.ssConnections_.empty());
  }
}

// Once the ends differ, the method still reports a connection only when a
// final search found one: searches that bracket but never converge leave
// the status of the last of them. Ends alike stop at once.
TEST(SSNConnection, SSMethodFindsOnlyWhatAFinalSearchFound) {
  KnownSetup k;
  k.region.connects = false;
  Sense sense = Sense::Forward;
  V2 prev = v2(0.1, 0.2), next = v2(0.6, 0.9), guess = v2(0, 0);
  SSNConnection<2> ssn(k.factory(), k.law, k.setup.scales, sense, prev, next, guess, k.setup.config, k.shock);
  ssn.makeUsingSSMethod();
  EXPECT_EQ(ssn.status_, TransitionalStatus::IntegrationProblem);

  // Both ends with a bracket, then both without: nothing but the two ends.
  for (V2 const other : {v2(0.9, 0.1), v2(0.2, 0.1)}) {
    prev = other[0] > 0.5 ? v2(0.7, 0.7) : v2(0.1, 0.9);
    next = other;
    k.ssMakes = 0;
    ssn.makeUsingSSMethod();
    EXPECT_EQ(ssn.status_, TransitionalStatus::BisectionIsNotPossible);
    EXPECT_EQ(k.ssMakes, 2);
  }

  // The search phase ends after maxIterations_ steps (the tolerance at 0).
  k.setup.config.minNormIncrement = 0.0;
  k.setup.config.maxIntegSteps = 7;
  k.region.connects = true;
  prev = v2(0.1, 0.2);
  next = v2(0.6, 0.9);
  k.ssMakes = 0;
  ssn.makeUsingSSMethod();
  // Two ends, seven search steps, at least one final search.
  EXPECT_GE(k.ssMakes, 10);
  EXPECT_LE(k.ssMakes, 14);
}

// A trial whose locus has no change point but its own reference state has
// no opposite state: no orbit is integrated for it.
TEST(SSNConnection, TrialWithoutOppositeStateIntegratesNothing) {
  KnownSetup k;
  Sense sense = Sense::Forward;
  V2 prev = v2(0, 0), next = v2(0, 0), guess = v2(0.5, 0.5);
  SSNConnection<2> ssn(k.factory(), k.law, k.setup.scales, sense, prev, next, guess, k.setup.config, k.shock);
  ssn.recordConnections_ = true;
  V2 v(0.0);
  double gap = 0.0;
  // Outside the grid the locus is empty.
  captureStderr([&] {
    EXPECT_EQ(ssn.findOrbitIntersections(v2(40, 40), v, gap), TransitionalStatus::BisectionIsNotPossible);
  });
  ASSERT_EQ(ssn.ssConnections_.size(), 1u);
  EXPECT_TRUE(ssn.ssConnections_.back()->manifold().orbitList().empty());
  EXPECT_EQ(k.ssMakes, 0);
}

// The grid's nodes in a serpentine, the last visited at the front.
TEST(TransitionalMap, GridOrderAndEmptyGrid) {
  std::list<TransMapPoint<2>> points;
  Sense sense = Sense::Backward;
  using G = Grid<2>::GPoint;
  AddTransitionalGrid<2> grid(points, v2(1, 2), v2(0, 0), VecMat::makeVector(2ul, 3ul), G(0ul), sense);
  grid.make();
  std::vector<V2> const expected{v2(1, 2), v2(1, 1), v2(1, 0), v2(0, 0), v2(0, 1), v2(0, 2)};
  ASSERT_EQ(points.size(), expected.size());
  auto it = points.begin();
  for (V2 const& x : expected) {
    EXPECT_TRUE(near(it->refState_, x, 1e-15)) << it->refState_;
    EXPECT_EQ(it->sense_, Sense::Backward);
    EXPECT_FALSE((it++)->hasConnection());
  }
  AddTransitionalGrid<2> none(points, v2(1, 2), v2(0, 0), VecMat::makeVector(0ul, 3ul), G(0ul), sense);
  none.make();
  EXPECT_EQ(points.size(), 6u);
}

// Removal: the first of two equally near interior points, a nearer
// boundary point, and a curve that loses its last point.
TEST(TransitionalMap, RemoveNearestSample) {
  std::list<TransMapPoint<2>> points{sample(v2(0.25, 0.5)), sample(v2(0.25, 0.25))};
  std::list<std::list<TransMapPoint<2>>> curves(2);
  curves.front().push_back(sample(v2(0.9, 0.9)));
  curves.back().push_back(sample(v2(0.7, 0.1)));
  curves.back().push_back(sample(v2(0.8, 0.1)));
  RemoveTransitionalPoint<2> remove(points, curves);
  remove.point_ = v2(0.25, 0.375);
  remove.make();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(near(points.front().refState_, v2(0.25, 0.25), 0.0));
  EXPECT_TRUE(near(remove.point_, v2(0.25, 0.5), 0.0));
  remove.point_ = v2(0.72, 0.1);
  remove.make();
  EXPECT_EQ(points.size(), 1u);
  ASSERT_EQ(curves.back().size(), 1u);
  EXPECT_TRUE(near(remove.point_, v2(0.7, 0.1), 0.0));
  remove.point_ = v2(1, 1);
  remove.make();
  EXPECT_EQ(curves.size(), 1u);
  std::list<TransMapPoint<2>> empty;
  std::list<std::list<TransMapPoint<2>>> noCurves;
  RemoveTransitionalPoint<2> nothing(empty, noCurves);
  nothing.point_ = v2(0.3, 0.4);
  nothing.make();
  EXPECT_TRUE(near(nothing.point_, v2(0.3, 0.4), 0.0));
}

// The interior searches every sample without connection from the last
// successful guess, and stops at the first failure unless told to go on.
TEST(TransitionalMap, InteriorStopsAtTheFirstFailure) {
  for (bool const goOn : {false, true}) {
    KnownSetup k;
    std::list<TransMapPoint<2>> points{sample(v2(0.5, 0.1)), sample(v2(0.1, 0.1)), sample(v2(0.7, 0.1))};
    V2 guess = v2(0, 0);
    TransitionalInterior<2> interior(k.factory(), points, guess);
    interior.continueAfterFailure = goOn;
    interior.make();
    std::vector<TransClassification> kinds;
    std::vector<bool> searched;
    for (auto const& p : points) kinds.push_back(p.kind_), searched.push_back(p.hasConnection());
    EXPECT_EQ(kinds[0], TransClassification::SaddleSaddle);
    EXPECT_EQ(kinds[1], TransClassification::NoConnection);
    EXPECT_EQ(searched[2], goOn);
    EXPECT_EQ(kinds[2], goOn ? TransClassification::SaddleSaddle : TransClassification::NoConnection);
    EXPECT_TRUE(near(guess, Region::opposite(goOn ? v2(0.7, 0.1) : v2(0.5, 0.1)), 1e-15));
    // A second run searches nothing again.
    int const makes = k.ssMakes;
    interior.make();
    EXPECT_EQ(k.ssMakes, makes + (goOn ? 0 : 1));
  }
}

// Text form: only the saddle-saddle samples; the Octave/Matlab rows also
// the saddle to saddle-node ones, left state first.
TEST(TransitionalMap, InteriorForms) {
  KnownSetup k;
  std::list<TransMapPoint<2>> points{sample(v2(0.5, 0.1), TransClassification::SaddleSaddle),
                                     sample(v2(0.1, 0.1)),
                                     sample(v2(0.2, 0.3), TransClassification::SaddleSaddleNode)};
  points.back().sense_ = Sense::Backward;
  V2 guess(0.0);
  TransitionalInterior<2> interior(k.factory(), points, guess);
  std::ostringstream text;
  Makeable::outputStyle() = OutputStyle::Internal;
  interior.insert(text);
  EXPECT_EQ(text.str().rfind("Transitional Interior\nSurface size: 1\nSurface Points:\nleft state = 0.5 0.1", 0), 0u)
      << text.str();
  std::ostringstream matlab;
  Makeable::outputStyle() = OutputStyle::MatlabData;
  interior.insert(matlab);
  EXPECT_EQ(matlab.str(), "x = [\n0.5 0.10000000000000001 0.75 0.22500000000000001 0\n"
                          "0.45000000000000001 0.42499999999999999 0.20000000000000001 "
                          "0.29999999999999999 0\n];\n");
  Makeable::outputStyle() = OutputStyle::Internal;
}

// The boundary between two samples of equal kind is not sought.
TEST(TransitionalBoundary, EqualKindsMakeNothing) {
  KnownSetup k;
  TransitionalBoundary<2>::Curves curves;
  V2 guess(0.0);
  for (TransClassification kind : {TransClassification::SaddleSaddle, TransClassification::NoConnection}) {
    TransMapPoint<2> a = sample(v2(0.1, 0.1), kind), b = sample(v2(0.6, 0.1), kind);
    TransitionalBoundary<2> boundary(k.factory(), curves, a, b, guess, k.setup.config, k.projection);
    boundary.make();
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(k.ssMakes, 0);
  }
}

// The stored boundary is keyed by the two samples' whole shocks, so two
// boundaries from the same states but other shocks are told apart.
TEST(TransitionalBoundary, KeyHoldsTheSamplesShocks) {
  KnownSetup k;
  TransitionalBoundary<2>::Curves curves;
  V2 guess(0.0);
  TransMapPoint<2> a = sample(v2(0.5, 0.1), TransClassification::SaddleSaddle), b = sample(v2(0.1, 0.1));
  a.shockSpeed_ = 0.75;
  TransitionalBoundary<2> boundary(k.factory(), curves, a, b, guess, k.setup.config, k.projection);
  boundary.store(true);
  std::ostringstream key;
  key << "Transitional Boundary at points: left state = 0.5 0.1, right state = 0.75 0.225, shock speed = 0.75";
  auto const& table = Table<GeomRepresentable>::tableList();
  ASSERT_FALSE(table.empty());
  std::string const& stored = table.back().first;
  EXPECT_EQ(stored.rfind(key.str(), 0), 0u) << stored;
  std::ostringstream whole;
  whole << "Transitional Boundary at points: " << static_cast<ShockWave<2> const&>(a) << ' '
        << static_cast<ShockWave<2> const&>(b);
  EXPECT_EQ(stored, whole.str());
  EXPECT_NE(stored.find("viscSignsType"), stored.rfind("viscSignsType"));
  Table<GeomRepresentable>::tableList().pop_back();
}

// A line search: a change at the first candidate (h on the + side), at the
// tenth and last (5h on the - side), and none within ten candidates.
TEST(TransitionalBoundary, LineSearchCandidates) {
  KnownSetup k;
  TransitionalBoundary<2>::Curves curves;
  V2 guess(0.0);
  TransMapPoint<2> a, b;
  TransitionalBoundary<2> boundary(k.factory(), curves, a, b, guess, k.setup.config, k.projection);
  struct Case {
    double start;
    V2 direction;
    bool found;
    double limit;
    int searches;
  } const cases[] = {
      {0.27, v2(1, 0), true, 0.3, 2},
      {0.345, v2(-1, 0), true, 0.3, 2},
      {0.52, v2(1, 0), true, 0.3, 11},
      {0.56, v2(1, 0), false, 0, 11},
  };
  for (Case const& c : cases) {
    TransitionalBoundary<2>::Curve curve;
    k.ssMakes = 0;
    bool const found = boundary.bdryPointLineSearch(curve, v2(c.start, 0.4), c.direction, 0.05, 10, Sense::Forward);
    EXPECT_EQ(found, c.found) << c.start;
    EXPECT_EQ(k.ssMakes, c.searches) << c.start;
    ASSERT_EQ(curve.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_NEAR(curve.back().refState_[0], c.limit, 1e-15);
      EXPECT_EQ(curve.back().kind_, TransClassification::SaddleSaddleNode);
    }
  }
}

// Samples inside and outside a disk: the boundary follows the circle in
// steps of a, closes on itself and ends there; every point lies on the
// circle. With another viscous-sign type at the second point the boundary
// ends at once as two one-point curves.
TEST(TransitionalBoundary, ClosedBoundaryOfADisk) {
  struct Case {
    double r, a;
  } const cases[] = {{0.2, 0.05}, {0.15, 0.02}, {0.3, 0.04}};
  for (Case const& c : cases) {
    KnownSetup k;
    k.region.disk = true;
    k.region.center = v2(0.5, 0.5);
    k.region.r = c.r;
    k.setup.config.transBdryStepSize = c.a;
    TransitionalBoundary<2>::Curves curves;
    V2 guess(0.0);
    TransMapPoint<2> inside = sample(v2(0.5, 0.5), TransClassification::SaddleSaddle);
    TransMapPoint<2> outside = sample(v2(0.55 + c.r, 0.5));
    TransitionalBoundary<2> boundary(k.factory(), curves, inside, outside, guess, k.setup.config, k.projection);
    boundary.make();
    ASSERT_EQ(curves.size(), 1u) << c.r;
    auto const& curve = curves.front();
    double const circumference = 2 * M_PI * c.r;
    EXPECT_GE(curve.size(), static_cast<std::size_t>(circumference / c.a * 0.8)) << c.r;
    EXPECT_LE(curve.size(), static_cast<std::size_t>(circumference / c.a * 1.2) + 2) << c.r;
    for (auto const& p : curve) {
      EXPECT_NEAR(VecMat::norm(p.refState_ - k.region.center), c.r, 1e-12);
      EXPECT_EQ(p.kind_, TransClassification::SaddleSaddleNode);
    }
    EXPECT_LE(VecMat::norm(curve.back().refState_ - curve.front().refState_), c.a * 1.0000001) << c.r;
    // The guess is back.
    EXPECT_TRUE(near(guess, inside.oppState_, 0.0));
  }
  KnownSetup k;
  k.region.disk = true;
  k.region.center = v2(0.5, 0.5);
  k.region.r = 0.2;
  k.region.typeSplit = 0.499;
  TransitionalBoundary<2>::Curves curves;
  V2 guess(0.0);
  TransMapPoint<2> inside = sample(v2(0.5, 0.5), TransClassification::SaddleSaddle);
  TransMapPoint<2> outside = sample(v2(0.75, 0.5));
  TransitionalBoundary<2> boundary(k.factory(), curves, inside, outside, guess, k.setup.config, k.projection);
  boundary.make();
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves.front().size(), 1u);
  EXPECT_EQ(curves.back().size(), 1u);
  EXPECT_NEAR(curves.back().front().refState_[1], 0.5, 1e-12);
  EXPECT_LT(curves.front().front().refState_[1], 0.499);
}

// The nearest sample, a boundary sample winning a tie; what was found
// stays when the lists are cleared afterwards.
TEST(TransitionalCorrespondence, TieRuleAndClearedLists) {
  KnownSetup k;
  std::list<TransMapPoint<2>> points{sample(v2(0.75, 0.25)), sample(v2(0.125, 0.125))};
  std::list<std::list<TransMapPoint<2>>> curves(1);
  curves.front().push_back(sample(v2(0.25, 0.25), TransClassification::SaddleSaddleNode));
  V2 state = v2(0.5, 0.25);
  TransCorrespViewMode mode = TransCorrespViewMode::Complete;
  TransitionalCorrespondence<2> correspondence(points, curves, state, mode);
  EXPECT_TRUE(near(correspondence.domainPoint(), v2(0, 0), 0.0));
  correspondence.make();
  EXPECT_TRUE(near(correspondence.domainPoint(), v2(0.25, 0.25), 0.0));
  EXPECT_TRUE(near(correspondence.rangePoint(), Region::opposite(v2(0.25, 0.25)), 0.0));
  state = v2(0.125, 0.2);
  correspondence.make();
  ASSERT_TRUE(correspondence.found());
  EXPECT_TRUE(near(correspondence.domainPoint(), v2(0.125, 0.125), 0.0));
  // A sample with a connection keeps it after the lists are gone.
  V2 guess(0.0);
  TransitionalInterior<2> interior(k.factory(), points, guess);
  interior.make();
  state = v2(0.7, 0.25);
  correspondence.make();
  auto const connection = correspondence.found()->connection_;
  ASSERT_TRUE(connection);
  ClearTransitionalInterior<2> clear(points);
  clear.make();
  curves.clear();
  EXPECT_TRUE(near(correspondence.domainPoint(), v2(0.75, 0.25), 0.0));
  EXPECT_EQ(correspondence.found()->connection_, connection);
  EXPECT_EQ(correspondence.found()->kind_, TransClassification::SaddleSaddle);
  correspondence.make();
  EXPECT_FALSE(correspondence.found());
  EXPECT_TRUE(near(correspondence.rangePoint(), v2(0, 0), 0.0));
}

// The guess of the saddle to saddle-node search among the map samples.
TEST(SSNConnectionGuess, ChoosesTheNearestSample) {
  std::list<TransMapPoint<2>> points{sample(v2(0.2, 0.2)), sample(v2(0.6, 0.2), TransClassification::SaddleSaddle)};
  TransMapPoint<2> prev, next;
  V2 guess = v2(9, 9);
  SSNConnectionGuess<2> choose(points, prev, next, guess);
  choose.point_ = v2(0.55, 0.2);
  choose.make();
  EXPECT_TRUE(near(prev.refState_, v2(0.6, 0.2), 0.0));
  EXPECT_TRUE(near(guess, Region::opposite(v2(0.6, 0.2)), 0.0));
  choose.point_ = v2(0.3, 0.2);
  choose.make();
  EXPECT_TRUE(near(next.refState_, v2(0.2, 0.2), 0.0));
  EXPECT_TRUE(near(guess, Region::opposite(v2(0.6, 0.2)), 0.0));
  std::list<TransMapPoint<2>> none;
  SSNConnectionGuess<2> nothing(none, prev, next, guess);
  std::string const err = captureStderr([&] { nothing.make(); });
  EXPECT_EQ(err, "SSNConnection::make(): ERROR: there are no transitional map points\n");
  EXPECT_TRUE(near(next.refState_, v2(0.2, 0.2), 0.0));
}

// The law with the connection known in closed form on [-3.5, 7.5]^2, with
// the stand-alone locus and connections of the application (section line
// u = 0).
struct ConnectedMap {
  ConnectedMap() {
    interval.bounds_ = {-10.0, 10.0};
    line.first_ = v2(0, -3);
    line.second_ = v2(0, 7);
    line.make();
    auto& f = s.registry.factory;
    f.enroll<StandaloneHugoniot<2>>("Hugoniot", f, s.registry.calcMode, law, s.scales, s.grid, attributes,
                                    projection, interval);
    f.enroll<StandaloneSSConnection<2>>("SSConnection", f, law, s.scales, s.boundary, s.config, attributes, line,
                                        shock);
    f.enroll<StandaloneSSNConnection<2>>("SSNConnection", f, law, s.scales, s.config, shock);
  }
  ConnectedLaw law{0.0, -0.5};
  ProfileSetup s{law, -3.5, 7.5, 90};
  CurveAttributes attributes;
  Projection projection = Projection::Both;
  Interval interval;
  Line<2> line;
  ShockWave<2> shock;
};

// Samples of a law whose connection from (1, 0) is known in closed form,
// searched by the stand-alone connections on their own contoured loci:
// every sample found connected is a "-+-+" shock that satisfies
// Rankine-Hugoniot and whose unstable branch reaches its right state, as
// an integration of the profile field independent of the search shows.
TEST(TransitionalMap, ConnectedSamplesPassAnIndependentCheck) {
  ConnectedMap m;
  ConnectedLaw const& law = m.law;
  double const uStar = -1.5;
  auto& f = m.s.registry.factory;
  std::list<TransMapPoint<2>> points{sample(v2(1, 0)), sample(v2(1.01, 0.0)), sample(v2(0.99, 0.01))};
  for (auto& p : points) p.sense_ = Sense::Forward;
  V2 guess = law.branch(uStar + 0.33);
  TransitionalInterior<2> interior(f, points, guess);
  interior.continueAfterFailure = true;
  captureStderr([&] { interior.make(); });
  int connected = 0;
  for (TransMapPoint<2> const& p : points) {
    ASSERT_TRUE(p.hasConnection());
    if (p.kind_ != TransClassification::SaddleSaddle) continue;
    ++connected;
    V2 const left = p.refState_, right = p.oppState_;
    double const speed = p.shockSpeed_;
    EXPECT_LT(VecMat::norm(law.flux(right) - law.flux(left) - speed * (right - left)), 1e-5) << left;
    EXPECT_EQ(signsOf(law, left, right, speed), "-+-+") << left;
    EXPECT_LT(nearestApproach(law, left, right, speed), 0.03) << left;
  }
  // The sample of the closed form at least, at its known opposite state.
  EXPECT_GE(connected, 1);
  EXPECT_EQ(points.front().kind_, TransClassification::SaddleSaddle);
  EXPECT_NEAR(points.front().oppState_[0], uStar, 5e-3);
}

// Saddle to saddle-node samples between the connected sample (1, 0) and
// samples without connection of the same law: each limit lies on the
// segment between the two and is a shock that satisfies Rankine-Hugoniot.
TEST(TransitionalMap, SaddleToSaddleNodeSamplesSatisfyRankineHugoniot) {
  ConnectedMap m;
  ConnectedLaw const& law = m.law;
  ProfileSetup& s = m.s;
  auto& f = s.registry.factory;
  V2 guess = law.branch(-1.5 + 0.33);
  TransitionalBoundary<2>::Curves curves;
  TransMapPoint<2> a, b;
  TransitionalBoundary<2> boundary(f, curves, a, b, guess, s.config, m.projection);
  for (V2 const other : {v2(1, -1)}) {
    std::list<TransMapPoint<2>> points{sample(v2(1, 0)), sample(other)};
    TransitionalInterior<2> interior(f, points, guess);
    interior.continueAfterFailure = true;
    captureStderr([&] { interior.make(); });
    ASSERT_EQ(points.front().kind_, TransClassification::SaddleSaddle);
    ASSERT_EQ(points.back().kind_, TransClassification::NoConnection) << other;
    TransMapPoint<2> limit;
    bool found = false;
    // Limits to a ten-thousandth of the segment keep the test short.
    s.config.minNormIncrement = 1e-4;
    captureStderr([&] { found = boundary.hasSSNConnection(limit, points.front(), points.back()); });
    s.config.minNormIncrement = 1e-8;
    ASSERT_TRUE(found) << other;
    EXPECT_EQ(limit.kind_, TransClassification::SaddleSaddleNode);
    V2 const left = limit.refState_, right = limit.oppState_;
    V2 const d = other - v2(1, 0);
    EXPECT_NEAR(d[0] * left[1] - d[1] * (left[0] - 1), 0.0, 1e-12) << left;
    double const scale = 1 + VecMat::norm(law.flux(right)) + VecMat::norm(law.flux(left));
    EXPECT_LT(VecMat::norm(law.flux(right) - law.flux(left) - limit.shockSpeed_ * (right - left)) / scale, 1e-6)
        << left << " " << right;
  }
}

namespace {

using Components = TransWaveCurveConnection<2>::Components;

// A wave-curve component whose curve runs through the given states.
std::shared_ptr<WaveCurveComponent<2>> componentThrough(std::vector<V2> const& states,
                                                        std::shared_ptr<WaveCurveComponent<2>> const& predecessor = {}) {
  auto curve = std::make_shared<RarefactionInterpCurve<2>>(Family::Slow, Sense::Forward);
  curve->resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) curve->set(i, states[i], static_cast<double>(i));
  auto component = std::make_shared<WaveCurveComponent<2>>(WaveCurveType::Rarefaction, Family::Slow, Sense::Forward,
                                                           nullptr);
  component->curve_ = curve;
  if (predecessor) component->setPredecessor(predecessor);
  return component;
}

// The search with its trial replaced: the crossing side is that of the
// half-plane x0 > limit, and the starting closest point lies on the
// polyline `curve` (the guess picks the point).
struct SideTransWaveCurve : TransWaveCurveConnection<2> {
  SideTransWaveCurve(KnownSetup& k, V2& guess, std::vector<V2> const& states)
      : TransWaveCurveConnection<2>(k.factory(), k.law, k.setup.scales, k.setup.boundary, k.setup.config,
                                    k.attributes, k.line, k.shock, guess) {
    container.components_.push_back(componentThrough(states));
    hugoniot_ = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(k.factory().create("Hugoniot"));
  }
  void setInitialShockWave() override {
    startClosestPoint_ = std::make_shared<WaveCurveClosestPoint<2>>("Left Wave Curve", ssScales_, container,
                                                                    ref, guessRef(), transRefState_);
    startClosestPoint_->make();
  }
  TransitionalStatus findOrbitIntersections(DVec const& x, DVec& crossVector, double& gap) override {
    ++trials;
    crossVector = x[0] > limit ? v2(1, 0) : v2(-1, 0);
    gap = 1.0 + std::abs(x[0] - limit);
    return status_ = TransitionalStatus::BothOrbitsCrossSL;
  }
  V2& guessRef() { return *guessPtr; }

  SearchableContainer<WaveCurveComponent<2>> container;
  V2 ref{0.0};
  V2* guessPtr = nullptr;
  double limit = 0.37;
  int trials = 0;
};

}  // namespace

// Segments cross when both parameters lie in [0, 1]; parallel segments never
// cross, even when they overlap.
TEST(TransWaveCurveConnection, SegmentIntersection) {
  struct Case {
    V2 a, b, c, d;
    bool hit;
    V2 X;
  } const cases[] = {
      {v2(0, 0), v2(2, 2), v2(0, 2), v2(2, 0), true, v2(1, 1)},
      {v2(0, 0), v2(1, 0), v2(1, -1), v2(1, 1), true, v2(1, 0)},      // at the end of ab
      {v2(0, 0), v2(1, 0), v2(0.5, 0), v2(0.5, 3), true, v2(0.5, 0)},  // at the start of cd
      {v2(0, 0), v2(1, 0), v2(2, -1), v2(2, 1), false, v2(0, 0)},     // beyond b
      {v2(0, 0), v2(1, 0), v2(0.5, 0.1), v2(0.5, 3), false, v2(0, 0)},  // before c
      {v2(0, 0), v2(1, 1), v2(0, 1), v2(1, 2), false, v2(0, 0)},      // parallel
      {v2(0, 0), v2(2, 0), v2(1, 0), v2(3, 0), false, v2(0, 0)},      // overlapping
  };
  for (Case const& c : cases) {
    V2 X = v2(7, 7);
    EXPECT_EQ(TransWaveCurveConnection<2>::intersect(c.a, c.b, c.c, c.d, X), c.hit) << c.a << " " << c.b;
    if (c.hit) {
      EXPECT_NEAR(X[0], c.X[0], 1e-14);
      EXPECT_NEAR(X[1], c.X[1], 1e-14);
    }
  }
}

// A gap between consecutive components is bridged by a straight segment for
// the crossing test only when it is longer than 0.001.
TEST(TransWaveCurveConnection, GapsLongerThanTheJoinLengthAreBridged) {
  struct Case {
    V2 secondStart;
    V2 a, b;
    bool hit;
    V2 X;
  } const cases[] = {
      {v2(1.5, 0.5), v2(1.2, 0.1), v2(1.2, 0.3), true, v2(1.2, 0.2)},
      {v2(1.0005, 0.0005), v2(1.0002, -1), v2(1.0002, 1), false, v2(0, 0)},
      {v2(1.002, 0.0), v2(1.001, -1), v2(1.001, 1), true, v2(1.001, 0.0)},
  };
  for (Case const& c : cases) {
    auto first = componentThrough({v2(0, 0), v2(1, 0)});
    auto second = componentThrough({c.secondStart, c.secondStart + v2(1, 0)}, first);
    Components const components{first, second};
    V2 X = v2(7, 7);
    EXPECT_EQ(TransWaveCurveConnection<2>::curveIntersection(components, {&components}, c.a, c.b, X), c.hit)
        << c.secondStart;
    if (c.hit) {
      EXPECT_NEAR(X[0], c.X[0], 1e-12);
      EXPECT_NEAR(X[1], c.X[1], 1e-12);
    }
    // Without the segments' lists the joins are not tested at all.
    EXPECT_FALSE(TransWaveCurveConnection<2>::curveIntersection(components, {}, c.a, c.b, X));
  }
}

// Over trials whose crossing side changes at x0 = limit, the search walks
// the starting component from the point nearest to the guess and the
// bisection converges to the limit on the curve.
TEST(TransWaveCurveConnection, ConvergesToTheLimitLine) {
  KnownSetup k;
  struct Case {
    std::vector<V2> states;
    V2 guess;
    double limit;
  } const cases[] = {
      {{v2(0, 0), v2(0.2, 0.1), v2(0.4, 0.2), v2(0.6, 0.3), v2(0.8, 0.4)}, v2(0.3, 0.3), 0.37},
      {{v2(0.8, 0.4), v2(0.6, 0.3), v2(0.4, 0.2), v2(0.2, 0.1), v2(0, 0)}, v2(0.1, 0.0), 0.5},
      {{v2(0, 0), v2(0.2, 0.1), v2(0.4, 0.2), v2(0.6, 0.3), v2(0.8, 0.4)}, v2(0.7, 0.5), 0.13},
  };
  for (Case const& c : cases) {
    V2 guess = c.guess;
    SideTransWaveCurve search(k, guess, c.states);
    search.guessPtr = &guess;
    search.limit = c.limit;
    search.connCalcMode_ = ConnCalcMode::Calculation;
    search.make();
    EXPECT_EQ(search.status_, TransitionalStatus::TransitionalOrbitFound) << c.guess;
    EXPECT_NEAR(search.middlePoint_[0], c.limit, 2 * k.setup.config.minNormIncrement) << c.guess;
    EXPECT_NEAR(search.middlePoint_[1], 0.5 * search.middlePoint_[0], 1e-12) << "on the curve";
  }
}

// In Search mode the bracket is found and the middle point is the first
// point of the segment nearest to the guess.
TEST(TransWaveCurveConnection, SearchModeKeepsTheStartingPoint) {
  KnownSetup k;
  V2 guess = v2(0.45, 0.2);
  SideTransWaveCurve search(k, guess, {v2(0, 0), v2(0.2, 0.1), v2(0.4, 0.2), v2(0.6, 0.3), v2(0.8, 0.4)});
  search.guessPtr = &guess;
  search.connCalcMode_ = ConnCalcMode::Search;
  search.make();
  EXPECT_EQ(search.status_, TransitionalStatus::BisectionIsPossible);
  EXPECT_EQ(search.middlePoint_, v2(0.4, 0.2));
}

// Without a locus, or without another wave curve for the locus to cross, a
// trial answers BisectionIsNotPossible and integrates nothing; the missing
// crossing is warned about.
TEST(TransWaveCurveConnection, TrialWithoutCrossingIntegratesNothing) {
  KnownSetup k;
  V2 guess = v2(0, 0);
  TransWaveCurveConnection<2> search(k.factory(), k.law, k.setup.scales, k.setup.boundary, k.setup.config,
                                     k.attributes, k.line, k.shock, guess);
  V2 v = v2(0, 0);
  double gap = 0;
  std::string err = captureStderr([&] {
    EXPECT_EQ(search.findOrbitIntersections(v2(0.2, 0.2), v, gap), TransitionalStatus::BisectionIsNotPossible);
  });
  EXPECT_EQ(err, "");
  search.hugoniot_ = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(k.factory().create("Hugoniot"));
  ASSERT_TRUE(search.hugoniot_);
  err = captureStderr([&] {
    EXPECT_EQ(search.findOrbitIntersections(v2(0.2, 0.2), v, gap), TransitionalStatus::BisectionIsNotPossible);
  });
  EXPECT_EQ(err.rfind("WARNING: ", 0), 0u) << err;
  EXPECT_TRUE(search.manifoldSteps_.empty());
  EXPECT_TRUE(search.eigenvectorsSteps_.empty());
  EXPECT_EQ(search.hugoniot_->inputRefState(), v2(0.2, 0.2));
}

// With no stored wave curves nothing is set up: the search reports
// BisectionIsNotPossible and leaves the shock as it was.
TEST(TransWaveCurveConnection, NoStoredWaveCurvesSetsNothingUp) {
  KnownSetup k;
  V2 guess = v2(0.3, 0.3);
  k.shock.refState_ = v2(0.125, 0.25);
  TransWaveCurveConnection<2> search(k.factory(), k.law, k.setup.scales, k.setup.boundary, k.setup.config,
                                     k.attributes, k.line, k.shock, guess);
  search.make();
  EXPECT_EQ(search.status_, TransitionalStatus::BisectionIsNotPossible);
  EXPECT_FALSE(search.startClosestPoint_);
  EXPECT_FALSE(search.otherWaveCurve_);
  EXPECT_EQ(k.shock.refState_, v2(0.125, 0.25));
}

// In Calculation mode only the transitional branches of the locus are
// intersected with the other wave curve; in Search mode every branch, the
// first crossing in their order winning.
TEST(TransWaveCurveConnection, CalculationModeIntersectsOnlyTransitionalBranches) {
  KnownSetup k;
  V2 guess = v2(0, 0);
  TransWaveCurveConnection<2> search(k.factory(), k.law, k.setup.scales, k.setup.boundary, k.setup.config,
                                     k.attributes, k.line, k.shock, guess);
  search.hugoniot_ = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(k.factory().create("Hugoniot"));
  ASSERT_TRUE(search.hugoniot_);
  V2 ref = v2(0, 0);
  ::Curve<2> baseCurve;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  std::shared_ptr<WaveCurveComponent<2>> current;
  WaveCurveBranchType branchType = WaveCurveBranchType::Both;
  bool discard = true;
  auto other = std::make_shared<WaveCurve<2>>(k.factory(), ref, baseCurve, family, sense, projection, current,
                                              branchType, discard);
  other->components_.push_back(componentThrough({v2(0, 0.5), v2(1, 0.5)}));
  search.otherWaveCurve_ = other;
  auto branch = [](double x, ViscSignsType type) {
    std::list<ClassPoint<2>> line;
    for (double y : {0.0, 0.25, 1.0}) {
      line.emplace_back(v2(x, y), 0.0);
      line.back().viscSignsType_ = type;
    }
    return line;
  };
  auto& lines = search.hugoniot_->classification().plCurve();
  lines.clear();
  lines.push_back({});
  lines.push_back(branch(0.2, ViscSignsType::Unrecognized));
  lines.push_back(branch(0.7, ViscSignsType::Transitional));
  struct Case {
    ConnCalcMode mode;
    V2 crossing;
  } const cases[] = {{ConnCalcMode::Calculation, v2(0.7, 0.5)},
                     {ConnCalcMode::AnimCalcul, v2(0.7, 0.5)},
                     {ConnCalcMode::Search, v2(0.2, 0.5)}};
  for (Case const& c : cases) {
    search.connCalcMode_ = c.mode;
    V2 X = v2(7, 7);
    ASSERT_TRUE(search.findHugoniotWaveCurveIntersection(X));
    EXPECT_NEAR(X[0], c.crossing[0], 1e-14);
    EXPECT_NEAR(X[1], c.crossing[1], 1e-14);
  }
  lines.pop_back();
  search.connCalcMode_ = ConnCalcMode::Calculation;
  V2 X = v2(7, 7);
  EXPECT_FALSE(search.findHugoniotWaveCurveIntersection(X)) << "no transitional branch left";
}
