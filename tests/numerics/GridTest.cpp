/*
 * Checks the types that describe a region and its discretisation, from the plain domain up to the
 * scales derived from a grid. A domain is a box with a shape; a grid adds point counts and
 * offsets, so that a part of a larger grid can keep the numbering of the whole. A subdivision cuts
 * a grid into parts that share their border points, and the scales follow a grid that may change
 * after they were built. Bad input is reported in two ways: a grid index out of range ends the
 * process, the other failures tested here throw.
 */
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/basics/Subdivision.h"
#include "TestVectors.h"


namespace {
Domain<2> unit(Shape s) { return Domain<2>(v2(0, 0), v2(1, 1), s); }
}  // namespace

TEST(Domain, InsideTable) {
  struct Case {
    Shape shape;
    V2 p;
    bool inside;
  };
  // Tetragonal and Outside are tested against the box alone: (0.9, 0.9) lies beyond the hypotenuse
  // x + y = 1 and still counts as inside.
  Case const cases[] = {
      {Shape::Rectangular, v2(1.0000005, 0.5), true},  // within the 1e-6 margin
      {Shape::Rectangular, v2(1.000002, 0.5), false},
      {Shape::Rectangular, v2(-0.0000005, -0.0000005), true},
      {Shape::Tetragonal, v2(0.9, 0.9), true},
      {Shape::Outside, v2(0.9, 0.9), true},
      {Shape::Triangular, v2(0.5, 0.5), true},  // on the hypotenuse
      {Shape::Triangular, v2(0.6, 0.5), false},
      {Shape::Triangular, v2(0, 0), true},
      {Shape::Triangular, v2(-1e-12, 0.5), false},  // no tolerance
  };
  for (Case const& c : cases) EXPECT_EQ(unit(c.shape).inside(c.p), c.inside) << c.p;
}

TEST(Domain, BoxMarginIsStrict) {
  // Exactly 1e-6 of the extent beyond the corner is outside.
  Domain<2> d(v2(0, 0), v2(4, 2), Shape::Rectangular);
  EXPECT_FALSE(d.inside(v2(4 + 4e-6, 1)));
  // The margin grows with the extent: 4 along x allows 4e-6. A fixed margin of 1e-6 would reject
  // this point.
  EXPECT_TRUE(d.inside(v2(4 + 3.9e-6, 1)));
}

TEST(Domain, OtherDimensions) {
  VecMat::FixedVector<double, 1> lo(0.0), hi(1.0), p(1.0);
  Domain<1> d1(lo, hi, Shape::Triangular);
  // In one dimension a triangular domain is just an interval, and both of its ends belong to it.
  EXPECT_TRUE(d1.inside(p));
  EXPECT_TRUE(d1.inside(lo));
  EXPECT_EQ(d1.display_shape(lo, hi), Shape::Triangular);
  EXPECT_THROW(d1.segmentIntersection(lo, hi, p), std::logic_error);

  VecMat::FixedVector<double, 3> l3, h3(1.0), q;
  Domain<3> d3(l3, h3, Shape::Triangular);
  q[0] = 0.5;
  q[1] = 0.5;
  q[2] = 1.0;
  // In three dimensions the triangle spans the first two coordinates and the third is an interval.
  // 0.5 + 0.5 = 1 is on the slanted face; below, 1.1 leaves the interval and 0.6 + 0.5 leaves the
  // triangle.
  EXPECT_TRUE(d3.inside(q));
  q[2] = 1.1;
  EXPECT_FALSE(d3.inside(q));
  q[2] = 0.5;
  q[0] = 0.6;
  EXPECT_FALSE(d3.inside(q));
  VecMat::FixedVector<double, 3> a3, b3(0.6);
  EXPECT_EQ(d3.display_shape(a3, b3), Shape::Triangular);

  VecMat::FixedVector<double, 4> l4;
  // A domain of four dimensions can be built, but asking it for containment or a display shape
  // throws.
  Domain<4> d4(l4, l4, Shape::Rectangular);
  EXPECT_THROW(d4.inside(l4), std::logic_error);
  EXPECT_THROW(d4.display_shape(l4, l4), std::logic_error);
}

