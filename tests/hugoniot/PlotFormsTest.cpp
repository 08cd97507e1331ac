// Classification colours, point forms, markers and the classification
// plotter's dress; the sign families.
#include <gtest/gtest.h>

#include <sstream>

#include "HugoniotFixtures.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polygon.h"
#include "loci/SignFamilies.h"
#include "plot/ClassificationColor.h"
#include "plot/Marker.h"
#include "plot/MarkerSet.h"
#include "plot/PointForms.h"
#include "plot/InflPointMarkerSet.h"
#include "plot/RanHugPlotter.h"
#include "plot/ShockPointMarkerSet.h"
#include "plenar/Scene.h"

using namespace hugoniot_test;

namespace {

// Compares colours on the scale of 0 to 255, alpha on 0 to 1, for tests that cover how classified
// points are drawn: colour by sign type, crosses, squares, arrows and spirals as polylines,
// markers, and the objects a plotter hands to a scene. Inputs are built by hand and checked
// against coordinates worked out beforehand. In the marker sets, points are put in first and
// make() turns them into markers. The left and right switches of the shock markers are static, so
// they outlive a test and have to be put back.
void expectColor(plenar::Color c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r * 255, r, 1e-3);
  EXPECT_NEAR(c.g * 255, g, 1e-3);
  EXPECT_NEAR(c.b * 255, b, 1e-3);
  EXPECT_NEAR(c.a, a, 1e-6);
}

TEST(ClassificationColor, TableEntriesTintsAndWhiteDefaults) {
  using V = ViscSignsType;
  expectColor(ClassificationColor::viscSignsTypeToColor(V::Slow_Shock), 0, 191, 255, 1);
  // The fractions come from a blend towards white. For Complex_Fast_RefState a quarter of the way
  // from (220, 20, 60), the Fast_Shock colour, gives 220 + 0.25 * 35 = 228.75, 20 + 0.25 * 235 =
  // 78.75 and 60 + 0.25 * 195 = 108.75.
  expectColor(ClassificationColor::viscSignsTypeToColor(V::Complex_Slow_Expansive), 63.75, 141.9375, 141.9375, 0.8125);
  expectColor(ClassificationColor::viscSignsTypeToColor(V::Complex_Fast_RefState), 228.75, 78.75, 108.75, 1);
  // Each type is looked up twice, so a first lookup that changed the answer for the next one would
  // show.
  for (V t : {V::Not_Set, V::CENTER_TO_CENTER, V::All, V::AdmissibilityBoundary}) {
    expectColor(ClassificationColor::viscSignsTypeToColor(t), 255, 255, 255, 1);
    expectColor(ClassificationColor::viscSignsTypeToColor(t), 255, 255, 255, 1);
  }
  plenar::Color const c(0.2f, 0.4f, 0.6f, 0.5f);
  // A tint of 0 leaves the colour as it is, alpha included; a tint of 1 ends at opaque white, so
  // alpha is blended too, here from 0.5 to 1.
  expectColor(tinted(c, 0), 0.2f * 255, 0.4f * 255, 0.6f * 255, 0.5f);
  expectColor(tinted(c, 1), 255, 255, 255, 1);
}

