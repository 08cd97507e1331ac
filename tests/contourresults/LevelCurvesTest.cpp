// Level curves of u^2 + v^2 on the cached grid values of the test law
// (circles with known radii), their text form read back unchanged, their
// colours, the shifted jet and mapping, and the preimage bins.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <sstream>
#include <stdexcept>

#include "TestLaw.h"
#include "TestWorkArea.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "riemann/contour/GVShiftedMapping.h"
#include "riemann/contour/LevelCurves.h"
#include "riemann/contour/Preimage.h"
#include "riemann/contour/ShiftedJet.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

// r^2 = u^2 + v^2 as a jet with its derivatives.
class RadiusJet : public LevelCurvesJet {
public:
  using Jet<2, 1>::evaluate;
  RadiusJet() : LevelCurvesJet(2) {}
  // Fills derivatives just up to the requested order and leaves the higher ones untouched. At x =
  // (0.3, -0.8) the value is 0.09 + 0.64 = 0.73, the gradient is (0.6, -1.6) and the Hessian is
  // twice the identity.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const override {
    y[0] = x[0] * x[0] + x[1] * x[1];
    if (order >= 1) {
      Dy(0, 0) = 2 * x[0];
      Dy(0, 1) = 2 * x[1];
    }
    if (order >= 2) {
      D2y[0](0, 0) = D2y[0](1, 1) = 2;
      D2y[0](0, 1) = D2y[0](1, 0) = 0;
    }
  }
};

// The same from the state held in the cached node values.
class RadiusMapping : public GVLevelCurvesMapping {
public:
  // Reads the first two of the 16 cached values and must agree with RadiusJet, since the shifting
  // test compares the two.
  void evaluate(VecMat::FixedVector<double, 1>& y, VecMat::FixedVector<double, 16> const& v) const override {
    y[0] = v[0] * v[0] + v[1] * v[1];
  }
  std::list<GridValuesGroup> gridValuesGroups() const override { return {GridValuesGroup::AccumFlux}; }
};

// Members are initialised in the order of their declaration, and values and curves are built from
// members above them, so this order must stay.
struct Fixture {
  TestLaw law;
  Grid<2> grid{Domain<2>(V2(-1.5), V2(1.5), Shape::Rectangular), VecMat::FixedVector<unsigned long, 2>(61ul),
               VecMat::FixedVector<unsigned long, 2>(0ul)};
  TestWorkArea workArea;
  ConsLawGridValues<2> values{law, grid, workArea.notifier};
  RadiusJet jet;
  RadiusMapping mapping;
  // The largest value on the grid is 1.5^2 + 1.5^2 = 4.5, at its corners. Level 9 stands between
  // two reachable levels, so dropping its empty entry would shift the entry of level 1.0.
  std::list<double> levels{0.25, 9.0, 1.0};  // 9: beyond the grid
  LevelCurves curves{"Radius Level Curves", jet, mapping, levels, values};
};

std::list<plenar::GeomObj> sceneObjects(plenar::GeomObj const& g) {
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list();
}

TEST(LevelCurves, OneEntryPerLevelOnTheExactCurves) {
  Fixture f;
  EXPECT_EQ(f.curves.name(), "Radius Level Curves");
  f.curves.make();
  ASSERT_EQ(f.curves.curves().size(), 3u);
  auto entry = f.curves.curves().begin();
  for (double level : f.levels) {
    if (level > 4.5) {
      EXPECT_TRUE(entry->empty());
    } else {
      ASSERT_FALSE(entry->empty()) << level;
      std::size_t points = 0;
      for (auto const& line : *entry)
        for (ConsPoint<2> const& p : line) {
          EXPECT_NEAR(std::hypot(p.coords_[0], p.coords_[1]), std::sqrt(level), 2e-3) << level;
          ++points;
        }
      // An entry whose lines held no points would otherwise pass, because the distance check above
      // would not run.
      EXPECT_GT(points, 20u);
    }
    ++entry;
  }
  // A second make replaces the curves.
  f.curves.make();
  EXPECT_EQ(f.curves.curves().size(), 3u);
}

TEST(LevelCurves, TextFormReadsBackUnchanged) {
  Fixture f;
  f.curves.make();
  std::ostringstream os;
  // Seventeen significant digits carry a double through text without loss; the default six could
  // break the exact comparison of the curves below.
  os.precision(17);
  f.curves.insert(os);
  EXPECT_EQ(os.str().rfind("Radius Level Curves: 3\n# n_comps: ", 0), 0u);

  Fixture g;
  std::istringstream is(os.str());
  g.curves.extract(is);
  EXPECT_FALSE(is.fail());
  EXPECT_EQ(g.curves.curves(), f.curves.curves());
  std::ostringstream again;
  again.precision(17);
  g.curves.insert(again);
  EXPECT_EQ(again.str(), os.str());

  // No levels: the name, ": 0" and a newline; reading it clears the curves.
  std::list<double> const none;
  LevelCurves empty("Radius Level Curves", f.jet, f.mapping, none, f.values);
  empty.make();
  std::ostringstream e;
  empty.insert(e);
  EXPECT_EQ(e.str(), "Radius Level Curves: 0\n");
  std::istringstream eis(e.str());
  // g still holds the three entries of the first read, so an empty list afterwards shows that
  // reading replaces the curves.
  g.curves.extract(eis);
  EXPECT_TRUE(g.curves.curves().empty());
  plenar::Space const space("State", 2);
  EXPECT_TRUE(sceneObjects(empty.geomObj(space)).empty());
}

