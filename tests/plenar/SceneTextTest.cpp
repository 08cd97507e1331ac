// The scene text: every kind writes its record and reads it back to an equal
// object, scenes nest, and damaged input is refused in the reader's own
// error forms.
#include "Support.h"

#include <plenar/Arrow.h>
#include <plenar/Axes.h>
#include <plenar/Axis.h>
#include <plenar/Bond.h>
#include <plenar/BoundingBox.h>
#include <plenar/MultiPoint.h>
#include <plenar/MultiPolygon.h>
#include <plenar/MultiPolyline.h>
#include <plenar/Point.h>
#include <plenar/Polygon.h>
#include <plenar/Polyline.h>
#include <plenar/Scene.h>
#include <plenar/Text.h>

#include <helia/Debug.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace plenar;
using namespace plenar::test;
using ::testing::HasSubstr;

namespace {

// Checks that an object printed as scene text comes back with the same text and the same kind, and
// that malformed text is reported. text_of prints an object, read_scene takes off the leading tag
// and builds a Scene from the rest, and round_trip joins the two around a scene of one object.
// Tests then look into the returned body, because two equal texts cannot show a value that was
// already lost in the first writing. Failures surface in three forms that the tests tell apart:
// badbit on the stream, a std::logic_error, or an object left with its defaults.
std::string text_of(const GeomObj& obj) {
  std::ostringstream os;
  obj.print(os);
  return os.str();
}

// Reads a scene record (after its tag) from a text.
Scene read_scene(const Space& space, const std::string& text, std::istream::iostate* state = nullptr) {
  std::istringstream is(text);
  std::string tag;
  is >> tag;
  Scene s(space, is);
  if (state) *state = is.rdstate();
  return s;
}

// Writes a scene holding obj, reads it back and writes the result again: the
// two texts must agree, and the object read must be of the same kind.
GeomObj round_trip(const GeomObj& obj) {
  Scene s(obj.space());
  s.add(obj);
  const std::string first = text_of(s);
  std::istream::iostate state{};
  const Scene back = read_scene(obj.space(), first, &state);
  EXPECT_EQ(state, std::ios::goodbit) << first;
  EXPECT_EQ(text_of(back), first);
  EXPECT_EQ(back.n_objects(), 1u) << first;
  // A fatal assertion needs a function returning void, so the count is checked without stopping
  // and this line keeps back[0] from being reached on an empty scene.
  if (back.n_objects() != 1) return GeomObj();
  EXPECT_EQ(back[0].actual()->name(), obj.actual()->name());
  return back[0];
}

TEST(SceneText, APointScene) {
  Scene s(plane);
  Point p(plane);
  p[0] = 0.5;
  p[1] = 0.25;
  s.add(p);
  EXPECT_EQ(text_of(s), "#Scene\n#Point c 1 1 1 c 1 1 1 false\n0.5 0.25\n#end of Scene\n");
  const GeomObj back = round_trip(p);
  // static_cast does no check at run time; the kind rests on the name comparison in round_trip.
  const auto& body = static_cast<const ActualPoint&>(*back.actual());
  EXPECT_EQ(body.coords(), (std::vector<double>{0.5, 0.25}));
  EXPECT_EQ(body.colors().color, Color::FOREGROUND);
}

TEST(SceneText, PointsKeepSixSignificantDigitsAndNoAlpha) {
  Point p(plane);
  // The default stream precision is six significant digits, not six decimals: this value is
  // written as 3.14159, while -1.0e-7 has one significant digit and survives unchanged.
  p[0] = 3.14159265358979;
  p[1] = -1.0e-7;
  // The three colour parts are exact in six digits, but alpha is not written, so 0.3 comes back as
  // 1.0.
  p.color() = Color(0.25f, 0.5f, 1.0f, 0.3f);
  // Obscuring puts the background colour in front and keeps the set colour in saved; both have to
  // survive the text, or a point read back could not be revealed in its own colour.
  p.obscure();
  const GeomObj back = round_trip(p);
  const auto& body = static_cast<const ActualPoint&>(*back.actual());
  EXPECT_DOUBLE_EQ(body.coords()[0], 3.14159);
  EXPECT_DOUBLE_EQ(body.coords()[1], -1.0e-7);
  EXPECT_EQ(body.colors().color, Color::BACKGROUND);
  EXPECT_EQ(body.colors().saved, Color(0.25f, 0.5f, 1.0f, 1.0f));
  EXPECT_FALSE(body.colors().changed);
}

TEST(SceneText, PointSetsWithAttributes) {
  Polyline line(plane, 3);
  line[2][1] = 1.5;
  // Cuts the record at its first newline, leaving the header: tag, number of points, two colours
  // and the flag. With no attributes the header ends at the flag, without a count of 0.
  const std::string plainFirst = text_of(line).substr(0, text_of(line).find('\n'));
  EXPECT_EQ(plainFirst, "#Polyline 3 c 1 1 1 c 1 1 1 false");
  // Attributes are written in the order they were added, after their count, so Thick is expected
  // at index 0 and DotDashed at index 1 after reading.
  line.attributes().emplace_back(Graphics::Thick);
  line.attributes().emplace_back(Graphics::DotDashed);
  line.color() = Color::RED;
  EXPECT_THAT(text_of(line), HasSubstr("true 2 #LineWidth Thick #LineStyle DotDashed\n"));
  const GeomObj back = round_trip(line);
  ASSERT_EQ(back.actual()->attributes().size(), 2u);
  EXPECT_EQ(back.actual()->attributes()[0].line_width(), Graphics::Thick);
  EXPECT_EQ(back.actual()->attributes()[1].line_style(), Graphics::DotDashed);

  Polygon g(plane, 2);
  // A polygon header has four colours where a polyline has two. Setting the fill changes the third
  // to 0 0 1 and leaves the fourth at 1 1 1.
  g.fill_color() = Color::BLUE;
  g.attributes().emplace_back(Graphics::Dotted);
  EXPECT_THAT(text_of(g), HasSubstr("#Polygon 2 c 1 1 1 c 1 1 1 c 0 0 1 c 1 1 1 true 1 #LineStyle Dotted\n"));
  const GeomObj gb = round_trip(g);
  EXPECT_EQ(static_cast<const ActualPolygon&>(*gb.actual()).fill_color(), Color::BLUE);

  // A multi-point record reads with the same reader.
  std::istringstream is("#MultiPoint 2 c 1 0 0 c 1 0 0 false\n1 2\n3 4\n");
  std::string tag;
  is >> tag;
  const MultiPoint m(plane, is);
  // Coordinates lie in one flat array, point after point: two points in the plane give four
  // numbers.
  EXPECT_EQ(std::vector<double>(m.coords().begin(), m.coords().end()), (std::vector<double>{1, 2, 3, 4}));
  round_trip(m);
}

TEST(SceneText, AttributeNamesInAnyCase) {
  // The text starts where a tag would have ended, so no tag is read before the constructor is
  // called.
  std::istringstream is(" 1 c 1 1 1 c 1 1 1 false 1 #LineStyle dashed\n0 0\n");
  const Polyline p(plane, is);
  ASSERT_EQ(p.actual()->attributes().size(), 1u);
  EXPECT_EQ(p.actual()->attributes()[0].line_style(), Graphics::Dashed);
}

TEST(SceneText, TextsArrowsBondsBoxes) {
  // The words follow size and position on the same line, so a text with a space in it shows that
  // reading does not stop at the first word.
  for (const std::string& words : {std::string("two words"), std::string("")}) {
    Text t(plane, words, 14, Graphics::BelowLeft);
    t.origin(0) = 1;
    const GeomObj back = round_trip(t);
    const auto& body = static_cast<const ActualText&>(*back.actual());
    EXPECT_EQ(body.text(), words);
    EXPECT_EQ(body.textsize(), 14u);
    EXPECT_EQ(body.text_position(), Graphics::BelowLeft);
    EXPECT_EQ(body.origin()[0], 1);
  }
  std::istringstream a("c 1 0 0 c 1 0 0 false #Point c 1 1 1 c 1 1 1 false\n1 1\n2 0\n");
  round_trip(Arrow(plane, a));
  std::istringstream b("c 0 1 0 c 0 1 0 true\n0 0 3 4\n");
  const GeomObj bond = round_trip(Bond(plane, b));
  // Both ends share one flat array, so index 3 is the second coordinate of the second end.
  EXPECT_EQ(static_cast<const ActualBond&>(*bond.actual()).coords()[3], 4);
  BoundingBox box(solid);
  box.corner_sup(2) = 7;
  round_trip(box);
}

TEST(SceneText, AxisAndAxesAreRecomputed) {
  Axis axis(plane);
  axis.corner_sup() = {2, 0};
  // The axis runs to 2 and asks for one scale number; three labels come back, the middle one
  // reading "1.". The axis record carries corners and settings but no label words, so the labels
  // have to be computed on reading.
  axis.nScaleNumbers() = 1;
  const GeomObj back = round_trip(axis);
  const auto& body = static_cast<const ActualAxis&>(*back.actual());
  ASSERT_EQ(body.labels().size(), 3u);
  EXPECT_EQ(body.labels()[1].text(), "1.");

  Axes axes(plane);
  axes.corner_inf(0) = -1;
  axes.corner_sup(1) = 2;
  // Lays out the single axes from the corners before writing. Without it the first text would hold
  // default axis records and the second one recomputed ones, and the comparison in round_trip
  // would fail.
  axes.actual_axes()->update();
  const GeomObj axesBack = round_trip(axes);
  const auto& ab = static_cast<const ActualAxes&>(*axesBack.actual());
  ASSERT_EQ(ab.axes().size(), 2u);
  // The second axis keeps the first coordinate of the lower corner, -1, and runs up to 2 in its
  // own coordinate.
  EXPECT_EQ(ab.axes()[1].actual_axis()->cornerSup, (std::vector<double>{-1, 2}));

  // Axis records are recomputed from the axes' own fields: axes that were
  // never updated write default axis records (from 0 to 1 in every
  // coordinate), and reading them lays the axes out on the axes' corners.
  const Axes fresh(plane);
  const std::string text = text_of(fresh);
  EXPECT_THAT(text, HasSubstr("#Axis c 1 1 1 c 1 1 1 false\n0 0\n1 1\n"));
  std::istringstream is(text);
  std::string tag;
  is >> tag;
  const Axes read(plane, is);
  EXPECT_TRUE(is.good());
  // The record gives 1 1 as the end of this axis; 0 0 shows that the axes' own corners decided.
  EXPECT_EQ(read.actual_axes()->axes()[0].actual_axis()->cornerSup, (std::vector<double>{0, 0}));
}

TEST(SceneText, CollectionsAndNestedScenes) {
  MultiPolyline m(plane);
  Polyline p(plane, 2);
  p[1][0] = 1;
  m.add(p);
  m.add(p);
  Scene inner(plane);
  inner.add(m);
  inner.add(Point(plane));
  Scene outer(plane);
  outer.add(inner);
  outer.add(Text(plane, "after", 10, Graphics::Right));
  const std::string text = text_of(outer);
  // A collection puts its tag alone on a line and its members after it, and its end line is
  // followed directly by the next object of the enclosing scene.
  EXPECT_THAT(text, HasSubstr("#MultiPolyline\n#Polyline 2"));
  EXPECT_THAT(text, HasSubstr("#end of MultiPolyline\n#Point"));
  std::istream::iostate state{};
  const Scene back = read_scene(plane, text, &state);
  EXPECT_EQ(state, std::ios::goodbit);
  EXPECT_EQ(text_of(back), text);
  ASSERT_EQ(back.n_objects(), 2u);
  EXPECT_EQ(back[0].actual()->name(), "Scene");
  EXPECT_EQ(back[1].actual()->name(), "Text");

  std::istringstream polygons("#MultiPolygon\n#Polygon 1 c 1 1 1 c 1 1 1 c 1 0 0 c 1 0 0 false\n0 0\n"
                              "#end of MultiPolygon\n");
  std::string tag;
  polygons >> tag;
  const MultiPolygon mp(plane, polygons);
  EXPECT_EQ(mp.members().size(), 1u);
  round_trip(mp);
}

TEST(SceneText, ReaderRecovery) {
  std::istream::iostate state{};
  // A word that is no tag: the bad flag, the objects before it kept.
  Scene s = read_scene(plane, "#Scene\n#Point c 1 1 1 c 1 1 1 false\n1 2\n#Circle 1 2\n", &state);
  // Tests the single bit, since other flags such as eofbit may be set along with it; the good
  // cases compare the whole state instead.
  EXPECT_TRUE(state & std::ios::badbit);
  EXPECT_EQ(s.n_objects(), 1u);
  // End of input inside a scene.
  s = read_scene(plane, "#Scene\n#Point c 1 1 1 c 1 1 1 false\n1 2\n", &state);
  EXPECT_TRUE(state & std::ios::badbit);
  EXPECT_EQ(s.n_objects(), 1u);
  // A point that cannot be read.
  EXPECT_THROW(read_scene(plane, "#Scene\n#Point c 1 1 1 c 1 1 1 false\n1 x\n#end of Scene\n"), std::logic_error);
  // A point-set line that does not parse: the object keeps its defaults and
  // the reader goes on with the next line.
  s = read_scene(plane, "#Scene\n#Polyline two c 1 1 1\n#Point c 1 1 1 c 1 1 1 false\n1 2\n#end of Scene\n",
                 &state);
  EXPECT_EQ(state, std::ios::goodbit);
  // Both objects count: the polyline whose number of points is the word "two" stays in the scene
  // with no points, and the point after it is still read.
  ASSERT_EQ(s.n_objects(), 2u);
  EXPECT_EQ(static_cast<const ActualMultiPoint&>(*s[0].actual()).n_points(), 0u);
  // A collection holding a stranger.
  EXPECT_THROW(read_scene(plane, "#Scene\n#MultiPolyline\n#Point c 1 1 1 c 1 1 1 false\n"), std::logic_error);
  // Axes followed by something else than their axis records.
  Axes axes(plane);
  std::string text = text_of(axes);
  // The search does not match the leading "#Axes", so the header and the axes' own fields stay
  // intact and only the axis records are replaced by a foreign tag.
  text = text.substr(0, text.find("#Axis")) + "#Point";
  s = read_scene(plane, "#Scene\n" + text, &state);
  EXPECT_TRUE(state & std::ios::badbit);
  EXPECT_TRUE(s.is_empty());
}

// Damaged numbers are refused in the reader's own error forms instead of
// being used.
struct BadRecord {
  const char* what;
  // Has to end with a newline, because the test appends the scene's end line directly to it.
  const char* text;
  // True when reading must throw std::logic_error; false when it must set badbit or leave a point
  // set without points.
  bool throws;
};

class BadInput : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadInput, IsRefused) {
  const BadRecord& c = GetParam();
  const std::string text = std::string("#Scene\n") + c.text + "#end of Scene\n";
  if (c.throws) {
    EXPECT_THROW(read_scene(plane, text), std::logic_error) << c.what;
    return;
  }
  std::istream::iostate state{};
  const Scene s = read_scene(plane, text, &state);
  // The names are tested before the cast, and the order matters: && stops at Text, Axis or Axes,
  // so their bodies are not treated as point sets.
  const bool refused = (state & std::ios::badbit) || (s.n_objects() == 1 && s[0].actual()->name() != "Text" &&
                                                     s[0].actual()->name() != "Axis" &&
                                                     s[0].actual()->name() != "Axes" &&
                                                     static_cast<const ActualMultiPoint&>(*s[0].actual()).n_points() == 0);
  EXPECT_TRUE(refused) << c.what;
  // Only a polyline may remain in the scene after a refusal; a damaged text, axis or axes object
  // must not be kept.
  EXPECT_TRUE(s.is_empty() || s[0].actual()->name() == "Polyline") << c.what;
}

