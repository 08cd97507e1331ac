// Point lines, flexible arrows, line results, debug-drawing lines and the
// drawing commands.

#include <cmath>
#include <stdexcept>

#include "helia/Debug.h"
#include "Fixture.h"
#include "plenar/MultiPoint.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "commands/DrawCommands.h"
#include "commands/SceneCommands.h"
#include "graphutil/FlexibleArrow.h"
#include "results/GraphDebug.h"
#include "graphutil/PointLine.h"
#include "results/LineResult.h"
#include "results/Table.h"

namespace {

// Checks drawing at two levels: the geometry and text that single objects compute, and the objects
// and messages that commands leave behind in the scenes. The fixture enrolls each drawing and
// buffering command under the word that starts its line, all on the same scene list, so one
// command changes both scenes. Tests of arrows, point lines and line results call the objects
// directly, while the last tests go through command lines or the debug-drawing functions.
class DrawingTest : public CommandFixture {
protected:
  DrawingTest() {
    factory.enroll<DrawPointCommand>("Point", sceneList);
    factory.enroll<DrawPolylineCommand>("Polyline", sceneList);
    factory.enroll<DrawTextCommand>("Text", sceneList);
    factory.enroll<DrawArrowCommand>("Arrow", sceneList);
    factory.enroll<BufferingOnCommand>("Buffering On", sceneList);
    factory.enroll<BufferingOffCommand>("Buffering Off", sceneList);
  }
};

std::string printed(plenar::GeomObj const& obj) {
  std::ostringstream os;
  obj.print(os);
  return os.str();
}

TEST_F(DrawingTest, PointLineTextFormRoundTrips) {
  // With the flag true the object holds two points, so indices 0 to 3 are valid; with false it
  // holds one and index 2 already throws. Coordinates not assigned stay 0, which gives "0.5 0 0
  // -1" below.
  plenar::PointLine line(stateSpace, true);
  line[0] = 0.5;
  line[3] = -1;
  EXPECT_THROW(line[4], std::out_of_range);
  plenar::PointLine point(stateSpace, false);
  EXPECT_THROW(point[2], std::out_of_range);
  std::string const text = printed(line);
  EXPECT_EQ(text.substr(0, 11), "#PointLine ");
  EXPECT_NE(text.find(" false true\n0.5 0 0 -1\n"), std::string::npos) << text;
  // The reading constructor expects the text after the 11-character tag "#PointLine ", so the tag
  // is cut off first. Printing the copy must then give the whole text again, tag included.
  std::istringstream is(text.substr(11));
  plenar::PointLine const back(stateSpace, is);
  EXPECT_EQ(printed(back), text);
  std::istringstream bad("not a colour");
  EXPECT_THROW(plenar::PointLine(stateSpace, bad), std::logic_error);
}

TEST_F(DrawingTest, ObscureAndRevealRestoreTheColour) {
  plenar::PointLine line(stateSpace, true);
  plenar::Color const shown = line.actual_pointLine().colors_.color;
  line.actual_pointLine().obscure();
  // The second call must not take the obscured colour for the one to restore, so a single reveal
  // is enough after any repetition.
  line.actual_pointLine().obscure();
  line.actual_pointLine().reveal();
  EXPECT_EQ(line.actual_pointLine().colors_.color, shown);
}

using Vec = VecMat::FixedVector<double, 2>;

// The two points given here only build the object; polylines() works on the points passed to it.
// The count n is the number of points on the spiral's curve.
plenar::ActualFlexibleArrow<2> arrow(plenar::ArrowForm form, bool reversed, bool forward,
                                     unsigned long n = 20) {
  return plenar::ActualFlexibleArrow<2>(plenar::Space("test state space", 2), v2(0, 0), v2(1, 0), form,
                                        reversed, forward, 1.0, 0.3, n);
}

TEST_F(DrawingTest, ArrowFormsDrawTheirPolylines) {
  using A = plenar::ArrowForm;
  // Each head is one polyline added to the shaft's: one for the shaft alone, two with a single
  // head, three with a double one. The spiral is a curve of n points plus a three-point polyline.
  Vec const p0 = v2(0, 0), p1 = v2(1, 0);
  EXPECT_EQ(arrow(A::ONLY_SHAFT, false, true).polylines(p0, p1).size(), 1u);
  EXPECT_EQ(arrow(A::SINGLE_ARROW_HEAD, false, true).polylines(p0, p1).size(), 2u);
  EXPECT_EQ(arrow(A::DOUBLE_ARROW_HEAD, false, true).polylines(p0, p1).size(), 3u);
  EXPECT_EQ(arrow(A::ONLY_ARROW_HEAD, false, true).polylines(p0, p1).size(), 1u);
  auto const spiral = arrow(A::SPIRAL, false, true).polylines(p0, p1);
  ASSERT_EQ(spiral.size(), 2u);
  EXPECT_EQ(spiral[0].size(), 20u);
  EXPECT_EQ(spiral[1].size(), 3u);
  // The spiral starts at radius 0.8 * 0.1 * L on the x axis.
  EXPECT_NEAR(spiral[0][0][0], 0.08, 1e-15);
  // The shaft runs from 0.2 to 0.8 of 0.1 * L along the direction, on the
  // other side without the forward flag.
  auto const shaft = arrow(A::ONLY_SHAFT, false, true).polylines(p0, p1)[0];
  EXPECT_NEAR(shaft[0][0], 0.02, 1e-15);
  EXPECT_NEAR(shaft[1][0], 0.08, 1e-15);
  auto const back = arrow(A::ONLY_SHAFT, false, false).polylines(p0, p1)[0];
  EXPECT_NEAR(back[1][0], -0.08, 1e-15);
}

TEST_F(DrawingTest, DegenerateArrowsDrawNothing) {
  using A = plenar::ArrowForm;
  // Equal end points leave no direction for a shaft or head, so the result is empty rather than a
  // division by a zero length. A spiral with a count of zero has no points to draw.
  EXPECT_TRUE(arrow(A::SINGLE_ARROW_HEAD, false, true).polylines(v2(1, 1), v2(1, 1)).empty());
  EXPECT_TRUE(arrow(A::SPIRAL, false, true, 0).polylines(v2(0, 0), v2(1, 0)).empty());
  // A spiral does not need a direction.
  EXPECT_FALSE(arrow(A::SPIRAL, true, true).polylines(v2(1, 1), v2(1, 1)).empty());
}

TEST_F(DrawingTest, HeadOnlyArrowHasItsTipOnTheBasePoint) {
  plenar::FlexibleArrow<2> a(stateSpace, v2(0, 0), v2(1, 0), plenar::ArrowForm::SINGLE_ARROW_HEAD,
                             false, true, 1, 0.3, 20);
  // This switches the arrow from shaft and head to head alone, so one polyline comes back instead
  // of two. Its middle point, index 1, is the tip and must coincide with the first point passed to
  // polylines(), here (2, 3).
  a.setupOnlyArrowHead(v2(0, 0), v2(0, 1), true, 1.0);
  auto const lines = a.actual_flexibleArrow().polylines(v2(2, 3), v2(2, 4));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0][1][0], 2.0, 1e-14);
  EXPECT_NEAR(lines[0][1][1], 3.0, 1e-14);
  a.color() = plenar::Color::RED;
  EXPECT_TRUE(a.actual_flexibleArrow().colors_.changed);
}