TEST(LevelCurves, ColoursByLevelOrTheDefault) {
  Fixture f;
  f.curves.make();
  plenar::Space const space("State", 2);
  // Builds the scene anew on each call, so a later call picks up a changed colour list. The result
  // has one inner vector per level and one colour per polyline.
  auto colours = [&] {
    std::vector<std::vector<plenar::Color>> out;
    for (plenar::GeomObj const& g : sceneObjects(f.curves.geomObj(space))) {
      out.emplace_back();
      for (plenar::Polyline const& p : dynamic_cast<plenar::ActualMultiPolyline const&>(*g.actual()).members())
        out.back().push_back(p.color());
    }
    return out;
  };
  auto const plain = colours();
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_TRUE(plain[1].empty());
  for (auto const& level : plain)
    for (plenar::Color const& c : level) EXPECT_EQ(c, plenar::Color::LIGHTCORAL);
  // Colours go to levels by position, empty ones included: BROWN falls to level 9, which draws
  // nothing, and level 1.0 gets TOMATO.
  f.curves.colorList() = {plenar::Color::WHITE, plenar::Color::BROWN, plenar::Color::TOMATO};
  auto const coloured = colours();
  ASSERT_FALSE(coloured[0].empty());
  ASSERT_FALSE(coloured[2].empty());
  for (plenar::Color const& c : coloured[0]) EXPECT_EQ(c, plenar::Color::WHITE);
  for (plenar::Color const& c : coloured[2]) EXPECT_EQ(c, plenar::Color::TOMATO);
}

TEST(LevelCurves, ShiftingMovesOnlyTheValue) {
  RadiusJet const jet;
  ShiftedJet const shifted(jet, 0.75);
  // The shifted jet reports order 0 although its base has order 2, yet the call with order 2 below
  // still passes the derivatives through unchanged.
  EXPECT_EQ(shifted.max_order, 0u);
  Jet<2, 1>::DVecM y, ys;
  Jet<2, 1>::Jacobian Dy, Dys;
  Jet<2, 1>::Hessians D2y, D2ys;
  V2 const x = makeVector(0.3, -0.8);
  jet.evaluate(y, Dy, D2y, x, 2);
  shifted.evaluate(ys, Dys, D2ys, x, 2);
  // With the numbers used here this is 0.73 - 0.75 = -0.02, and the shifted mapping must give the
  // same.
  EXPECT_DOUBLE_EQ(ys[0], y[0] - 0.75);
  EXPECT_EQ(Dys(0, 0), Dy(0, 0));
  EXPECT_EQ(Dys(0, 1), Dy(0, 1));
  EXPECT_EQ(D2ys[0](1, 1), D2y[0](1, 1));
  RadiusMapping const mapping;
  GVShiftedMapping const gv(mapping, 0.75);
  VecMat::FixedVector<double, 16> node;
  node[0] = 0.3;
  node[1] = -0.8;
  VecMat::FixedVector<double, 1> out;
  gv.evaluate(out, node);
  EXPECT_DOUBLE_EQ(out[0], ys[0]);
}

double firstCoordinate(V2 const& x) { return x[0]; }
// At x[0] = 0 this gives -1e-9, which is -4e-9 bin widths from the lower bound. Truncating that to
// an integer gives bin 0, so the range must be checked on the value itself.
double tooLow(V2 const& x) { return x[0] - 1e-9; }
// NaN compares false with both bounds, so a test for "below or above" alone would let it through.
double notANumber(V2 const&) { return std::numeric_limits<double>::quiet_NaN(); }
double infinite(V2 const&) { return std::numeric_limits<double>::infinity(); }

TEST(Preimage, NodesSortedIntoEqualBins) {
  // Nodes x0 in {0, 0.25, 0.5, 0.75}, values [0, 1) cut into 4 bins by a
  // grid of 4 points.
  Grid<2> const grid(Domain<2>(V2(0.0), V2(0.75), Shape::Rectangular), makeVector(4ul, 2ul),
                     VecMat::FixedVector<unsigned long, 2>(0ul));
  // Each bin is 0.25 wide and includes its lower bound: 0.25 lies on the border of bins 0 and 1
  // and belongs to bin 1.
  Grid<1> const values(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                                 Shape::Rectangular),
                       VecMat::FixedVector<unsigned long, 1>(4ul), VecMat::FixedVector<unsigned long, 1>(0ul));
  Preimage const p(firstCoordinate, grid, values);
  ASSERT_EQ(p.bins().size(), 4u);
  for (std::size_t b = 0; b < 4; ++b) {
    // List equality also fixes the order within a bin: second index 0 before 1.
    std::list<Preimage::Node> const want{makeVector<std::size_t>(b, 0), makeVector<std::size_t>(b, 1)};
    EXPECT_EQ(p.bins()[b], want) << b;
  }
  // Values without a bin: at the upper bound, slightly below the lower
  // bound, NaN, infinite.
  Grid<2> const reaching(Domain<2>(V2(0.0), V2(1.0), Shape::Rectangular), makeVector(3ul, 2ul),
                         VecMat::FixedVector<unsigned long, 2>(0ul));
  EXPECT_THROW(Preimage(firstCoordinate, reaching, values), std::out_of_range);
  EXPECT_THROW(Preimage(tooLow, grid, values), std::out_of_range);
  EXPECT_THROW(Preimage(notANumber, grid, values), std::out_of_range);
  EXPECT_THROW(Preimage(infinite, grid, values), std::out_of_range);
}

}  // namespace