TEST(PointForms, CrossSquareArrowsAndSpiralWithoutAMap) {
  auto const cross = PointForms<2>::makeCross(vec(0.5, 0.5), vec(0.1, 0.2));
  ASSERT_EQ(cross.size(), 2u);
  // The corners are the centre plus or minus the half extents: 0.5 + 0.1 = 0.6 and 0.5 + 0.2 = 0.7
  // for the first. The index runs on across both strokes, so the order of strokes and of their
  // ends is fixed as well.
  std::vector<V2> const expect{vec(0.6, 0.7), vec(0.4, 0.3), vec(0.6, 0.3), vec(0.4, 0.7)};
  std::size_t i = 0;
  for (auto const& l : cross)
    for (auto const& p : l) EXPECT_LT(norm(p - expect[i++]), 1e-12);
  auto const square = PointForms<2>::makeSquare(vec(0, 0), vec(1, 1));
  // Four corners need five points, because the outline is closed by repeating its first point.
  ASSERT_EQ(square.front().size(), 5u);
  EXPECT_EQ(square.front().front(), square.front().back());
  // One closed outline and the two strokes of the cross.
  EXPECT_EQ(PointForms<2>::makeSquarePlusCross(vec(0, 0), vec(1, 1)).size(), 3u);

  auto const arrow = PointForms<2>::makeArrow(vec(0, 0), vec(1, 0), false, true, false, 0.375, 0.35, false, false);
  ASSERT_EQ(arrow.size(), 1u);
  // The barbs lie 0.375 behind the tip, at 1 - 0.375 = 0.625, and 0.375 * 0.35 = 0.13125 to either
  // side. The single polyline is the head alone, without a shaft.
  std::vector<V2> const head{vec(0.625, 0.13125), vec(1, 0), vec(0.625, -0.13125)};
  i = 0;
  for (auto const& p : arrow.front()) EXPECT_LT(norm(p - head[i++]), 1e-12);
  auto const reversed = PointForms<2>::makeArrow(vec(0, 0), vec(1, 0), false, true, false, 0.375, 0.35, true, false);
  // Reversed, the barb lies beyond the end point, at 1 + 0.375 = 1.375, with the same half width.
  EXPECT_LT(norm(reversed.front().front() - vec(1.375, 0.13125)), 1e-12);

  auto const lone = makeArrowHead<2>(vec(0, 0), vec(2, 0), 1.0, false);
  ASSERT_EQ(lone.size(), 1u);
  // The tip stands at (1, 0), not at (2, 0). The barbs are 0.028125 behind it and keep the ratio
  // of the arrow above: 0.028125 * 0.35 = 0.00984375.
  std::vector<V2> const tip{vec(0.971875, 0.00984375), vec(1, 0), vec(0.971875, -0.00984375)};
  i = 0;
  for (auto const& p : lone.front()) EXPECT_LT(norm(p - tip[i++]), 1e-12);

  auto const spiral = PointForms<2>::makeSpiral(true, vec(0, 0), vec(1, 1), 0.1, 0.1, 4);
  ASSERT_EQ(spiral.size(), 2u);
  ASSERT_EQ(spiral.front().size(), 4u);
  // The second of the four points has radius 0.8 * 0.75 = 0.6 at 135 degrees, about (-0.424,
  // 0.424).
  double const th = 3 * std::numbers::pi / 4;
  EXPECT_LT(norm(*std::next(spiral.front().begin()) - vec(0.8 * 0.75 * std::cos(th), 0.8 * 0.75 * std::sin(th))),
            1e-12);
  // The second polyline has three points, like the arrow heads above.
  EXPECT_EQ(spiral.back().size(), 3u);
}

TEST(Markers, FilledSquareInStateSpacesOutlineInWaveManifoldsAndText) {
  Grid<2> const grid = makeGrid(vec(0, 0), vec(1, 1), 11);
  Scales<2> scales(grid);
  plenar::Space state("Test state space", 2), wave("Test left wave manifold", 3);
  // The same marker is shaped for two spaces: a polygon in the state space, and lines in the wave
  // manifold, where the speed 0.7 becomes the third coordinate.
  auto const m = Marker<2>::refStateMarker(scales, vec(0.5, 0.5), 0.7);
  plenar::GeomObj s = m.shape(state, plenar::Color::RED);
  // A pointer cast to the wrong class gives null, so the assertion tells which kind of object was
  // made.
  ASSERT_NE(dynamic_cast<plenar::ActualPolygon const*>(s.actual().get()), nullptr);
  plenar::GeomObj w = m.shape(wave, plenar::Color::RED);
  auto const* multi = dynamic_cast<plenar::ActualMultiPolyline const*>(w.actual().get());
  ASSERT_NE(multi, nullptr);
  auto const& line = multi->members().front();
  EXPECT_DOUBLE_EQ(line.coords()[2], 0.7);
  // The first corner lies to the right of the centre by a fixed fraction of the first state scale,
  // so the marker's size follows the grid and not the unit of the coordinates.
  EXPECT_DOUBLE_EQ(line.coords()[0], 0.5 + 0.005625 * scales.stateScales_[0]);

  plenar::Color const color = plenar::Color::FOREGROUND;
  MarkerSet<2> set(scales, static_cast<MarkerSet<2>::MarkerType>(7), color);
  // Without points the text still has its title, size line and column names.
  std::ostringstream empty;
  set.insert(empty);
  EXPECT_EQ(empty.str(), "Marker Set\n# size: 0\n# viscSignsType: ViscSignsType\tvector: DVec<2>\tspeeds: "
                         "Spectrum<2>\tspeed: double\n");
  ClassPoint<2> p(vec(0.25, 0.75), 0.3);
  p.viscSignsType_ = ViscSignsType::Slow_Shock;
  p.signs_ = "++-+";
  // Equal points are not merged: two copies give two markers.
  set.points() = {p, p};
  set.make();
  ASSERT_EQ(set.markers().size(), 2u);
  EXPECT_TRUE(set.markers().front().filled());
  std::ostringstream os;
  set.insert(os);
  MarkerSet<2> back(scales, MarkerSet<2>::RefStateMarker, color);
  std::istringstream is(os.str());
  // Reading restores the markers together with the points; no separate make() is needed here.
  back.extract(is);
  EXPECT_TRUE(is);
  EXPECT_EQ(back.points().size(), 2u);
  EXPECT_EQ(back.markers().size(), 2u);
  std::string text = os.str();
  // The size line still promises two points while the text ends inside the second. The set then
  // ends empty: it keeps neither the complete first point nor the two from the earlier read.
  text = text.substr(0, text.rfind("0.25"));  // the second point cut off
  std::istringstream cut(text);
  back.extract(cut);
  EXPECT_TRUE(back.points().empty());
}

