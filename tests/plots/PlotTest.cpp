// Plots on a real (virtual) display: the scaling of the data range onto the
// box, the range fields and the axes.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <doral/DrawCache.h>
#include <plenar/DrawnThrough.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <plenar/InputWin2d.h>
#include <plenar/Plenar.h>
#include <plenar/Plot2d.h>
#include <plenar/Plot3d.h>
#include <plenar/Point.h>
#include <plenar/Polygon.h>
#include <plenar/MultiPolyline.h>
#include <plenar/Polyline.h>
#include <plenar/Scene.h>
#include <plenar/SourceScene.h>

#include <FL/Fl.H>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "PixelReadBack.h"

using namespace plenar;

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_plots";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    ASSERT_TRUE(GUI::hasDisplay());
    EXPECT_EQ(initPlenar("test_plots"), 1);
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

// The identity of a space.
class Identity : public Map {
public:
  explicit Identity(const Space& s) : Map(s, s) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < range().dim(); ++t) out[t] = in[t];
  }
};

const Space plane("plane", 2);
const Space space3("space", 3);

struct Plot2dTest : ::testing::Test {
  Plot2d plot{plane, "x", "y", 12, Frame::root(), 20, 20, 400, 200};
};

TEST_F(Plot2dTest, ScalesTheRangeOntoTheBoxAndBack) {
  EXPECT_DOUBLE_EQ(plot.aspect(), 2);
  plot.set_range({10, -1, 20, 1});
  const auto img = plot.scaling().image_of(std::vector{15.0, 0.0});
  EXPECT_DOUBLE_EQ(img[0], 1);
  EXPECT_DOUBLE_EQ(img[1], 0.5);
  std::array<double, 2> back{};
  plot.scaling().apply_inverse(img, back);
  EXPECT_DOUBLE_EQ(back[0], 15);
  EXPECT_DOUBLE_EQ(back[1], 0);
  // The window keeps the box as its world.
  plot.show();
  EXPECT_EQ(plot.bounds(), (Bounds2d{0, 0, 2, 1}));
  plot.hide();
  // The axes span the data range.
  EXPECT_DOUBLE_EQ(plot.axes().corner_inf(0), 10);
  EXPECT_DOUBLE_EQ(plot.axes().corner_sup(1), 1);
}

TEST_F(Plot2dTest, TypingARangeSetsThatCoordinateOnly) {
  plot.set_range({10, -1, 20, 1});
  ASSERT_NE(plot.settings(), nullptr);
  plot.settings()->field(0).proc("0 5");
  EXPECT_EQ(plot.get_range(), (Bounds2d{0, -1, 5, 1}));
  EXPECT_EQ(plot.settings()->field(0).value(), "0 5");
  EXPECT_EQ(plot.settings()->field(1).value(), "-1 1");
  // Changing the range of a hidden plot neither shows it nor leaves a stale
  // axes image behind: the window holds exactly the one image of the axes.
  EXPECT_FALSE(plot.showing());
  EXPECT_EQ(plot.n_objects(), 1u);
  EXPECT_EQ(plot.axesScene().n_objects(), 1u);
}

TEST_F(Plot2dTest, ATypedRangeWhoseLowerBoundIsNotBelowItsUpperIsRefused) {
  plot.set_range({10, -1, 20, 1});
  const Bounds2d old = plot.get_range();
  for (const char* text : {"5 5", "5 1", "30"}) {
    plot.settings()->field(0).proc(text);
    EXPECT_EQ(plot.get_range(), old) << text;
    EXPECT_NE(plot.settings()->message().value(), "") << text;
    EXPECT_EQ(plot.settings()->field(0).value(), "10 20") << text;
  }
  // Applied from the panel: refused as well.
  plot.settings()->field(1).value("3 2");
  plot.settings()->apply();
  EXPECT_EQ(plot.get_range(), old);
  // A sound range clears the message.
  plot.settings()->field(1).value("-2 2");
  plot.settings()->apply();
  EXPECT_EQ(plot.get_range(), (Bounds2d{10, -2, 20, 2}));
  EXPECT_EQ(plot.settings()->message().value(), "");
}

TEST_F(Plot2dTest, SetRangeItselfAcceptsEqualBounds) {
  plot.set_range({1, 0, 1, 1});
  EXPECT_EQ(plot.get_range(), (Bounds2d{1, 0, 1, 1}));
}

