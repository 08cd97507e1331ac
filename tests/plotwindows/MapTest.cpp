// Space maps: identity over rectangular work areas, the shear that shows a
// right triangle as an equilateral one, and the maps fixed by vectors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "TestWorkArea.h"
#include "Points.h"
#include "plot/Linear2dMap.h"
#include "plot/Linear3dMap.h"
#include "plot/ParamSpaceMap.h"
#include "plot/StateSpaceMap.h"
#include "plot/WaveManifoldMap.h"
#include "plenar/CompositeMap.h"
#include "plenar/PlotScalingMaps.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V3 = VecMat::FixedVector<double, 3>;
// Half the square root of 3, the height of an equilateral triangle of side 1.
constexpr double H = 0.8660254037844386;


// Applies the map to a plane point and returns the result by value, so that tests can compare
// whole arrays.
std::array<double, 2> image(plenar::Map const& m, std::array<double, 2> const& in) {
  std::array<double, 2> out{};
  m.apply(in, out);
  return out;
}
std::array<double, 2> preimage(plenar::Map const& m, std::array<double, 2> const& in) {
  std::array<double, 2> out{};
  m.apply_inverse(in, out);
  return out;
}

plenar::Space const& stateSpace() {
  // A static local gives all tests the same space and keeps it alive until the process ends, so a
  // map may hold a reference to it.
  static plenar::Space const s("State Space", 2);
  return s;
}

TEST(WorkAreaMap, RectangularWorkAreaIsTheIdentity) {
  TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), Shape::Rectangular));
  StateSpaceMap map(stateSpace(), w.notifier);
  EXPECT_FALSE(map.sheared());
  // The second point lies far outside the unit box, so the identity is not confined to the work
  // area. The comparison is exact because the coordinates must pass through without any arithmetic
  // that rounds.
  for (auto p : {std::array<double, 2>{0.3, 0.7}, std::array<double, 2>{-5, 12}}) {
    EXPECT_EQ(image(map, p), p);
    EXPECT_EQ(preimage(map, p), p);
  }
  EXPECT_EQ(map.subscriberId(), "StateSpaceMap");
}

TEST(WorkAreaMap, TriangularSquareBecomesEquilateral) {
  TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  StateSpaceMap map(stateSpace(), w.notifier);
  ASSERT_TRUE(map.sheared());
  struct Case {
    std::array<double, 2> in, out;
  } const cases[] = {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0.5, H}}};
  for (auto const& c : cases) {
    auto const got = image(map, c.in);
    EXPECT_NEAR(got[0], c.out[0], 1e-15);
    EXPECT_NEAR(got[1], c.out[1], 1e-15);
    auto const back = preimage(map, got);
    // The way back is allowed ten times the error of the way out, since it starts from an image
    // that is already rounded.
    EXPECT_NEAR(back[0], c.in[0], 1e-14);
    EXPECT_NEAR(back[1], c.in[1], 1e-14);
  }
  // The three images are the vertices of an equilateral triangle.
  auto const a = image(map, {1, 0}), b = image(map, {0, 1});
  // The images are (1, 0) and (0.5, H), and the distance between them is the root of 0.25 + 0.75,
  // which is 1. The other two sides start at the origin and have length 1 by the cases above.
  EXPECT_NEAR(std::hypot(a[0] - b[0], a[1] - b[1]), 1.0, 1e-15);
}

TEST(WorkAreaMap, FollowsTheLowerCornerOnlyAfterThePublication) {
  TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  ParamSpaceMap map(stateSpace(), w.notifier);
  // The corners are changed without a notification, so the map still works with what it read when
  // it was built.
  w.area.lower_ = v(0.2, 0.1);
  w.area.upper_ = v(0.7, 0.6);  // only (0.7, 0.6) pokes out of the triangle
  auto const before = image(map, {0.2, 0.1});
  // About the old centre the shear adds half of v to u: 0.2 + 0.1 / 2 = 0.25.
  EXPECT_NEAR(before[0], 0.25, 1e-15);  // the old centre (0, 0) still holds
  w.notifier.notify();
  ASSERT_TRUE(map.sheared());
  auto const after = image(map, {0.2, 0.1});
  // The shear is now taken about (0.2, 0.1), and a centre is its own image.
  EXPECT_NEAR(after[0], 0.2, 1e-15);
  EXPECT_NEAR(after[1], 0.1, 1e-15);
  // Back to a box inside the triangle: the identity again.
  w.area.upper_ = v(0.4, 0.4);
  w.notifier.notify();
  EXPECT_FALSE(map.sheared());
  EXPECT_EQ(image(map, {0.3, 0.3}), (std::array<double, 2>{0.3, 0.3}));
}

TEST(WorkAreaMap, WaveManifoldKeepsTheSpeed) {
  Domain<3> domain(v(0, 0, -1), v(1, 1, 2), Shape::Triangular);
  WorkArea<3> area(domain);
  WorkAreaNotifier<3> notifier("Left Wave Manifold WorkArea", area, {"u", "v", "s"});
  plenar::Space const space("Left Wave Manifold", 3);
  WaveManifoldMap map(space, notifier);
  ASSERT_TRUE(map.sheared());
  std::array<double, 3> const in{0, 1, 1.75};
  std::array<double, 3> out{}, back{};
  map.apply(in, out);
  EXPECT_NEAR(out[0], 0.5, 1e-15);
  EXPECT_NEAR(out[1], H, 1e-15);
  // The speed is compared exactly, unlike u and v, because the shear must not touch it.
  EXPECT_EQ(out[2], 1.75);
  map.apply_inverse(out, back);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(back[i], in[i], 1e-14);
}