TEST(ClassificationPlotter, DressColoursByTypeAndStylesByTheLineSwitch) {
  AnalyticLaw law(0.2);
  LocusSetup s(law, makeGrid(vec(-1, -1), vec(1, 1), 33));
  std::list<ClassPoint<2>> line;
  ClassPoint<2> p(vec(0, 0), 0);
  p.viscSignsType_ = ViscSignsType::Fast_Shock;
  line.push_back(p);
  p.viscSignsType_ = ViscSignsType::Slow_Shock;
  line.push_back(p);
  plenar::Space space("Test state space", 2);
  plenar::Polyline poly(space, 2);
  // Starting from red shows whether dress() sets the colour (first line) or leaves it alone
  // (second line).
  poly.color() = plenar::Color::RED;
  s.hugoniot.dress(line, poly);  // a two-point line takes its first point's type
  expectColor(poly.color(), 220, 20, 60, 1);
  ASSERT_EQ(poly.attributes().size(), 1u);
  EXPECT_EQ(poly.attributes().back().line_style(), plenar::Graphics::Solid);
  // The plotter made with the setup picks up the new switches without being rebuilt. With these
  // the line keeps its red and becomes dotted.
  s.attributes = CurveAttributes(std::string("01110"));
  plenar::Polyline other(space, 2);
  other.color() = plenar::Color::RED;
  s.hugoniot.dress(line, other);
  expectColor(other.color(), 255, 0, 0, 1);
  EXPECT_EQ(other.attributes().back().line_style(), plenar::Graphics::SquareDots);
}

TEST(SignFamilies, FamiliesAndHyperbolicity) {
  using V = ViscSignsType;
  EXPECT_EQ(viscSignsTypeToFamily(V::Slow_Left_Sonic), Family::Slow);
  EXPECT_EQ(viscSignsTypeToFamily(V::SADDLE_TO_CENTER), Family::Fast);
  EXPECT_EQ(viscSignsTypeToFamily(V::Signs_MP0P), Family::Transitional);
  // A name is no guide to the family: Slow_Expansive has none although Slow_Left_Sonic is Slow,
  // and CENTER_TO_ATTRACTOR has none although SADDLE_TO_CENTER is Fast.
  for (V t : {V::Not_Set, V::Coincidence, V::Left_Transport, V::Slow_Expansive, V::All, V::CENTER_TO_ATTRACTOR,
              V::Unrecognized})
    EXPECT_EQ(viscSignsTypeToFamily(t), Family::Unrecognized);
  AnalyticLaw lines(0.0);
  EXPECT_TRUE(isHyperbolic(lines, vec(0.3, 0.0)));  // speeds 2p = 2q: a double real speed
  AnalyticLaw complex(-0.5);
  EXPECT_FALSE(isHyperbolic(complex, vec(0.2, 0.3)));
}

}  // namespace