TEST_F(DrawingTest, LineResultDrawsFirstPointThenSegmentAndStoresACopy) {
  LineResult<2> line("Poincare", true);
  line.startingPoint_ = v2(1, 1);
  // The flag serves for one picture: geomObj() draws the single point and clears it, so the next
  // call draws the full line with three objects.
  line.onlyFirstPoint_ = true;
  plenar::GeomObj first = line.geomObj(stateSpace);
  EXPECT_EQ(dynamic_cast<plenar::ActualScene const&>(*first.actual()).list().size(), 1u);
  EXPECT_FALSE(line.onlyFirstPoint_);
  line.endingPoint_ = v2(3, 2);
  line.make();
  // The direction (2, 1) turned by a quarter gives the normal (-1, 2). The constant is minus the
  // normal times the starting point, -(-1 + 2) = -1, so normal times x plus constant is zero on
  // the line; at (3, 2) this is -3 + 4 - 1. The parameter runs from 0 at the start to 1 at the
  // end.
  EXPECT_EQ(line.normal_, v2(-1, 2));
  EXPECT_DOUBLE_EQ(line.constant_, -1.0);
  EXPECT_EQ(line.getPoint(0.5), v2(2, 1.5));
  EXPECT_DOUBLE_EQ(line.getParameter(v2(3, 2)), 1.0);
  plenar::GeomObj full = line.geomObj(stateSpace);
  EXPECT_EQ(dynamic_cast<plenar::ActualScene const&>(*full.actual()).list().size(), 3u);
  line.store(true);
  auto const& entry = Table<GeomRepresentable>::tableList().back();
  EXPECT_EQ(entry.first, "Poincare LineResult at points");
  // Moving the original after storing shows that the table entry does not share its points.
  line.startingPoint_ = v2(9, 9);
  auto const& copy = dynamic_cast<LineResult<2> const&>(*entry.second);
  EXPECT_EQ(copy.startingPoint_, v2(1, 1));
}