TEST(Domain, DisplayShapeAndVertices) {
  Domain<2> const tri = unit(Shape::Triangular);
  // A view of a triangular domain is only triangular if it reaches past the hypotenuse: 0.6 + 0.6
  // = 1.2 does, 0.4 + 0.4 = 0.8 does not and is drawn as a rectangle.
  EXPECT_EQ(tri.display_shape(v2(0, 0), v2(0.6, 0.6)), Shape::Triangular);
  EXPECT_EQ(tri.display_shape(v2(0.6, 0.6), v2(0, 0)), Shape::Triangular);  // corners reordered
  EXPECT_EQ(tri.display_shape(v2(0, 0), v2(0.4, 0.4)), Shape::Rectangular);
  EXPECT_EQ(unit(Shape::Rectangular).display_shape(v2(0, 0), v2(0.6, 0.6)), Shape::Rectangular);

  // The argument is the shrink factor. Zero leaves the corners in place, and 0.5 further down
  // moves them halfway to the centre. The order is clockwise from the lower corner.
  auto const tv = tri.vertices(0);
  ASSERT_EQ(tv.size(), 3u);
  EXPECT_EQ(tv[0], v2(0, 0));
  EXPECT_EQ(tv[1], v2(0, 1));
  EXPECT_EQ(tv[2], v2(1, 0));
  auto const rv = unit(Shape::Rectangular).vertices(0);
  ASSERT_EQ(rv.size(), 4u);
  EXPECT_EQ(rv[2], v2(1, 1));
  EXPECT_EQ(rv[3], v2(1, 0));
  auto const shrunk = unit(Shape::Rectangular).vertices(0.5);
  EXPECT_EQ(shrunk[0], v2(0.25, 0.25));
  EXPECT_EQ(shrunk[2], v2(0.75, 0.75));
}

TEST(Domain, CopyHasItsOwnCorners) {
  Domain<2> a = unit(Shape::Triangular);
  Domain<2> b(a);
  // lower_ is the same object as corners_[0]. If a copy stayed tied to the corners of its source,
  // this write would change a.
  b.lower_[0] = -1;
  EXPECT_EQ(a.lower_[0], 0.0);
  EXPECT_EQ(b.corners_[0][0], -1.0);
  a = b;
  EXPECT_EQ(a.corners_[0][0], -1.0);
  // Assignment must copy the values and leave lower_ tied to the corners of a itself, not to those
  // of b.
  EXPECT_EQ(&a.lower_, &a.corners_[0]);
}

TEST(Domain, SegmentIntersection) {
  V2 out;
  unit(Shape::Rectangular).segmentIntersection(v2(0.5, 0.5), v2(1.5, 0.5), out);
  EXPECT_EQ(out, v2(1, 0.5));
  unit(Shape::Triangular).segmentIntersection(v2(0.2, 0.2), v2(1, 1), out);
  EXPECT_NEAR(out[0], 0.5, 1e-15);
  EXPECT_NEAR(out[1], 0.5, 1e-15);
  // The exception of the rectangle helper passes through to the caller of the domain.
  EXPECT_THROW(unit(Shape::Rectangular).segmentIntersection(v2(2, 2), v2(3, 2), out), std::logic_error);
}

TEST(Boundary, CarriesTagAndExtensionFlag) {
  Boundary<2> b(v2(0, 0), v2(1, 1), Shape::Triangular);
  EXPECT_EQ(b.tag(), 0);
  EXPECT_TRUE(b.boundaryExtensions());
  // On a non-const object the accessor returns a reference, so writing to it changes the boundary
  // itself, and the copy below takes over the new value.
  bool& flag = b.boundaryExtensions();
  flag = false;
  Boundary<2> c(b);
  EXPECT_FALSE(c.boundaryExtensions());
  EXPECT_TRUE(c.inside(v2(0.5, 0.5)));
  Boundary<1> unitInterval(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                           Shape::Rectangular);
  EXPECT_TRUE(unitInterval.boundaryExtensions());
}

