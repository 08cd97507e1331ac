// The boundary curve: its outline and sides from the boundary's corners,
// and the side chosen by the setting at each update.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Points.h"
#include "plot/BoundaryCurve.h"

namespace {

using Points = BoundaryCurve::Points;

// Expected vertices run from the lower corner around the outline, and All repeats the first vertex
// to close it. The same name can mean a different edge by shape: with corners (0,0) and (1,1), WO
// is the slanted edge (1,0)-(0,1) of the triangle but the right edge (1,0)-(1,1) of the rectangle.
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
  for (auto const& c : cases) {
    Boundary<2> const boundary(v(0, 0), v(1, 1), c.shape);
    // The curve is built while the setting is All, so the single-side cases pass only if
    // updateSide() reads the caller's variable afresh.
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
  // Moving the corner must not reach the stored outline, so WO stays (1,0)-(0,1) until init()
  // rebuilds it.
  boundary.upper_ = v(2, 2);
  curve.updateSide();
  EXPECT_EQ(curve.vCurve_, (Points{v(1, 0), v(0, 1)}));
  EXPECT_EQ(curve.sides().size(), 3u);
  curve.init();  // built again: the new corners
  curve.updateSide();
  EXPECT_EQ(curve.vCurve_, (Points{v(2, 0), v(0, 2)}));
}

TEST(BoundaryCurve, ASideTheOutlineLacksIsRefusedAndTheVerticesStay) {
  Boundary<2> const boundary(v(0, 0), v(1, 1), Shape::Triangular);
  BoundarySide side = BoundarySide::GW;
  BoundaryCurve curve(boundary, side);
  // This fills the vertices with GW, giving the refused update below something to preserve.
  curve.updateSide();
  side = BoundarySide::None;
  EXPECT_THROW(curve.updateSide(), std::out_of_range);
  EXPECT_EQ(curve.vCurve_, (Points{v(0, 0), v(1, 0)}));
}

}  // namespace
