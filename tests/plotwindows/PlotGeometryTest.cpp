// The plane geometry of the plots: the frames of domains, the way back from
// a clicked plot point, and the boundary curve with its outline and sides
// from the boundary's corners and the side chosen by the setting.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "plenar/Map.h"
#include "plenar/MultiPolyline.h"
#include "Points.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "plot/BoundaryCurve.h"
#include "plot/DomainFrame.h"
#include "plot/applyInverseMapping.h"

namespace {

// The vertices of a polyline body, coordinate after coordinate.
std::vector<double> vertices(plenar::GeomObj const& obj) {
  // A body of another kind gives an empty list, so the caller's comparison fails instead of a null
  // pointer being read.
  auto const* line = dynamic_cast<plenar::ActualPolyline const*>(obj.actual().get());
  return line ? line->coords() : std::vector<double>{};
}

// The one polyline of a plane frame.
plenar::GeomObj onlyLine(plenar::GeomObj const& frame) {
  auto const* scene = dynamic_cast<plenar::ActualScene const*>(frame.actual().get());
  // An ASSERT cannot be used in a function that returns a value. The test goes on after a failure
  // here, which is why the next line checks again before it takes the front.
  EXPECT_TRUE(scene && scene->list().size() == 1u);
  return scene && !scene->list().empty() ? scene->list().front() : plenar::GeomObj();
}

TEST(DomainFrame, PlaneFrameIsAThinOutlineOfTheOrderedCorners) {
  plenar::Space const space("State Space", 2);
  struct Case {
    Shape shape;
    std::vector<double> coords;
  } const cases[] = {
      {Shape::Rectangular, {0, 1, 2, 1, 2, 3, 0, 3, 0, 1}},
      {Shape::Triangular, {0, 1, 2, 1, 0, 3, 0, 1}},
  };
  for (auto const& c : cases) {
    // The same box is given with its corners in order, with both coordinates swapped, and with
    // only the first one swapped. All three must give the outline from (0, 1) to (2, 3).
    for (auto const& [lower, upper] : {std::pair{v(0, 1), v(2, 3)}, std::pair{v(2, 3), v(0, 1)},
                                       std::pair{v(2, 1), v(0, 3)}}) {
      plenar::GeomObj line = onlyLine(domainFrame<2>(Domain<2>(lower, upper, c.shape), space));
      // The outline is closed by repeating its first vertex, so the rectangle has five vertices
      // and the triangle four.
      EXPECT_EQ(vertices(line), c.coords) << static_cast<int>(c.shape);
      ASSERT_EQ(line.attributes().size(), 1u);
    }
  }
}

TEST(DomainFrame, SpaceFrameDrawsTheCornersAsStored) {
  plenar::Space const space("Right Wave Manifold", 3);
  Domain<3> const box(v(1, 0, -1), v(0, 2, 1), Shape::Triangular);  // first coordinates swapped
  plenar::GeomObj const frame = domainFrame<3>(box, space);
  auto const* lines = dynamic_cast<plenar::ActualMultiPolyline const*>(frame.actual().get());
  // Stops the test before the pointer is used if the frame is not a set of polylines.
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->members().size(), 5u);  // two triangles, three edges
  // Four vertices of three coordinates: the triangle and its first vertex again.
  EXPECT_EQ(lines->members()[0].coords().size(), 12u);
  std::vector<double> const bottom(lines->members()[0].coords().begin(), lines->members()[0].coords().end());
  // The right angle stays at the stored lower corner, u = 1, although the upper corner has u = 0.
  // Ordered corners would have started at u = 0.
  EXPECT_EQ(bottom, (std::vector<double>{1, 0, -1, 0, 0, -1, 1, 2, -1, 1, 0, -1}));
  std::vector<double> const edge(lines->members()[4].coords().begin(), lines->members()[4].coords().end());
  // The last member is an upright edge, with u and v fixed while the speed goes from -1 to 1.
  EXPECT_EQ(edge, (std::vector<double>{1, 2, -1, 1, 2, 1}));
  Domain<3> const cube(v(0, 0, 0), v(1, 1, 1), Shape::Rectangular);
  plenar::GeomObj const cubeFrame = domainFrame<3>(cube, space);
  auto const* box8 = dynamic_cast<plenar::ActualMultiPolyline const*>(cubeFrame.actual().get());
  ASSERT_NE(box8, nullptr);
  EXPECT_EQ(box8->members().size(), 6u);  // two rectangles, four edges
}