TEST_F(Plot2dTest, AttachedScenesGoThroughTheScalingAndClearKeepsTheAxes) {
  SourceScene source(plane);
  const Identity id(plane);
  plot.attach(source, id);
  Point p(plane);
  p[0] = 15;
  p[1] = 0;
  source.add(p);
  plot.show();
  plot.set_range({10, -1, 20, 1});
  const std::size_t withImages = plot.n_objects();
  EXPECT_EQ(withImages, 2u);  // the point's image and the axes
  plot.clear();
  EXPECT_EQ(plot.n_objects(), 1u);
  plot.set_range({10, -1, 20, 1});
  EXPECT_EQ(plot.n_objects(), 2u);
  plot.hideAxes();
  EXPECT_EQ(plot.n_objects(), 1u);
  plot.unhideAxes();
  EXPECT_EQ(plot.n_objects(), 2u);
  plot.hide();
}

TEST(Plot3d, ScalesZOntoTheGoldenHeightWithoutTheBoxFlag) {
  Plot3d plot(space3, "x", "y", "z", false, 12, Frame::root(), 20, 20, 300);
  plot.show();
  EXPECT_DOUBLE_EQ(plot.bounds().zmax, 1.6180339887);
  plot.hide();
  plot.set_range({0, 0, 0, 1, 1, 10});
  const auto img = plot.scaling().image_of(std::vector{0.5, 0.5, 5.0});
  EXPECT_DOUBLE_EQ(img[2], 0.80901699435);
  std::array<double, 3> back{};
  plot.scaling().apply_inverse(img, back);
  EXPECT_DOUBLE_EQ(back[2], 5);
  plot.axes().scaleNumbersSize() = 9;
  EXPECT_EQ(plot.axes().scaleNumbersSize(), 9u);
  plot.settings()->field(2).proc("4 2");
  EXPECT_EQ(plot.get_range(), (Bounds3d{0, 0, 0, 1, 1, 10}));
  plot.settings()->field(2).proc("2 4");
  EXPECT_EQ(plot.get_range(), (Bounds3d{0, 0, 2, 1, 1, 4}));
}

}  // namespace

namespace {

TEST(InputWin2d, ItsWorldIsTheDataRangeAndTheAxesComeWithTheFirstRange) {
  InputWin2d win(plane, {0, 0, 1, 1}, "u", "v", Frame::root(), 0, 20, 20, 300, 300);
  EXPECT_TRUE(win.axesScene().is_empty());
  win.show();
  win.set_range({0, 0, 2, 1});
  EXPECT_EQ(win.bounds(), (Bounds2d{0, 0, 2, 1}));
  EXPECT_EQ(win.get_range(), (Bounds2d{0, 0, 2, 1}));
  EXPECT_EQ(win.axesScene().n_objects(), 1u);
  EXPECT_DOUBLE_EQ(win.axes().corner_sup(0), 2);
  // The projection is the identity on the plane: a point shows where it is.
  EXPECT_EQ(win.scaling().image_of(std::vector{1.5, 0.25}), (std::vector{1.5, 0.25}));
  win.hideAxes();
  win.clear();
  win.unhideAxes();
  EXPECT_EQ(win.axesScene().n_objects(), 1u);
  EXPECT_EQ(win.n_objects(), 1u);
  win.hide();
}

TEST(InputWin2d, RefusesASpaceOfTheWrongDimension) {
  EXPECT_THROW(InputWin2d(space3, {0, 0, 1, 1}, "u", "v", Frame::root(), 0, 20, 20, 300, 300), std::domain_error);
}

}  // namespace