// What a plot window draws through its view map as a matrix (the work
// area's map, then the scaling of the range) lands where the map sends it
// point by point: identity, shear about a moved lower corner, and the wave
// manifold's speed axis, each alone and followed by the plot's scaling.
TEST(WorkAreaMap, ItsMatrixMapsAsTheMapDoes) {
  TestWorkArea rectangular(Domain<2>(v(0, 0), v(1, 1), Shape::Rectangular));
  TestWorkArea triangular(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  triangular.area.lower_ = v(0.2, 0.1);
  triangular.area.upper_ = v(0.7, 0.6);
  // The corners have to be published before the map over this area is built below, so that it
  // shears about (0.2, 0.1).
  triangular.notifier.notify();
  Domain<3> domain(v(0, 0, -1), v(1, 1, 2), Shape::Triangular);
  WorkArea<3> area(domain);
  WorkAreaNotifier<3> notifier("Left Wave Manifold WorkArea", area, {"u", "v", "s"});
  plenar::Space const space("Left Wave Manifold", 3);
  StateSpaceMap identity(stateSpace(), rectangular.notifier);
  StateSpaceMap shear(stateSpace(), triangular.notifier);
  ASSERT_TRUE(shear.sheared());
  WaveManifoldMap wave(space, notifier);
  ASSERT_TRUE(wave.sheared());
  plenar::Plot2dScalingMap scaling2(stateSpace(), stateSpace(), 1.6);
  scaling2.set_range({-0.5, 0.2, 1.5, 0.9});
  plenar::Plot3dScalingMap scaling3(space, space, false);
  scaling3.set_range({0.1, -0.3, -2, 0.8, 1.2, 3});
  plenar::CompositeMap const shearScaled(shear, scaling2), waveScaled(wave, scaling3);
  // Three points of three coordinates each. The second lies far outside the work areas, where an
  // error in a matrix coefficient shows most.
  std::vector<double> const points{0.3, 0.7, 1.25, -5, 12, -0.5, 0, 1, 0.75};
  // The element type is spelled out because the addresses have different types and a plain braced
  // list could not be deduced.
  for (plenar::Map const* map :
       std::initializer_list<plenar::Map const*>{&identity, &shear, &wave, &shearScaled, &waveScaled}) {
    std::array<double, 16> m{};
    ASSERT_TRUE(map->affine(m));
    std::size_t const n = map->domain().dim();
    for (std::size_t p = 0; p + 2 < points.size(); p += 3) {
      // A plane map ignores the third coordinate, so it is set to 0 to keep it out of the matrix
      // product.
      std::array<double, 3> in{points[p], points[p + 1], n == 3 ? points[p + 2] : 0.0};
      std::vector<double> const want = map->image_of(std::span<const double>(in.data(), n));
      for (std::size_t row = 0; row < 3; ++row) {
        // The matrix is stored column after column. Elements 12 to 14 hold the translation, and
        // m[col * 4 + row] is the coefficient of one input coordinate.
        double got = m[12 + row];
        for (std::size_t col = 0; col < 3; ++col) got += m[col * 4 + row] * in[col];
        // A plane map gives two coordinates, so its matrix must leave the third at 0.
        EXPECT_NEAR(got, row < want.size() ? want[row] : 0.0, 1e-13) << "row " << row << " of point " << p / 3;
      }
    }
  }
}

TEST(LinearMaps, SendEveryVectorToItsImage) {
  Linear2dMap m2(stateSpace());
  // The arguments come in pairs, a vector and then its image. Here (1, 0) goes to (2, 0) and (0,
  // 1) to (0, 3), so (1, 1) must go to (2, 3).
  m2.setUp(v(1, 0), v(2, 0), v(0, 1), v(0, 3));
  EXPECT_EQ(image(m2, {1, 1}), (std::array<double, 2>{2, 3}));
  EXPECT_EQ(preimage(m2, {2, 3}), (std::array<double, 2>{1, 1}));

  plenar::Space const space("Space", 3);
  Linear3dMap m3(space);
  // The three vectors must be linearly independent to fix a map, and their determinant is 5. The
  // images below also have the determinant 5, so the map can be inverted.
  V3 const a[3] = {v(1, 1, 0), v(0, 2, 1), v(3, 0, 1)};
  V3 const b[3] = {v(0, 0, 1), v(4, -1, 2), v(1, 1, 1)};
  m3.setUp(a[0], b[0], a[1], b[1], a[2], b[2]);
  for (int k = 0; k < 3; ++k) {
    std::array<double, 3> out{}, back{};
    m3.apply(std::span<const double>(a[k].data(), 3), out);
    m3.apply_inverse(out, back);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(out[i], b[k][i], 1e-13) << k;
      EXPECT_NEAR(back[i], a[k][i], 1e-13) << k;
    }
  }
}

}  // namespace

namespace {
TEST(WorkAreaMap, FollowsAReplayedCornerLine) {
  TestWorkArea w(Domain<2>(v(0, 0), v(1, 1), Shape::Triangular));
  StateSpaceMap map(stateSpace(), w.notifier);
  ASSERT_TRUE(map.sheared());
  // The journal form is the number of values and then the values. The corner (0.4, 0.4) has the
  // sum 0.8 and lies inside the triangle.
  std::istringstream line(" 2 0.4 0.4");
  // There is no notify() here, so the replay itself must publish the corner for the map to follow.
  w.notifier.upperRight_.replay(line);
  EXPECT_FALSE(map.sheared());
}
}  // namespace