TEST_F(DrawingTest, DebugLinesAreComposedFromWordsAndNumbers) {
  EXPECT_EQ(GraphDebug::point_line(v2(0.5, -1), "RED"), "Point: 0.5 -1 RED");
  // Numbers are written with six significant digits, so a coordinate such as 1/3 does not survive
  // exactly. Flags are written as 1 and 0.
  EXPECT_EQ(GraphDebug::point_line(v2(1.0 / 3, 0), "RED"), "Point: 0.333333 0 RED");
  EXPECT_EQ(GraphDebug::arrow_line(v2(0, 0), v2(1, 2), "SPIRAL", true, false, 1, 0.3, 20),
            "Arrow: 0 0 1 2 SPIRAL 1 0 1 0.3 20");
  EXPECT_EQ(GraphDebug::color_map().size(), 63u);
  // Colour names are matched with their capitals, so "red" is unknown although "RED" exists.
  EXPECT_THROW(GraphDebug::getColor("red"), std::out_of_range);
}

TEST_F(DrawingTest, DrawingCommandsAddToEveryScene) {
  testing::internal::CaptureStdout();
  GraphDebug::draw_point(v2(0.5, 0.5), "RED");
  GraphDebug::draw_segment(v2(0, 0), v2(1, 1), "LIME", "SOLID", "FAT");
  GraphDebug::draw_text("two words", v2(0.3, 0.3), 1, "WHITE", "CENTER");
  GraphDebug::draw_arrow(v2(0, 0), v2(1, 0), "SINGLE_ARROW_HEAD", false, true, 1, 0.3, 20);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // not echoed
  EXPECT_EQ(scene.n_objects(), 4u);
  EXPECT_EQ(speedScene.n_objects(), 4u);
  auto it = scene.list().begin();
  // The scene lists objects in the order drawn: point, segment, text, arrow. Index 2 is therefore
  // the text, whose blank must not split it into two arguments.
  std::advance(it, 2);
  EXPECT_EQ(dynamic_cast<plenar::ActualText const&>(*it->actual()).text(), "two words");
  Output const o = parse("Point: 1 1 red");
  // The error line carries the exception's mangled type name, as typeid gives it with GCC and
  // Clang. The failed line must leave the scene as it was.
  EXPECT_NE(o.err.find("ERROR: St12out_of_range"), std::string::npos);
  EXPECT_EQ(scene.n_objects(), 4u);
}

// The "swap buffers" channel traces the redraws and the pauses of double
// buffering with the same lines as ever, and only while it is on.
TEST_F(DrawingTest, SwapBuffersChannelTracesRedrawsAndPauses) {
  for (bool on : {false, true}) {
    if (on) Debug::add("swap buffers");
    // The mode pushed by the first line is popped by the second, so the pass with the channel on
    // starts from the same buffering state as the pass without it.
    Output const o = parse("Buffering Off\nBuffering On\nPoint: 0.5 0.5 RED");
    // The channel is removed before the check, so that it does not stay on for later tests.
    if (on) Debug::remove("swap buffers");
    std::string const expected =
        "BufferingOffCommand::execute(): calling double_buffering(Canvas::DoubleBuffering::PUSH)\n"
        "and double_buffering(Canvas::DoubleBuffering::OFF)\n"
        "BufferingOnCommand::execute(): calling double_buffering(Canvas::DoubleBuffering::POP)\n"
        "BufferingOnCommand::execute(): calling render()\n"
        "DrawPointCommand::execute(): calling render()\n";
    EXPECT_EQ(o.err, on ? expected : "") << on;
  }
}

}  // namespace