// Most records are well formed but for one number. In the axis line "false true 12 4 4 2" the last
// number is the projection index, and a plane has only coordinates 0 and 1. The count
// 99999999999999 fits in 64 bits, so a successful parse alone does not make a count acceptable.
// The arrow throws because its origin is a point record, and an unreadable point throws in a plain
// scene too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadRecord{"text position 9", "#Text c 1 1 1 c 1 1 1 false\n12 9 hi\n0 0\n", false},
        BadRecord{"text position -1", "#Text c 1 1 1 c 1 1 1 false\n12 -1 hi\n0 0\n", false},
        BadRecord{"axis text position 12",
                  "#Axis c 1 1 1 c 1 1 1 false\n0 0\n1 0\n0 0\n1 0\n0 0\nfalse true 12 4 12 0\n", false},
        BadRecord{"axis projection index 2",
                  "#Axis c 1 1 1 c 1 1 1 false\n0 0\n1 0\n0 0\n1 0\n0 0\nfalse true 12 4 4 2\n", false},
        BadRecord{"axis scale numbers -1",
                  "#Axis c 1 1 1 c 1 1 1 false\n0 0\n1 0\n0 0\n1 0\n0 0\nfalse true 12 -1 4 0\n", false},
        BadRecord{"axis scale numbers too many",
                  "#Axis c 1 1 1 c 1 1 1 false\n0 0\n1 0\n0 0\n1 0\n0 0\nfalse true 12 99999999999 4 0\n", false},
        BadRecord{"axes scale numbers -3", "#Axes c 1 1 1 c 1 1 1 false\n0 0\n1 1\ntrue 12 -3\n", false},
        BadRecord{"negative point count", "#Polyline -2 c 1 1 1 c 1 1 1 false\n", false},
        BadRecord{"oversized point count", "#Polyline 99999999999999 c 1 1 1 c 1 1 1 false\n", false},
        BadRecord{"negative attribute count", "#Polyline 0 c 1 1 1 c 1 1 1 false -1 #LineStyle Dashed\n", false},
        BadRecord{"oversized attribute count", "#Polyline 0 c 1 1 1 c 1 1 1 false 999999999999\n", false},
        BadRecord{"arrow origin unreadable", "#Arrow c 1 1 1 c 1 1 1 false #Point c 1 1 1 c 1 1 1 false\nx\n",
                  true}));

