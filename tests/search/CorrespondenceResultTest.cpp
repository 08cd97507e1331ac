// The correspondence result: the shock at a guess on a curve of shock
// points, published with its dependent result, and its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Space.h"
#include "TestVectors.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "search/CorrespondenceResult.h"
#include "TestLaw.h"
#include "TestGrids.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;
using Corresp = Correspondence<2, ClassShockPoint<2>>;
using Result2 = CorrespondenceResult<Corresp, ClassShockPoint<2>>;

// Stores the left state in the first two coordinates and the right state in the last two, the
// order that the searches and the pictures rely on.
ClassShockPoint<2> shock(V left, V right, double speed) {
  ClassShockPoint<2> p;
  p.coords_ = VecMat::makeVector(left[0], left[1], right[0], right[1]);
  p.shockSpeed_ = speed;
  return p;
}

// A result made from the shock wave that the correspondence publishes.
class Dependent : public Result {
public:
  // Keeps a reference, so the shock wave must outlive this object, and a later make sees whatever
  // has been published by then.
  explicit Dependent(ShockWave<2> const& shock) : shock_(shock) {}
  void make() override {
    ++makes;
    // Copies the state at the time of the call. This shows whether the shock was already published
    // when the dependent result ran.
    seen = shock_.refState_;
  }
  int makes = 0;
  V seen{-1.0};

private:
  ShockWave<2> const& shock_;
};

struct Drawn {
  V state;
  plenar::Color color;
  std::string label;
};

// The points of a picture with the label drawn at each.
std::vector<Drawn> drawn(plenar::GeomObj const& g) {
  // Text is attached to the point drawn just before it, so the result depends on the order of the
  // scene. Text ahead of the first point is dropped, other objects are skipped, and a picture that
  // is not a scene gives an empty list.
  std::vector<Drawn> r;
  auto const* scene = dynamic_cast<plenar::ActualScene const*>(g.actual().get());
  if (!scene) return r;
  for (plenar::GeomObj const& o : scene->list()) {
    if (auto const* p = dynamic_cast<plenar::ActualPoint const*>(o.actual().get()))
      r.push_back({vec(p->coords()[0], p->coords()[1]), p->colors().color, ""});
    else if (auto const* t = dynamic_cast<plenar::ActualText const*>(o.actual().get()))
      if (!r.empty()) r.back().label = t->text();
  }
  return r;
}

// One polyline of three shocks whose left states lie on y = 0 and right
// states on y = 1, the speed growing along it.
struct Fixture {
  Fixture() {
    // Filled after all members are built. This works because the correspondence refers to lines
    // instead of copying it, which also lets a test shorten the list later.
    lines.push_back({shock(vec(0, 0), vec(0, 1), 1), shock(vec(1, 0), vec(1, 1), 2), shock(vec(2, 0), vec(2, 1), 3)});
  }
  TestLaw law;
  std::list<std::list<ClassShockPoint<2>>> lines;
  Corresp correspondence{lines};
  Sense sense = Sense::Forward;
  Projection projection = Projection::Both;
  CurveAttributes attributes;
  V guess{0.0};
  ShockWave<2> out;
  Dependent dependent{out};
  // Declared last because members are built in order of declaration and this one takes the others.
  // Tests change guess, projection and sense afterwards, and make uses the current values.
  Result2 result{law, unitSquareScales(), correspondence, sense, projection, attributes, guess, out, dependent};
};

}  // namespace