namespace {

void settle() {
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
}

std::string record(const GeomObj& obj) {
  std::ostringstream os;
  obj.print(os);
  return os.str();
}

// A plot that reads its picture back before the buffers are swapped.
struct ReadBackPlot : Plot2d, PixelReadBack {
  ReadBackPlot() : Plot2d(plane, "x", "y", 12, Frame::root(), 20, 20, 400, 200) {}
  void repaint_proc() override {
    Plot2d::repaint_proc();
    read(canvas().width(), canvas().height(), canvas().double_buffering() ? GL_BACK : GL_FRONT);
  }
  // The colour at a data point, through the current scaling.
  std::array<int, 3> rgb(double x, double y) const {
    const std::vector<double> box = scaling().image_of(std::vector{x, y});
    return PixelReadBack::rgb(box[0], box[1]);
  }
};

// The stored pictures of a plot are not mapped again when its range
// changes: the window keeps their images before the scaling and draws them
// through the scaling as a matrix, so the drawing cache replays their lists
// (no new list is made). The picture is where the new scaling puts the
// data, and the records (saved files, printouts) hold the points mapped
// through the scaling, as they would be mapped point by point. A line
// filled below its points is mapped point by point.
TEST(PlotPictures, ARangeChangeKeepsTheStoredPicturesAndDrawsThemThroughTheNewScaling) {
  GUI::windowBehavior(GUI::Movable);
  ReadBackPlot plot;
  SourceScene source(plane);
  const Identity id(plane);
  const auto link = plot.attach(source, id);
  Polygon square(plane, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    square[i][0] = i == 1 || i == 2 ? 14.0 : 12.0;
    square[i][1] = i >= 2 ? 0.5 : 0.1;
  }
  square.color() = Color::RED;
  square.fill_color() = Color::RED;
  Polyline filled(plane, 2);
  filled[0][0] = 16;
  filled[1][0] = 18;
  filled[0][1] = filled[1][1] = -0.5;
  filled.color() = Color::BLUE;
  filled.attributes().push_back(Attribute(Graphics::FillBelow));
  source.add(square);
  source.add(filled);
  plot.set_range({10, -1, 20, 1});
  plot.show();
  settle();
  plot.render();
  plot.render();
  EXPECT_EQ(plot.rgb(13, 0.3), (std::array<int, 3>{255, 0, 0}));
  ASSERT_EQ(link->pairing().pairs().size(), 2u);
  const GeomObj squareImage = link->pairing().pairs().front().second;
  const auto* through = dynamic_cast<const ActualDrawnThrough*>(squareImage.actual().get());
  ASSERT_NE(through, nullptr);
  EXPECT_TRUE(through->drawsThroughMatrix());
  const auto* fill = dynamic_cast<const ActualDrawnThrough*>(link->pairing().pairs().back().second.actual().get());
  ASSERT_NE(fill, nullptr);
  EXPECT_FALSE(fill->drawsThroughMatrix());
  Prims& prims = plot.prims();
  ASSERT_TRUE(DrawCache::on(prims));
  const std::size_t compiles = DrawCache::compiles(prims);
  const std::size_t replays = DrawCache::replays(prims);

  // Ranges never seen before: the same image bodies, no new list for the
  // square, and its picture where the new scaling puts it.
  for (const Bounds2d& r : {Bounds2d{0, -2, 40, 2}, Bounds2d{11, 0, 15, 0.6}}) {
    plot.set_range(r);
    plot.render();
    EXPECT_TRUE(link->pairing().pairs().front().second.same_body(squareImage));
    EXPECT_EQ(plot.rgb(13, 0.3), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(record(squareImage), record(GeomObj(plot.scaling(), square)));
    EXPECT_EQ(record(link->pairing().pairs().back().second), record(GeomObj(plot.scaling(), filled)));
  }
  EXPECT_EQ(plot.rgb(11.5, 0.3), (std::array<int, 3>{0, 0, 0}));
  EXPECT_GT(DrawCache::replays(prims), replays);
  // At most the line filled below, mapped anew for each range, is compiled.
  EXPECT_LE(DrawCache::compiles(prims), compiles + 2);
  plot.hide();
}

// Lines of many vertices are compiled with the vertices their picture
// needs at the view, and solid lines of a scene are drawn together: the
// picture is the one drawn with every vertex, line by line, but
// for the odd pixel on a line's rim (each pixel that differs has a pixel of
// the same colour next to it in the other picture), and a range that zooms
// in compiles the lines anew, one that zooms out replays them.
TEST(PlotPictures, LinesOfManyVerticesAreDrawnAsWithEveryVertex) {
  GUI::windowBehavior(GUI::Movable);
  ReadBackPlot plot;
  SourceScene source(plane);
  const Identity id(plane);
  const auto link = plot.attach(source, id);
  // A spiral of 20000 vertices, a few hundred pixels long, and a
  // collection of two wavy lines.
  const std::size_t n = 20000;
  Polyline spiral(plane, n);
  for (std::size_t k = 0; k < n; ++k) {
    const double t = 6 * std::numbers::pi * double(k) / double(n);
    spiral[k][0] = 15 + (0.5 + 0.15 * t) * std::cos(t);
    spiral[k][1] = 0.25 * std::sin(t) * (0.2 + 0.1 * t);
  }
  spiral.color() = Color::RED;
  MultiPolyline waves(plane);
  for (double shift : {-0.7, 0.7}) {
    Polyline wave(plane, n);
    for (std::size_t k = 0; k < n; ++k) {
      wave[k][0] = 10.5 + 9.0 * double(k) / double(n);
      wave[k][1] = shift + 0.1 * std::sin(3 * wave[k][0]);
    }
    wave.color() = shift < 0 ? Color::GREEN : Color::BLUE;
    waves.add(wave);
  }
  // A scene of lines: two solid ones drawn together, a dotted one, and one
  // more solid one (no line crosses another: where lines of two colours
  // overlap, either may show).
  Scene lines(plane);
  for (double y : {-0.96, -0.92, -0.88, -0.84}) {
    Polyline line(plane, n);
    for (std::size_t k = 0; k < n; ++k) {
      line[k][0] = 11 + 8.0 * double(k) / double(n);
      line[k][1] = y + 0.01 * std::cos(2 * line[k][0]);
    }
    line.color() = y < -0.9 ? Color::YELLOW : Color::CYAN;
    if (y == -0.88) line.attributes().push_back(Attribute(Graphics::Dotted));
    lines.add(line);
  }
  source.add(spiral);
  source.add(waves);
  source.add(lines);
  plot.set_range({10, -1, 20, 1});
  Prims& prims = plot.prims();
  const std::size_t compiles = DrawCache::compiles(prims);
  plot.show();
  settle();
  ASSERT_TRUE(DrawCache::on(prims));
  const auto picture = [&] {
    plot.render();
    return plot.pixels;
  };
  // Pixels that differ, and whether each has its colour next to it in the
  // other picture.
  const auto compare = [&](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    ASSERT_EQ(a.size(), b.size());
    const long w = long(plot.pixelsWide), h = long(a.size() / 4) / w;
    const auto at = [&](const std::vector<unsigned char>& p, long x, long y) {
      const std::size_t i = std::size_t(y * w + x) * 4;
      return std::array<int, 3>{p[i], p[i + 1], p[i + 2]};
    };
    const auto nearby = [&](const std::vector<unsigned char>& p, long x, long y, std::array<int, 3> c) {
      for (long dy = -1; dy <= 1; ++dy)
        for (long dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h && at(p, x + dx, y + dy) == c) return true;
      return false;
    };
    long differ = 0, lit = 0;
    for (long y = 0; y < h; ++y)
      for (long x = 0; x < w; ++x) {
        if (at(a, x, y) != std::array<int, 3>{0, 0, 0}) ++lit;
        if (at(a, x, y) == at(b, x, y)) continue;
        ++differ;
        EXPECT_TRUE(nearby(b, x, y, at(a, x, y)) && nearby(a, x, y, at(b, x, y)))
            << x << ' ' << y << ' ' << at(a, x, y)[0] << ' ' << at(a, x, y)[1] << ' ' << at(a, x, y)[2] << " / " << at(b, x, y)[0]
            << ' ' << at(b, x, y)[1] << ' ' << at(b, x, y)[2];
      }
    EXPECT_GT(lit, 1000);
    EXPECT_LT(differ, lit / 20);
  };
  picture();
  const std::vector<unsigned char> thinned = picture();
  EXPECT_GE(DrawCache::compiles(prims), compiles + 2);
  EXPECT_EQ(picture(), thinned);  // replayed
  DrawCache::use(prims, false);
  const std::vector<unsigned char> whole = picture();
  {
    SCOPED_TRACE("first view");
    compare(whole, thinned);
  }
  DrawCache::use(prims, true);
  picture();
  picture();

  // Zooming out replays the lists; zooming in four times compiles them anew
  // for the new view, and the picture is again the one of every vertex.
  std::size_t before = DrawCache::compiles(prims);
  plot.set_range({5, -3, 25, 3});
  picture();
  EXPECT_EQ(DrawCache::compiles(prims), before);
  before = DrawCache::compiles(prims);
  plot.set_range({13.5, -0.25, 16, 0.25});
  picture();
  EXPECT_GE(DrawCache::compiles(prims), before + 2);
  const std::vector<unsigned char> closer = picture();
  DrawCache::use(prims, false);
  SCOPED_TRACE("closer view");
  compare(picture(), closer);
  DrawCache::use(prims, true);
  plot.hide();
}

}  // namespace