TEST(Grid, CoordinatesKeepGlobalNumbering) {
  Grid<2> g(Domain<2>(v2(-1, 0), v2(1, 2), Shape::Rectangular), u2(11, 5), u2(50, 0));
  EXPECT_EQ(g.local_coords(u2(0, 0)), g.lower_);
  EXPECT_EQ(g.local_coords(u2(10, 4)), g.upper_);
  // n points make n - 1 steps: 2 / 10 = 0.2 along x and 2 / 4 = 0.5 along y, so (5, 2) is (-1 + 5
  // * 0.2, 2 * 0.5) = (0, 1).
  EXPECT_EQ(g.local_coords(u2(5, 2)), v2(0, 1));
  EXPECT_EQ(g.global_coords(u2(50, 0)), g.local_coords(u2(0, 0)));
  // Global indices include the offset: 60 - 50 = 10 is the last local index along x.
  EXPECT_EQ(g.global_coords(u2(60, 4)), g.upper_);
}

TEST(GridDeathTest, IndexOutsideStops) {
  Grid<2> g(unit(Shape::Rectangular), u2(3, 3), u2(10, 0));
  EXPECT_DEATH(g.local_coords(u2(3, 0)), "0 <= point\\[i\\] and point\\[i\\] < n_points_\\[i\\]");
  // With offset 10 and three points, the valid global indices along x are 10 to 12. The checks
  // take the nearest index on either side, 9 and 13. The pattern is a regular expression, so the
  // brackets are escaped.
  EXPECT_DEATH(g.global_coords(u2(9, 0)), "offsets_\\[i\\] <= point\\[i\\]");
  EXPECT_DEATH(g.global_coords(u2(13, 0)), "offsets_\\[i\\] <= point\\[i\\]");
}

TEST(Grid, EqualityAndProduct) {
  Grid<2> a(unit(Shape::Triangular), u2(11, 11), u2(0, 0));
  Grid<2> b = a;
  EXPECT_TRUE(a == b);
  // Two grids that cover the same points with different numbering are not equal.
  b.offsets_[1] = 1;
  EXPECT_FALSE(a == b);
  b = a;
  b.shape_ = Shape::Rectangular;
  EXPECT_FALSE(a == b);

  Grid<1> s(Domain<1>(VecMat::FixedVector<double, 1>(-2.0), VecMat::FixedVector<double, 1>(3.0),
                      Shape::Rectangular),
            VecMat::FixedVector<unsigned long, 1>(6ul), VecMat::FixedVector<unsigned long, 1>(0ul));
  // The first two dimensions and the shape come from a, the third from s, which has step 1 from -2
  // to 3. Index 5 there gives 3.
  Grid<3> p = product_grid<2, 1>(a, s);
  EXPECT_EQ(p.shape_, Shape::Triangular);
  VecMat::FixedVector<unsigned long, 3> idx;
  // idx[1] is never set; the expected x[1] = 0 relies on vectors starting at zero.
  idx[0] = 10;
  idx[2] = 5;
  auto const x = p.local_coords(idx);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(x[2], 3.0);
}

TEST(Grid, JsonForm) {
  Grid<2> g(Domain<2>(v2(0, 0), v2(1, 0.5), Shape::Triangular), u2(3, 4), u2(0, 2));
  nlohmann::json j = g;
  // The corners appear twice in the output, once as a list and once as lower_ and upper_.
  EXPECT_EQ(j["corners_"].dump(), R"([{"data_":[0.0,0.0]},{"data_":[1.0,0.5]}])");
  EXPECT_EQ(j["lower_"].dump(), R"({"data_":[0.0,0.0]})");
  EXPECT_EQ(j["upper_"].dump(), R"({"data_":[1.0,0.5]})");
  EXPECT_EQ(j["n_points_"].dump(), R"({"data_":[3,4]})");
  EXPECT_EQ(j["offsets_"].dump(), R"({"data_":[0,2]})");
  EXPECT_EQ(j["shape_"], "Triangular");
}