TEST(SceneText, NestingBeyondTheLimitIsRefused) {
  std::string deep;
  for (int k = 0; k < 200; ++k) deep += "#Scene\n";
  std::istream::iostate state{};
  read_scene(plane, deep, &state);
  EXPECT_TRUE(state & std::ios::badbit);

  std::string fine;
  // read_scene takes the first of the ten tags, so nine scenes lie inside the outer one, and each
  // of the ten needs its own end line for the state to stay good.
  for (int k = 0; k < 10; ++k) fine += "#Scene\n";
  for (int k = 0; k < 10; ++k) fine += "#end of Scene\n";
  read_scene(plane, fine, &state);
  EXPECT_EQ(state, std::ios::goodbit);
}

TEST(SceneText, TracingOnTheReadChannel) {
  Debug::add("Plenar_Read");
  ::testing::internal::CaptureStderr();
  read_scene(plane, "#Scene\n#Polyline 1 c 1 1 1 c 1 1 1 false\n1 2\n#end of Scene\n");
  const std::string trace = ::testing::internal::GetCapturedStderr();
  // The channel stays on until it is removed, so later tests would be traced as well without this
  // call.
  Debug::remove("Plenar_Read");
  EXPECT_THAT(trace, HasSubstr("ActualScene ctor(const Space&, std::istream&):\n"));
  EXPECT_THAT(trace, HasSubstr("buf = '#Polyline'\n"));
  // The tag was extracted as a word, so the line starts with the space behind it. Once the count
  // and the two colours are consumed, " false" is what remains as rest.
  EXPECT_THAT(trace, HasSubstr("line = ' 1 c 1 1 1 c 1 1 1 false'\n"));
  EXPECT_THAT(trace, HasSubstr("rest = ' false'\n"));
}