TEST(CorrespondenceResult, EdgeCases) {
  plenar::Space const state("state space", 2), left("left wave manifold", 3), mapped("wave manifold", 3);
  struct Case {
    char const* what;
    Projection projection;
    Sense sense;
    bool text;
    V guess;
    plenar::Space const* space;
    std::vector<Drawn> expected;
    double speed;
  };
  plenar::Color const cyan = plenar::Color::CYAN, magenta = plenar::Color::MAGENTA;
  // In the first case the guess (0.2, 0.5) is 0.5 from both sides, and the left wins. The match
  // snaps to the vertex (0, 0) with speed 1, while the state on the other side stays at the foot,
  // (0.2, 1). On the left manifold after a right match just that corresponding state is drawn, and
  // the mapped manifold draws nothing although a shock is found.
  std::vector<Case> const cases{
      {"both sides equally near: the left side", Projection::Both, Sense::Forward, true, vec(0.2, 0.5), &state,
       {{vec(0, 0), cyan, "L"}, {vec(0.2, 1), magenta, "R"}}, 1},
      {"backward: the left match is the opposite state", Projection::Left, Sense::Backward, true, vec(1.8, 0.2),
       &state, {{vec(2, 0), cyan, "L"}, {vec(1.8, 1), magenta, "R"}}, 3},
      {"text switch off", Projection::Right, Sense::Forward, false, vec(1.2, 0.9), &state,
       {{vec(1, 1), cyan, ""}, {vec(1.2, 0), magenta, ""}}, 2},
      {"left manifold after a right match", Projection::Right, Sense::Forward, true, vec(1.2, 0.9), &left,
       {{vec(1.2, 0), magenta, "L"}}, 2},
      {"mapped manifold", Projection::Left, Sense::Forward, true, vec(1.2, 0.1), &mapped, {}, 2},
  };
  for (Case const& c : cases) {
    // A new fixture for each case, so that the count of dependent runs starts at 0 and no switch
    // carries over.
    Fixture f;
    f.projection = c.projection;
    f.sense = c.sense;
    // Entry 3 of the attributes controls the labels: with false the points are still drawn, but
    // without text.
    f.attributes.set(3, c.text);
    f.guess = c.guess;
    f.result.make();
    EXPECT_TRUE(f.result.found_) << c.what;
    EXPECT_EQ(f.out.shockSpeed_, c.speed) << c.what;
    EXPECT_EQ(f.dependent.makes, 1) << c.what;
    // Equality means that the shock was written to out before the dependent result was made from
    // it.
    EXPECT_EQ(f.dependent.seen[0], f.out.refState_[0]) << c.what;
    std::vector<Drawn> const d = drawn(f.result.geomObj(*c.space));
    // Stops the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(d.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < d.size(); ++i) {
      // The matched state is the shock's vertex; the corresponding states
      // are where the match's segment is on the other side.
      if (d[i].color == cyan) {
        // The matched state is a copied vertex and can be compared exactly. The other one is
        // computed by interpolation, so it is given a small tolerance.
        EXPECT_EQ(d[i].state[0], c.expected[i].state[0]) << c.what;
        EXPECT_EQ(d[i].state[1], c.expected[i].state[1]) << c.what;
      } else {
        EXPECT_NEAR(d[i].state[0], c.expected[i].state[0], 1e-12) << c.what;
        EXPECT_NEAR(d[i].state[1], c.expected[i].state[1], 1e-12) << c.what;
      }
      EXPECT_TRUE(d[i].color == c.expected[i].color) << c.what << " " << i;
      EXPECT_EQ(d[i].label, c.expected[i].label) << c.what << " " << i;
    }
  }
}

TEST(CorrespondenceResult, TheShockOfTheNearerVertexOfTheSegment) {
  // At 0.5 both vertices of the segment are equally near and the first is taken, with speed 1; at
  // 0.51 the second is nearer, with speed 2.
  for (auto [x, speed] : {std::pair{0.5, 1.0}, std::pair{0.51, 2.0}}) {
    Fixture f;
    f.projection = Projection::Left;
    f.guess = vec(x, -0.3);
    f.result.make();
    EXPECT_EQ(f.result.shockWave_.shockSpeed_, speed) << x;
    // The vertices have u = 0, 1, 2 and speeds 1, 2, 3, so the reference state of the chosen shock
    // has u equal to its speed minus 1.
    EXPECT_EQ(f.result.shockWave_.refState_[0], speed - 1) << x;
  }
}

TEST(CorrespondenceResult, StoreWithoutKeepPublishesTheShock) {
  CurrentStateSpeed<2>::init({"u", "v"});
  Fixture f;
  f.projection = Projection::Right;
  f.guess = vec(2, 2);
  f.result.make();
  // Clears the speed first, so that the 3 read below must come from store.
  CurrentStateSpeed<2>::unsetSpeed("test");
  f.result.store(false);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[0], 2.0);
  // The guess (2, 2) matches the right state (2, 1), but with Forward sense the published state is
  // the left one, (2, 0), hence 0 here.
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[1], 0.0);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, 3.0);
}

TEST(CorrespondenceResult, WithoutABondNothingIsTouched) {
  Fixture f;
  f.guess = vec(0.5, 0.5);
  f.result.make();
  // A copy taken after a successful make, to compare with once the next one has failed.
  ShockWave<2> const before = f.out;
  // One shock is left and therefore no segment, so the correspondence has nothing to match.
  f.lines.front().resize(1);
  f.guess = vec(0.1, 0.1);
  f.result.make();
  EXPECT_FALSE(f.result.found_);
  // The result's own shock becomes invalid, while the published one keeps its earlier speed and
  // the dependent result is not made again.
  EXPECT_FALSE(f.result.shockWave_.isValid_);
  EXPECT_EQ(f.out.shockSpeed_, before.shockSpeed_);
  EXPECT_EQ(f.dependent.makes, 1);
  plenar::GeomObj const picture = f.result.geomObj(plenar::Space("state space", 2));
  auto const* scene = dynamic_cast<plenar::ActualScene const*>(picture.actual().get());
  EXPECT_TRUE(!scene || scene->list().empty());
}