namespace {

// Packs both states into one coordinate array, the left one at 0 and 1, the right one at 2 and 3:
// (0.1, 0.2) and (0.3, 0.4) become 0.1, 0.2, 0.3, 0.4.
ClassShockPoint<2> shockPoint(V2 left, V2 right, double s) {
  ClassShockPoint<2> p;
  for (std::size_t i = 0; i < 2; ++i) {
    p.coords_[i] = left[i];
    p.coords_[2 + i] = right[i];
  }
  p.shockSpeed_ = s;
  p.viscSignsType_ = ViscSignsType::Slow_Shock;
  p.signs_ = "++-+";
  return p;
}

TEST(ShockPointMarkers, SwitchesChooseTheSidesAndInflectionPointsTheirStates) {
  Grid<2> const grid = makeGrid(vec(0, 0), vec(1, 1), 11);
  Scales<2> scales(grid);
  MarkerSet<2>::MarkerType const type = MarkerSet<2>::ClosestPointMarker;
  plenar::Color const color = plenar::Color::RED;
  ShockPointMarkerSet<2> set(scales, type, color);
  set.points() = {shockPoint(vec(0.1, 0.2), vec(0.3, 0.4), 0.5)};
  set.make();
  EXPECT_EQ(set.leftMarkers().points().front().coords_, vec(0.1, 0.2));
  EXPECT_EQ(set.rightMarkers().points().front().coords_, vec(0.3, 0.4));
  plenar::Space space("Test state space", 2);
  // Builds a new object on each call, so the count reflects the switches as they stand at that
  // moment.
  auto count = [&] {
    plenar::GeomObj g = set.generalGeomObj(space);
    return sceneObjects(g).size();
  };
  // Holds only while both switches are off at the start, which is why they are cleared again
  // below.
  EXPECT_EQ(count(), 0u);
  ShockPointMarkerSet<2>::doPlotRight() = true;
  EXPECT_EQ(count(), 1u);
  ShockPointMarkerSet<2>::doPlotLeft() = true;
  EXPECT_EQ(count(), 2u);
  ShockPointMarkerSet<2>::doPlotLeft() = ShockPointMarkerSet<2>::doPlotRight() = false;

  InflPointMarkerSet<2> infl(scales, type, color);
  ClassInflPoint<2> ip;
  ip.coords_[0] = 0.6;
  ip.coords_[1] = 0.7;
  // The third coordinate does not reach the marker, whose state is the first two.
  ip.coords_[2] = 1.3;
  infl.points() = {ip};
  infl.make();
  EXPECT_EQ(infl.markers().points().front().coords_, vec(0.6, 0.7));
}

// Adds nothing to the plotter but its inherited constructors; its points carry a left and a right
// state.
class Segment : public RanHugPlotter<2, ClassShockPoint<2>> {
public:
  using RanHugPlotter::RanHugPlotter;
};

TEST(RanHugPlotter, CurveFormsAndWhatEachSpaceShows) {
  AnalyticLaw law(0.0);
  Segment seg(law);
  // States and speeds are paired by position. Each state serves as both left and right side, and
  // the family Fast gives the type Fast_RefState.
  seg.add_rhCurve({vec(0.1, 0.2), vec(0.2, 0.2)}, {0.5, 0.6}, Family::Fast);
  ASSERT_EQ(seg.rhCurve().size(), 1u);
  auto const& r = seg.rhCurve().front().front();
  EXPECT_EQ(r.viscSignsType_, ViscSignsType::Fast_RefState);
  EXPECT_EQ(r.coords_[0], r.coords_[2]);
  // Speeds 2p and 2q at (0.1, 0.2): 0.2 and 0.6, minus 0.5.
  EXPECT_NEAR(r.spectrum_[0].real, -0.3, 1e-12);
  // Entries 2 and 3 belong to the right state, which equals the left one here: 0.6 - 0.5 = 0.1.
  EXPECT_NEAR(r.spectrum_[3].real, 0.1, 1e-12);
  ClassPoint<2> cp(vec(0.7, 0.8), 1.0);
  // With sense Backward the curve's own point becomes the left state and the given reference state
  // the right one.
  seg.add_rhCurve(std::list<std::list<ClassPoint<2>>>{{cp}}, vec(0.1, 0.1), Sense::Backward);
  ASSERT_EQ(seg.rhCurve().size(), 2u);  // appended
  auto const& b = seg.rhCurve().back().front();
  EXPECT_EQ(b.coords_[0], 0.7);
  EXPECT_EQ(b.coords_[2], 0.1);

  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CurveAttributes attributes;
  Projection projection = Projection::Both;
  V2 point{0.0};
  // Later assignments to sense and projection take effect through control without building it
  // anew.
  PlotControl<2> control{family, sense, attributes, projection, point};
  plenar::Space space("Test state space", 2);
  auto count = [&] {
    plenar::GeomObj g = seg.generalGeomObj_for_ClassShockPoint(space, control);
    return sceneObjects(g).size();
  };
  EXPECT_EQ(count(), 4u);  // both sides of both curves
  sense = Sense::Unrecognized;
  projection = Projection::Left;
  EXPECT_EQ(count(), 0u);
}

}  // namespace