TEST(SceneText, ViewsSaveTheirScenes) {
  TestView v(plane, "saved");
  v.bounds(Bounds2d{0, 0, 2, 1});
  v.fixed().add(Text(plane, "fixed", 10, Graphics::Center));
  Point p(plane);
  p[0] = 1;
  v.add(p);
  const std::string name = ::testing::TempDir() + "view.plenar";
  // Saving twice shows that save leaves the view as it was: had the fixed text been moved into the
  // view's own scene for good, the second file or the counts after the loop would differ.
  for (int pass = 0; pass < 2; ++pass) {
    v.save(name);
    std::ifstream f(name);
    std::string spaceTag;
    f >> spaceTag;
    EXPECT_EQ(spaceTag, "#Space");
    // The file is read strictly in the order it was written: space, bounds, then the scene. The
    // space constructor starts behind its tag, like the scene constructor.
    const Space space(std::make_shared<ActualSpace>(f));
    EXPECT_EQ(space, plane);
    Bounds2d b;
    f >> b;
    EXPECT_EQ(b, v.bounds());
    std::string tag;
    f >> tag;
    const Scene outer(space, f);
    ASSERT_EQ(outer.n_objects(), 1u);
    // The object read is a scene: its body is a scene body.
    const auto* inner = dynamic_cast<const ActualScene*>(outer[0].actual().get());
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->list().size(), 2u);
    // The saved scene lists the fixed objects before those added to the view, although both are
    // kept apart in the view itself.
    EXPECT_EQ(inner->at(0).actual()->name(), "Text");
    EXPECT_EQ(inner->at(1).actual()->name(), "Point");
  }
  EXPECT_EQ(v.n_objects(), 1u);
  EXPECT_EQ(v.fixed().n_objects(), 1u);
  std::remove(name.c_str());
}

}  // namespace
