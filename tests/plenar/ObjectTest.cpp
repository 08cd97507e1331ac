// Spaces, handles over shared bodies, copy on write, hiding and showing,
// attributes, and what each kind of object draws.
#include "Support.h"

#include <plenar/Arrow.h>
#include <plenar/Axes.h>
#include <plenar/Axis.h>
#include <plenar/Bond.h>
#include <plenar/BoundingBox.h>
#include <plenar/MultiPolygon.h>
#include <plenar/MultiPolyline.h>
#include <plenar/Point.h>
#include <plenar/Polygon.h>
#include <plenar/Polyline.h>
#include <plenar/Proj2dMap.h>
#include <plenar/Proj3dMap.h>
#include <plenar/CompositeMap.h>
#include <plenar/Text.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace plenar;
using namespace plenar::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GUIEnvironment);

// Runs f and returns what it wrote to stderr. GoogleTest allows one capture at a time, so f must
// not start its own.
std::string captured_stderr(const std::function<void()>& f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

TEST(Space, EqualityIsByNameAndDimension) {
  EXPECT_TRUE(Space("x", 2) == Space("x", 2));
  EXPECT_FALSE(Space("x", 3) == Space("x", 2));
  EXPECT_FALSE(Space("y", 2) == Space("x", 2));
  std::ostringstream os;
  os << Space("state space", 2);
  EXPECT_EQ(os.str(), "#Space 2 state space\n");
}

TEST(Space, ReadsItsLineAndRefusesBadDimensions) {
  // The text starts after the #Space keyword. The name runs to the end of the line and may contain
  // blanks.
  std::istringstream good(" 2 two words\n");
  const ActualSpace s(good);
  EXPECT_EQ(s.dim(), 2u);
  EXPECT_EQ(s.name(), "two words");
  // A negative dimension, one too large for 32 bits and a line without its newline. None of them
  // throws; the space falls back to dimension 0 and a default name.
  for (const char* text : {" -2 minus\n", " 100000000000 huge\n", " 2 no newline"}) {
    std::istringstream is(text);
    const ActualSpace bad(is);
    EXPECT_EQ(bad.dim(), 0u) << text;
    EXPECT_EQ(bad.name(), "default space") << text;
  }
}

TEST(Handle, WithoutABodyWarnsAndAnswersHarmlessly) {
  GeomObj empty;
  EXPECT_EQ(captured_stderr([&] {
              const Space& s = empty.space();
              EXPECT_EQ(s.dim(), 0u);
              EXPECT_EQ(s.name(), "null");
            }),
            "WARNING: GeomObj::space(): actual_ == nullptr\n");
  EXPECT_EQ(captured_stderr([&] { empty.obscure(); }), "WARNING: GeomObj::obscure(): actual_ == nullptr\n");
  EXPECT_EQ(captured_stderr([&] { empty.reveal(); }), "WARNING: GeomObj::reveal(): actual_ == nullptr\n");
  // The entry added here must not survive: the next call has to return an empty list again, or one
  // empty handle would leak attributes into others.
  captured_stderr([&] { empty.attributes().emplace_back(Graphics::Thick); });
  EXPECT_EQ(captured_stderr([&] { EXPECT_TRUE(empty.attributes().empty()); }),
            "WARNING: GeomObj::attributes(): actual_ == nullptr\n");
  std::ostringstream os;
  empty.print(os);
  EXPECT_EQ(os.str(), "nullptr\n");
  // Mapping an empty handle gives another empty handle instead of throwing.
  const GeomObj image(IdentityMap(plane), empty);
  EXPECT_TRUE(image.empty());
}

// Data edits copy first; hiding, showing and attributes act on the shared
// body.
TEST(CopyOnWrite, DataEditsCopyFirst) {
  Point a(plane);
  a[0] = 1;
  Point b = a;
  EXPECT_TRUE(a.same_body(b));
  // The write through b detaches it first, so a keeps its 1 and b alone becomes 2.
  b[0] = 2;
  EXPECT_FALSE(a.same_body(b));
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(b[0], 2);

  // A body that is not shared changes in place.
  const ActualPoint* before = b.actual_point();
  // The write above made b the sole owner of its body. Writing by index, by colour and through the
  // span must then all keep the same body, so the pointer stays equal.
  b[1] = 3;
  b.color() = Color::RED;
  std::span<double> x = b;
  x[0] = 4;
  EXPECT_EQ(b.actual_point(), before);
  EXPECT_EQ(b[0], 4);

  Polyline p(plane, 3);
  Polyline q = p;
  q[1][0] = 5;
  // Coordinates lie flat, point after point: coordinate 0 of point 1 in the plane is at 1 * 2 + 0
  // = 2.
  EXPECT_EQ(p.coords()[2], 0);
  EXPECT_EQ(q.coords()[2], 5);
  Polyline r = q;
  // coords() on a non-const handle hands out writable storage, so it has to detach r from q just
  // as indexing does.
  r.coords()[0] = 7;
  EXPECT_EQ(q.coords()[0], 0);

  Polygon g(plane, 2);
  g.fill_color() = Color::BLUE;
  Polygon h = g;
  // This write makes h copy the body. The copy must carry the fill colour and also the saved one,
  // or a later reveal could bring back a wrong colour.
  h[0][0] = 1;
  EXPECT_EQ(std::as_const(h).fill_color(), Color::BLUE);
  EXPECT_EQ(h.actual_polygon()->saved_fill_color(), g.actual_polygon()->saved_fill_color());

  Text t(plane, "t", 12, Graphics::Above);
  Text u = t;
  u.origin(1) = 2;
  EXPECT_EQ(t.origin(1), 0);
  // The plane has coordinates 0 and 1, so 2 is the first bad index. Both the writable and the
  // const access check it.
  EXPECT_THROW(u.origin(2), std::out_of_range);
  EXPECT_THROW(a[2], std::out_of_range);
  EXPECT_THROW(std::as_const(a)[2], std::out_of_range);
}

TEST(CopyOnWrite, HidingShowingAndAttributesActOnTheSharedBody) {
  Point a(plane);
  a.color() = Color::RED;
  Point b = a;
  // Hiding does not detach b: the body stays shared, so a turns to the background colour with it.
  b.obscure();
  EXPECT_TRUE(a.same_body(b));
  // Read through const handles: the writable colour() would copy first.
  EXPECT_EQ(std::as_const(a).color(), Color::BACKGROUND);
  // The saved colour lives in the shared body, so showing through a undoes the hiding done through
  // b.
  a.reveal();
  EXPECT_EQ(std::as_const(b).color(), Color::RED);

  b.attributes().emplace_back(Graphics::Dashed);
  EXPECT_TRUE(a.same_body(b));
  ASSERT_EQ(a.attributes().size(), 1u);
  EXPECT_EQ(a.attributes()[0].line_style(), Graphics::Dashed);
  // The copy made by the next data edit keeps the attributes.
  b[0] = 1;
  EXPECT_EQ(b.attributes().size(), 1u);
}

TEST(ColorState, SurvivesHidingAndShowing) {
  Point p(plane);
  p.color() = Color::GREEN;
  p.obscure();
  // Hiding twice must not save the background colour over the green one, or the reveal below would
  // leave the point invisible.
  p.obscure();
  p.reveal();
  EXPECT_EQ(std::as_const(p).color(), Color::GREEN);
  // A colour set while hidden is replaced by the saved colour when shown.
  p.obscure();
  p.color() = Color::BLUE;
  p.reveal();
  EXPECT_EQ(std::as_const(p).color(), Color::GREEN);

  Polygon g(plane, 3);
  g.fill_color() = Color::YELLOW;
  g.obscure();
  // Hiding a polygon changes what color() reports, while fill_color() still reads yellow.
  EXPECT_EQ(std::as_const(g).fill_color(), Color::YELLOW);
  EXPECT_EQ(std::as_const(g).color(), Color::BACKGROUND);
}

class Drawing : public ::testing::Test {
protected:
  TestView view{plane};
  // The recorder is built on the view's canvas, so view must be declared before it.
  Recorder rec{view.canvas()};
};

TEST_F(Drawing, AttributesApplyToTheirObjectOnly) {
  Polyline thick(plane, 2), plain(plane, 2);
  thick.attributes().emplace_back(Graphics::Thick);
  thick.draw(rec);
  plain.draw(rec);
  std::vector<int> widths;
  for (const Call& c : rec.named("line_width")) widths.push_back(c.value);
  // The list spans both draws. The thick width is followed by the default one, so the plain line
  // does not inherit it.
  EXPECT_THAT(widths, ElementsAre(Graphics::default_linewidth(), Graphics::Thick, Graphics::default_linewidth()));
}

TEST_F(Drawing, ArrowShape) {
  // The arrow's colours come first, then a nested point with its own colours, then the origin and
  // the vector from origin to tip, one per line.
  std::istringstream is("c 1 0 0 c 1 0 0 false #Point c 1 1 1 c 1 1 1 false\n0 0\n1 0\n");
  const Arrow arrow(plane, is);
  arrow.draw(rec);
  const auto lines = rec.named("polyline");
  ASSERT_EQ(lines.size(), 1u);
  // One stroke of five points: origin, tip, one corner of the head, the other corner, tip again.
  // The corners lie about 0.173 behind the tip and 0.1 to either side, so the head's sides are 0.2
  // long.
  const std::vector<double> expected{0, 0, 1, 0, 0.8267949192431123, -0.10000000149011612,
                                     0.8267949192431123, 0.10000000149011612, 1, 0};
  ASSERT_EQ(lines[0].coords.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(lines[0].coords[k], expected[k], 1e-15);

  const Space space4("four", 4);
  std::istringstream is4("c 1 0 0 c 1 0 0 false #Point c 1 1 1 c 1 1 1 false\n0 0 0 0\n1 0 0 0\n");
  EXPECT_THROW(Arrow(space4, is4).draw(rec), std::domain_error);
}

TEST_F(Drawing, BondGeometry) {
  std::istringstream is("c 1 1 1 c 1 1 1 false\n0 0 3 4\n");
  const Bond bond(plane, is);
  // From (0, 0) to (3, 4) the length is the root of 9 + 16, which is 5.
  EXPECT_DOUBLE_EQ(bond.length(), 5);
  EXPECT_EQ(bond.interpolant(0)[1], 0);
  EXPECT_EQ(bond.interpolant(1)[1], 4);
  EXPECT_EQ(bond.interpolant(0.5)[0], bond.midpoint()[0]);
  // The parameter is not clamped to the range 0 to 1: at 2 the line runs on past its end, to x = 0
  // + 2 * 3 = 6.
  EXPECT_EQ(bond.interpolant(2)[0], 6);
}

TEST_F(Drawing, CollectionsDrawTheirMembersInTheirOwnColours) {
  MultiPolyline empty(plane);
  empty.draw(rec);
  EXPECT_TRUE(rec.named("multipolyline").empty());

  Polyline p(plane, 2);
  p.color() = Color::RED;
  MultiPolyline m(plane);
  m.add(p);
  // Adding the same polyline again gives a second member; duplicates are kept and drawn twice.
  m.add(p);
  // Changing the polyline through its own handle leaves the members alone.
  p[0][0] = 9;
  m.draw(rec);
  auto lines = rec.named("multipolyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].coords[0], 0);
  EXPECT_EQ(lines[1].color, Color::RED);

  m.obscure();
  rec.calls.clear();
  m.draw(rec);
  // Hiding the collection overrides the members' red, and showing it brings the red back, so the
  // members' own colours are not lost meanwhile.
  EXPECT_EQ(rec.named("multipolyline")[0].color, Color::BACKGROUND);
  m.reveal();
  rec.calls.clear();
  m.draw(rec);
  EXPECT_EQ(rec.named("multipolyline")[0].color, Color::RED);

  // The other space has the same dimension but another name, which is enough for a refusal. The
  // member count below shows that nothing was added.
  EXPECT_THROW(m.add(Polyline(Space("other", 2), 1)), std::domain_error);
  EXPECT_EQ(m.members().size(), 2u);
}

TEST(Axis, LabelsShowTheValuesOfTheirCoordinate) {
  Axis axis(plane);
  axis.corner_inf() = {0, 0};
  axis.corner_sup() = {1, 0};
  axis.label_shift() = {0, -0.02};
  // Setting the corners does not have to lay out the labels; update() builds them from the current
  // values, so it is called after every change here.
  axis.actual_axis()->update();
  const auto& labels = axis.actual_axis()->labels();
  ASSERT_EQ(labels.size(), 6u);
  const char* texts[] = {"0.", "0.2", "0.4", "0.6", "0.8", "1."};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(labels[k].text(), texts[k]);
    EXPECT_NEAR(labels[k].origin(0), 0.2 * double(k), 1e-15);
    // A label sits at its point on the axis plus the label shift: 0 + -0.02 in the second
    // coordinate.
    EXPECT_DOUBLE_EQ(labels[k].origin(1), -0.02);
  }
  axis.nScaleNumbers() = 0;
  axis.actual_axis()->update();
  // A count of zero still leaves two labels. Switching hasScaleNumbers off is what empties the
  // list.
  EXPECT_EQ(axis.actual_axis()->labels().size(), 2u);
  axis.hasScaleNumbers() = false;
  axis.actual_axis()->update();
  EXPECT_TRUE(axis.actual_axis()->labels().empty());
}

TEST(Axis, LabelText) {
  // These texts have at most five characters, counting sign and point: 0.0625 gives 0.062 and
  // -0.125 gives -0.12. Whole numbers end in a point where it fits, so 12345 has none.
  const std::pair<double, const char*> cases[] = {{0, "0."},       {1, "1."},         {0.25, "0.25"},
                                                  {0.125, "0.125"}, {0.0625, "0.062"}, {-0.125, "-0.12"},
                                                  {12345, "12345"}, {123456, "12345"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ActualAxis::label_text(value), text) << value;
}

TEST(Axis, AProjectionIndexBeyondTheSpaceIsRefused) {
  Axis axis(plane);
  // The assignment itself accepts the bad index; the check comes in update().
  axis.projectionIndex() = 2;
  EXPECT_THROW(axis.actual_axis()->update(), std::out_of_range);
}

TEST(Axis, ImageMovesTheLineButKeepsTheValues) {
  const AffineMap twice(plane, Space("scaled", 2), 2, 0);
  Axis axis(plane);
  axis.corner_inf() = {0, 0};
  axis.corner_sup() = {1, 0};
  const Axis image(twice, axis);
  // The corner doubles from 1 to 2 and the last label moves with it, but its text stays "1.". The
  // image has its labels without a call of update().
  EXPECT_EQ(image.actual_axis()->cornerSup[0], 2);
  EXPECT_EQ(image.actual_axis()->labels().back().text(), "1.");
  EXPECT_EQ(image.actual_axis()->labels().back().origin(0), 2);
}

TEST(Axes, LayOutOneAxisPerCoordinate) {
  Axes axes(plane);
  axes.corner_inf(0) = -1;
  axes.corner_inf(1) = 0;
  axes.corner_sup(0) = 1;
  axes.corner_sup(1) = 2;
  EXPECT_THROW(axes.corner_inf(2), std::out_of_range);
  axes.actual_axes()->update();
  const auto& a = axes.actual_axes()->axes();
  ASSERT_EQ(a.size(), 2u);
  // Both axes start at the lower corner (-1, 0). The first runs to (1, 0) and the second to (-1,
  // 2), each changing just its own coordinate.
  EXPECT_EQ(a[0].actual_axis()->cornerInf, (std::vector<double>{-1, 0}));
  EXPECT_EQ(a[0].actual_axis()->cornerSup, (std::vector<double>{1, 0}));
  EXPECT_EQ(a[0].actual_axis()->textPosition, Graphics::Below);
  EXPECT_EQ(a[1].actual_axis()->cornerInf, (std::vector<double>{-1, 0}));
  EXPECT_EQ(a[1].actual_axis()->cornerSup, (std::vector<double>{-1, 2}));
  EXPECT_EQ(a[1].actual_axis()->textPosition, Graphics::Left);
  EXPECT_EQ(a[1].actual_axis()->projectionIndex, 1u);
  // An image in more dimensions than there are axes is refused.
  EXPECT_THROW(Axes(Proj3dMap(plane, Space("s", 3), 0, 1, 0, false), axes), std::out_of_range);
}

TEST_F(Drawing, BoundingBoxes) {
  BoundingBox box(plane);
  box.corner_sup(0) = 2;
  box.corner_sup(1) = 1;
  box.draw(rec);
  // The outline has five points, since the first is repeated to close it. The lower corner was not
  // set and is (0, 0).
  EXPECT_EQ(rec.named("polyline")[0].coords, (std::vector<double>{0, 0, 2, 0, 2, 1, 0, 1, 0, 0}));
  const Space space3("three", 3);
  BoundingBox cube(space3);
  for (int i = 0; i < 3; ++i) cube.corner_sup(i) = 1;
  rec.calls.clear();
  cube.draw(rec);
  EXPECT_EQ(rec.named("multipolyline").size(), 4u);
  EXPECT_THROW(BoundingBox(Space("four", 4)).draw(rec), std::domain_error);
  EXPECT_THROW(box.corner_inf(2), std::out_of_range);
}

TEST(Maps, Projections) {
  const Space five("five", 5), two("two", 2);
  const Proj2dMap p(five, two, 3, 0, false);
  const std::vector<double> x{1, 2, 3, 4, 5};
  std::vector<double> y(2);
  p.apply(x, y);
  // The two indices choose coordinates 3 and 0 in that order, so (1, 2, 3, 4, 5) gives (4, 1).
  EXPECT_EQ(y, (std::vector<double>{4, 1}));
  // The run is filled with 9 to show what the inverse writes: with the flag false the coordinates
  // outside the projection become 0, with it true they keep their 9.
  std::vector<double> back(5, 9);
  p.apply_inverse(std::vector<double>{7, 8}, back);
  EXPECT_EQ(back, (std::vector<double>{8, 0, 0, 7, 0}));
  const Proj2dMap keep(five, two, 3, 0, true);
  back.assign(5, 9);
  keep.apply_inverse(std::vector<double>{7, 8}, back);
  EXPECT_EQ(back, (std::vector<double>{8, 9, 9, 7, 9}));
  EXPECT_THROW(Proj3dMap(five, two, 0, 1, 2, false), std::logic_error);
}

// Indices beyond the runs a projection is given are refused instead of being
// read or written out of bounds.
TEST(Maps, ProjectionIndicesAreChecked) {
  const Space three("three", 3), two("two", 2);
  // The constructor accepts index 7 although the space has three coordinates. The check happens on
  // use, in both directions.
  const Proj2dMap p(three, two, 0, 7, false);
  std::vector<double> x{1, 2, 3}, y(2);
  EXPECT_THROW(p.apply(x, y), std::out_of_range);
  EXPECT_THROW(p.apply_inverse(y, x), std::out_of_range);
  const Proj2dMap q(three, two, 0, 1, false);
  std::vector<double> shortOut(1);
  EXPECT_THROW(q.apply(x, shortOut), std::out_of_range);
  // Indices 0 and 1 would fit into two values, but the run is shorter than the three-dimensional
  // domain and is refused.
  std::vector<double> shortDomain(2);
  EXPECT_THROW(q.apply_inverse(y, shortDomain), std::out_of_range);
  // A point whose image goes through a bad index throws too.
  const Proj2dMap bad(three, two, 5, 0, false);
  Point pt(three);
  EXPECT_THROW(Point(bad, pt), std::out_of_range);
}

TEST(Maps, BaseCompositeAndDerivative) {
  const Space a("a", 2), b("b", 2);
  // The base map can be built but computes nothing; derived maps supply both directions.
  const Map none(a, b);
  std::vector<double> x{1, 2}, y(2);
  EXPECT_THROW(none.apply(x, y), std::logic_error);
  EXPECT_THROW(none.apply_inverse(x, y), std::logic_error);

  const AffineMap f(a, b, 2, 1), g(b, a, 3, 0);
  const CompositeMap gf(f, g);
  gf.apply(x, y);
  // The first map given is applied first: 1 becomes 2 * 1 + 1 = 3 and then 3 * 3 = 9, and 2
  // becomes 5 and then 15.
  EXPECT_EQ(y, (std::vector<double>{9, 15}));
  std::vector<double> z(2);
  gf.apply_inverse(y, z);
  EXPECT_EQ(z, x);

  // The default derivative of an affine map is its linear part.
  Point p(a);
  p[0] = 5;
  std::vector<double> d(2);
  f.apply_derivative(p, std::vector<double>{0.5, -1}, d);
  // The shift of 1 drops out of the derivative, leaving the factor 2: (0.5, -1) gives (1, -2). For
  // the composite the factors multiply to 6.
  EXPECT_EQ(d, (std::vector<double>{1, -2}));
  gf.apply_derivative(p, std::vector<double>{0.5, -1}, d);
  EXPECT_EQ(d, (std::vector<double>{3, -6}));

  // Images check the map's domain.
  EXPECT_THROW(Point(g, p), std::domain_error);
}

}  // namespace