TEST(Subdivision, PartsShareBordersAndGlobalNumbering) {
  struct Case {
    unsigned long n;
    U2 offsets;
    unsigned long partPoints;
    std::string warnings;
  };
  // The number of cells must divide evenly among the parts. 101 points make 100 cells, so two
  // parts get 50 cells and 51 points. 100 points make 99 cells, which is cut to 98; that leaves 99
  // points in all and 50 per part, with one warning per dimension.
  Case const cases[] = {
      {101, u2(0, 0), 51, ""},
      {100, u2(0, 0), 50,
       "WARNING: Subdivision<2>::initialize_grids(): grid_.n_points()(0) reset to 99\n"
       "WARNING: Subdivision<2>::initialize_grids(): grid_.n_points()(1) reset to 99\n"},
      {101, u2(10, 20), 51, ""},
  };
  for (Case const& c : cases) {
    Grid<2> whole(unit(Shape::Rectangular), u2(c.n, c.n), c.offsets);
    testing::internal::CaptureStderr();
    Subdivision<2> sub(whole, u2(2, 2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings);
    EXPECT_EQ(whole.n_points_, u2(c.n, c.n));  // the caller's grid is not changed
    unsigned long const cells = c.partPoints - 1;
    for (unsigned long i = 0; i < 2; ++i)
      for (unsigned long j = 0; j < 2; ++j) {
        Grid<2> const& part = sub.subdomain(u2(i, j));
        EXPECT_EQ(part.n_points_, u2(c.partPoints, c.partPoints));
        // Parts advance by cells, not by points, so neighbours share a border point. With offset
        // 10 the second part starts at 50 + 10 = 60, the last index of the first.
        EXPECT_EQ(part.offsets_, u2(cells * i + c.offsets[0], cells * j + c.offsets[1]));
        EXPECT_EQ(part.lower_, v2(0.5 * i, 0.5 * j));
        EXPECT_EQ(part.upper_, v2(0.5 * (i + 1), 0.5 * (j + 1)));
        EXPECT_EQ(part.shape_, Shape::Rectangular);
        // A global point has the same coordinates in the part and in the
        // whole (reduced) grid.
        U2 g = u2(part.offsets_[0] + cells, part.offsets_[1]);
        // g is on the far x border of the part. The comparison uses sub.grid() because the
        // caller's grid with 100 points has spacing 1/99, while the reduced one has 1/98.
        EXPECT_EQ(part.global_coords(g), sub.grid().global_coords(g));
      }
  }
}

TEST(Subdivision, TriangularPartsAndBadIndex) {
  Grid<2> whole(unit(Shape::Triangular), u2(101, 101), u2(0, 0));
  Subdivision<2> sub(whole, u2(2, 2));
  // This part ends at (0.5, 0.5), so it touches the hypotenuse in its corner only and stays a full
  // rectangle. The next two are cut by the hypotenuse, and the last one lies beyond it.
  EXPECT_EQ(sub.subdomain(u2(0, 0)).shape_, Shape::Rectangular);
  EXPECT_EQ(sub.subdomain(u2(0, 1)).shape_, Shape::Triangular);
  EXPECT_EQ(sub.subdomain(u2(1, 0)).shape_, Shape::Triangular);
  EXPECT_EQ(sub.subdomain(u2(1, 1)).shape_, Shape::Outside);
  EXPECT_THROW(sub.subdomain(u2(2, 0)), std::out_of_range);

  VecMat::FixedVector<unsigned long, 3> n3(9ul), p3(2ul);
  Grid<3> cube(Domain<3>(VecMat::FixedVector<double, 3>(), VecMat::FixedVector<double, 3>(1.0), Shape::Triangular),
               n3, VecMat::FixedVector<unsigned long, 3>());
  Subdivision<3> sub3(cube, p3);
  VecMat::FixedVector<unsigned long, 3> last(1ul);
  // In three dimensions the last part is rectangular although the whole is triangular; in two
  // dimensions it was Outside.
  EXPECT_EQ(sub3.subdomain(last).shape_, Shape::Rectangular);
  // Nine points make 8 cells, 4 per part, so the second part starts at index 4.
  EXPECT_EQ(sub3.subdomain(last).offsets_, (VecMat::FixedVector<unsigned long, 3>(4ul)));
}

TEST(Scales, FromGrid) {
  Grid<2> g(Domain<2>(v2(-1, 0), v2(1, 2), Shape::Rectangular), u2(11, 11), u2(0, 0));
  Scales<2> const s(g);
  // The extent is divided by the number of points, 11, and not by the 10 steps between them.
  EXPECT_DOUBLE_EQ(s.cellSize_[0], 2.0 / 11);
  EXPECT_DOUBLE_EQ(s.cellSize_[1], 2.0 / 11);
  EXPECT_EQ(s.stateScales_, v2(2, 2));
  EXPECT_EQ(s.max_n_points_, 11u);
  // The largest component counts after division by the state scales: max(1 / 2, 3 / 2) = 1.5.
  EXPECT_EQ(s.weightedNorm(v2(1, -3)), 1.5);
  EXPECT_EQ(s.weightedNorm(v2(0, 0)), 0.0);
  EXPECT_EQ(s.weakShockReltol_, 0.001);

  // Kept in step with the grid by update().
  g.upper_ = v2(4, 2);
  g.n_points_ = u2(5, 21);
  // s refers to g and reads its present values here; until then the stored scales are the old
  // ones. The call works on a const object.
  s.update();
  EXPECT_EQ(s.stateScales_, v2(5, 2));
  EXPECT_EQ(s.max_n_points_, 21u);

  // Upper and lower bound along y are now equal, and an extent of zero can't serve as a scale.
  g.upper_[1] = 0;
  EXPECT_THROW(s.update(), std::logic_error);
}

TEST(Scales, CancelTable) {
  struct Case {
    V2 a, b;
    double reltol, abstol;
    bool equal;
  };
  // Two vectors cancel if their difference is strictly below the relative or the absolute bound.
  // In the last case 0.05 is measured against 0.001 * 100 = 0.1, not against its own small
  // component.
  Case const cases[] = {
      {v2(1, 1), v2(1.0005, 1), 0.001, 0, true},
      {v2(0, 0), v2(0, 0), 0.001, 0, false},  // neither strict test holds
      {v2(0, 0), v2(0, 0), 0.001, 1e-9, true},
      {v2(1, 1), v2(1.002, 1), 0.001, 0, false},
      {v2(100, 0), v2(100, 0.05), 0.001, 0, true},  // relative to the larger component
  };
  for (Case const& c : cases) {
    bool const equal = Scales<2>::cancel(c.a, c.b, c.reltol, c.abstol);
    EXPECT_EQ(equal, c.equal) << c.a << " / " << c.b;
  }
}

TEST(Scales, PrintOnDebugChannel) {
  Grid<2> g(unit(Shape::Rectangular), u2(4, 2), u2(0, 0));
  // The constructor prints only while this channel is on, so it has to be added before s is built.
  // It is removed again to keep later tests quiet.
  Debug::add("Scales");
  testing::internal::CaptureStderr();
  Scales<2> s(g);
  std::string const err = testing::internal::GetCapturedStderr();
  Debug::remove("Scales");
  EXPECT_EQ(err,
            "cellSize_ = 0.25 0.5\nmax_n_points_ = 4\nstateScales_ = 1 1\nweakShockReltol_ = 0.001\n"
            "weakShockAbstol_ = 0.001\nzeroSpeedReltol_ = 0.001\nzeroSpeedAbstol_ = 0.001\n"
            "zeroFluxReltol_ = 0.001\nzeroFluxAbstol_ = 0.001\n");
}

TEST(Interval, TwoAdjacentBounds) {
  Interval speeds{{0.0, 3.0}};
  EXPECT_EQ(speeds.lower(), 0.0);
  EXPECT_EQ(speeds.upper(), 3.0);
  // data() gives write access to the stored bounds, and upper() reads the second of them afresh.
  speeds.data()[1] = 4.0;
  EXPECT_EQ(speeds.upper(), 4.0);
}