TEST(ApplyInverseMapping, AMapThatCannotInvertWarnsOnceAndGivesTheOrigin) {
  plenar::Space const space("State Space", 2);
  plenar::Map const plain(space, space);  // the base map inverts nothing
  double x = 0.3, y = 0.4;
  testing::internal::CaptureStderr();
  // The coordinates are passed by reference and overwritten, here with the origin because no
  // inverse is available. No exception reaches the caller.
  applyInverseMapping(plain, x, y);
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_NE(err.find("WARNING: "), std::string::npos);
  EXPECT_NE(err.find("map is not invertible\n"), std::string::npos);
  // The first newline is also the last character, so the warning is not repeated for the second
  // coordinate.
  EXPECT_EQ(err.find('\n'), err.size() - 1);  // one line
}

using Points = BoundaryCurve::Points;

TEST(BoundaryCurve, SidesOfTheTriangleAndOfTheRectangleFollowTheSetting) {
  struct Case {
    Shape shape;
    BoundarySide side;
    Points vertices;
  } const cases[] = {
      {Shape::Triangular, BoundarySide::GW, {v(0, 0), v(1, 0)}},
      {Shape::Triangular, BoundarySide::WO, {v(1, 0), v(0, 1)}},
      {Shape::Triangular, BoundarySide::OG, {v(0, 1), v(0, 0)}},
      {Shape::Triangular, BoundarySide::All, {v(0, 0), v(1, 0), v(0, 1), v(0, 0)}},
      {Shape::Rectangular, BoundarySide::GW, {v(0, 0), v(1, 0)}},
      {Shape::Rectangular, BoundarySide::WO, {v(1, 0), v(1, 1)}},
      {Shape::Rectangular, BoundarySide::OG, {v(1, 1), v(0, 1)}},
      {Shape::Rectangular, BoundarySide::All, {v(0, 0), v(1, 0), v(1, 1), v(0, 1), v(0, 0)}},
  };
  // Both shapes share the bottom side, but WO is the slanted side of the triangle and the right
  // side of the rectangle. The rectangle's left side, from (0, 1) to (0, 0), belongs to no single
  // choice and appears only with All.
  for (auto const& c : cases) {
    Boundary<2> const boundary(v(0, 0), v(1, 1), c.shape);
    // The curve is built with a value other than the one tested in most cases. It refers to this
    // variable, so updateSide() reads the choice assigned later.
    BoundarySide side = BoundarySide::All;
    BoundaryCurve curve(boundary, side);
    side = c.side;
    curve.updateSide();
    EXPECT_EQ(curve.vCurve_, c.vertices) << static_cast<int>(c.shape) << ' ' << static_cast<int>(c.side);
  }
}

TEST(BoundaryCurve, KeepsTheOutlineItWasBuiltWith) {
  Boundary<2> boundary(v(0, 0), v(1, 1), Shape::Triangular);
  BoundarySide side = BoundarySide::WO;
  BoundaryCurve curve(boundary, side);
  // The curve has stored its sides already, so a changed corner does not reach it through
  // updateSide(), which only picks among them.
  boundary.upper_ = v(2, 2);
  curve.updateSide();
  EXPECT_EQ(curve.vCurve_, (Points{v(1, 0), v(0, 1)}));
  EXPECT_EQ(curve.sides().size(), 3u);
  // After init() the stored sides come from the corner (2, 2), and updateSide() is still called to
  // put the chosen one into the vertices.
  curve.init();  // built again: the new corners
  curve.updateSide();
  EXPECT_EQ(curve.vCurve_, (Points{v(2, 0), v(0, 2)}));
}

TEST(BoundaryCurve, ASideTheOutlineLacksIsRefusedAndTheVerticesStay) {
  Boundary<2> const boundary(v(0, 0), v(1, 1), Shape::Triangular);
  BoundarySide side = BoundarySide::GW;
  BoundaryCurve curve(boundary, side);
  // Gives the curve the bottom side, so there are known vertices to compare with after the
  // refusal.
  curve.updateSide();
  side = BoundarySide::None;
  // The lookup has to fail before the vertices are replaced. Clearing them first would leave an
  // empty curve behind the exception.
  EXPECT_THROW(curve.updateSide(), std::out_of_range);
  EXPECT_EQ(curve.vCurve_, (Points{v(0, 0), v(1, 0)}));
}

}  // namespace
