// Saving a view as Encapsulated PostScript and as SVG on a real (virtual)
// display: the files have their fixed head and tail, carry the drawn objects
// in their colours, and are accepted by real readers (Ghostscript,
// xmllint, rsvg-convert).
#include <gtest/gtest.h>

#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <plenar/MultiPoint.h>
#include <plenar/MultiPolygon.h>
#include <plenar/Plenar.h>
#include <plenar/Point.h>
#include <plenar/Polygon.h>
#include <plenar/Polyline.h>
#include <doral/PrimsPS.h>
#include <doral/PrimsSVG.h>
#include <plenar/Text.h>
#include <plenar/View2d.h>
#include <plenar/View3d.h>

#include "Readers.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace plenar;
using namespace export_test;

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_export";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    ASSERT_TRUE(GUI::hasDisplay());
    EXPECT_EQ(initPlenar("test_export"), 1);
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

void settle() {
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
}

template <class T>
T read(const Space& space, const std::string& text) {
  std::istringstream is(text);
  std::string tag;
  is >> tag;
  return T(space, is);
}

// A view of [0, 2] x [0, 1] (wider than high: saved in landscape) holding
// every kind of object, one of them partly outside the window.
struct ExportView : ::testing::Test {
  Space plane{"plane", 2};
  View2d view{plane, Frame::root(), "export", 0, 10, 10, 600, 300};

  void SetUp() override {
    std::filesystem::create_directories(dir);
    view.bounds({0, 0, 2, 1});
    Polyline line(plane, 3);
    line[0][0] = -1;  // leaves the window on the left
    line[0][1] = 0.5;
    line[1][0] = 0.5;
    line[1][1] = 0.5;
    line[2][0] = 1.5;
    line[2][1] = 0.9;
    line.color() = Color(1, 1, 1);
    view.add(line);
    Polygon square(plane, 4);
    const double corners[8] = {1.2, 0.1, 1.8, 0.1, 1.8, 0.4, 1.2, 0.4};
    for (int i = 0; i < 4; ++i) {
      square[std::size_t(i)][0] = corners[2 * i];
      square[std::size_t(i)][1] = corners[2 * i + 1];
    }
    square.color() = Color(1, 0, 0);
    square.fill_color() = Color(0, 0.5, 1);
    view.add(square);
    view.add(read<MultiPoint>(plane, "#MultiPoint 2 c 0 0 1 c 0 0 1 false\n0.3 0.2\n0.6 0.3\n"));
    view.add(read<MultiPolygon>(plane, "#MultiPolygon\n#Polygon 3 c 0 1 0 c 0 1 0 c 0 1 0 c 0 1 0 false\n"
                                       "0.1 0.7\n0.4 0.7\n0.25 0.95\n#end of MultiPolygon\n"));
    Text text(plane, "a(b)\\c <&> \"q\"", 18, Graphics::Right);
    text.actual_text()->origin() = {0.2, 0.1};
    view.add(text);
    Point p(plane);
    p[0] = 1.0;
    p[1] = 0.6;
    p.color() = Color(0.25, 0.25, 0.25);
    view.add(p);
    view.show();
    settle();
  }
};

TEST_F(ExportView, PostScriptHasItsFrameObjectsAndRendersWithGhostscript) {
  const std::string name = (dir / "view.ps").string();
  view.save(name);
  const std::string ps = slurp(name);
  const auto ls = lines(ps);
  ASSERT_GT(ls.size(), 14u);
  EXPECT_EQ(ls[0], "%!PS-Adobe-1.0 EPSF-1.0");
  const double W = view.raster().width(), H = view.raster().height();
  const double s = std::min(792.0 / std::max(W, H), 612.0 / std::min(W, H));
  std::ostringstream box, shift, scale;
  box << "%%BoundingBox: 0 0 " << H * s << ' ' << W * s;
  shift << "90 rotate 0 " << -(H * s) << " translate";
  scale << s << ' ' << s << " scale";
  EXPECT_EQ(ls[1], box.str());
  EXPECT_EQ(ls[2], "%%Orientation: Landscape");
  EXPECT_EQ(ls[7], shift.str());
  EXPECT_EQ(ls[8], scale.str());
  EXPECT_EQ(ls[10], "%%BeginDocument: Plenar plot");
  EXPECT_EQ(ls[ls.size() - 2], "%%EndDocument");
  EXPECT_EQ(ls.back(), "%%EOF");
  // White prints black, red stays red, the grey of 0.25 becomes 0.75.
  EXPECT_NE(ps.find("0 0 0 setrgbcolor"), std::string::npos);
  EXPECT_NE(ps.find("1 0 0 setrgbcolor"), std::string::npos);
  // A polygon is filled in its line colour (the square's red), not in its
  // fill colour: the last colour set before the first filled path is red.
  const auto firstFill = ps.find("fill ");
  ASSERT_NE(firstFill, std::string::npos);
  const auto colour = ps.rfind("setrgbcolor", firstFill);
  ASSERT_NE(colour, std::string::npos);
  const auto lineStart = ps.rfind('\n', colour) + 1;
  EXPECT_EQ(ps.substr(lineStart, colour - lineStart), "1 0 0 ");
  EXPECT_NE(ps.find("0.75 0.75 0.75 setrgbcolor"), std::string::npos);
  EXPECT_NE(ps.find("drawmarker\n"), std::string::npos);
  EXPECT_NE(ps.find("fill "), std::string::npos);
  // The text is one PostScript string whatever it holds.
  EXPECT_NE(ps.find("(a\\(b\\)\\\\c <&> \"q\") show"), std::string::npos);
  EXPECT_TRUE(ghostscript_renders(name, (dir / "view-ps.png").string()));
}

TEST_F(ExportView, SvgIsWellFormedHoldsTheObjectsAndRenders) {
  const std::string name = (dir / "view.svg").string();
  view.save(name);
  const std::string svg = slurp(name);
  const auto ls = lines(svg);
  ASSERT_GT(ls.size(), 27u);
  EXPECT_EQ(ls[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
  EXPECT_EQ(ls[2], "<svg");
  const double W = view.raster().width(), H = view.raster().height();
  const double s = std::min(792.0 / std::max(W, H), 612.0 / std::min(W, H));
  std::ostringstream box;
  box << "  viewBox=\"0 0 " << W * s << ' ' << H * s << "\"";
  EXPECT_EQ(ls[5], box.str());
  EXPECT_EQ(ls[ls.size() - 2], "  </g>");
  EXPECT_EQ(ls.back(), "</svg>");
  EXPECT_NE(svg.find("stroke:rgb(0,0,0)"), std::string::npos);
  // The square is a closed polygon filled with its fill colour and outlined
  // in its line colour.
  EXPECT_NE(svg.find("<polygon\n      style=\"fill:rgb(0,127,255);fill-rule:evenodd;stroke:rgb(255,0,0)"),
            std::string::npos);
  EXPECT_NE(svg.find("<polygon\n      style=\"fill:rgb(0,255,0)"), std::string::npos);
  // The point's grey is inverted; markers are one cross per point.
  EXPECT_NE(svg.find("stroke:rgb(192,192,192)"), std::string::npos);
  EXPECT_EQ(occurrences(svg, "stroke:rgb(0,0,255)"), 2u);
  EXPECT_NE(svg.find(">a(b)\\c &lt;&amp;&gt; &quot;q&quot;</tspan></text>"), std::string::npos);
  EXPECT_TRUE(svg_readers_accept(name, (dir / "view-svg.png").string()));
}

// A file that cannot be written is reported, and an old file of the name is
// kept as it was.
// A centred text (an axis number) whose anchor lies inside the window, close
// to its left edge, is written in SVG as on the screen and in PostScript,
// even where the width estimate of the SVG writer shifts its start outside.
TEST_F(ExportView, TextsNearTheLeftEdgeAreWritten) {
  // Where the window's left edge lies in the world: the frame of the view's
  // bounds (the first outline written) starts at x = 0 and ends at x = 2.
  const std::string frameName = (dir / "frame.svg").string();
  view.save(frameName);
  const std::string frame = slurp(frameName);
  const auto points = frame.find("points=\"");
  ASSERT_NE(points, std::string::npos);
  std::istringstream is(frame.substr(points + 8));
  double x0 = 0, y0 = 0, x1 = 0;
  char comma = 0;
  is >> x0 >> comma >> y0 >> x1;
  ASSERT_TRUE(is && x1 > x0) << frame.substr(points, 60);
  const double worldLeft = -x0 / ((x1 - x0) / 2);

  const std::string number = "12.5";
  const unsigned size = 12;
  const double T = GUI::default_textsize;
  const double svgHalf = size / (30.0 * T) * double(number.size()) / 2;
  const double psHalf = size / (40.0 * T) * double(number.size()) / 2;
  Text text(plane, number, size, Graphics::Center);
  // Shifted by half its width, the start is outside by the SVG writer's
  // estimate and inside by the PostScript writer's.
  text.actual_text()->origin() = {worldLeft + (svgHalf + psHalf) / 2, 0.5};
  view.add(text);
  settle();
  const std::string svgName = (dir / "edge.svg").string(), psName = (dir / "edge.ps").string();
  view.save(svgName);
  view.save(psName);
  EXPECT_NE(slurp(psName).find("(12.5) show"), std::string::npos);
  const std::string svg = slurp(svgName);
  EXPECT_NE(svg.find(">12.5</tspan></text>"), std::string::npos);
  // It starts at the shifted anchor, left of the window's edge.
  const auto x = svg.find("x=\"", svg.rfind("<text"));
  ASSERT_NE(x, std::string::npos);
  EXPECT_LT(std::stod(svg.substr(x + 3)), 0.0);
}

TEST_F(ExportView, UnwritableFilesAreReportedAndOldFilesKept) {
  for (const char* ext : {".ps", ".svg"}) {
    EXPECT_THROW(view.save((dir / "no such directory" / (std::string("x") + ext)).string()), std::runtime_error);
    EXPECT_THROW(view.save(std::string("/dev/full/x") + ext), std::runtime_error);
  }
  const std::string name = (dir / "kept.ps").string();
  std::ofstream(name) << "old\n";
  struct Broken : View2d {
    using View2d::View2d;
    void repaint_proc() override {
      if (failing) throw std::logic_error("drawing failed");
      View2d::repaint_proc();
    }
    bool failing = false;
  };
  Broken broken(plane, Frame::root(), "broken", 0, 10, 10, 200, 200);
  broken.show();
  settle();
  broken.failing = true;
  EXPECT_THROW(broken.save(name), std::logic_error);
  broken.failing = false;
  EXPECT_EQ(slurp(name), "old\n");
  // No temporary is left beside it.
  for (auto const& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().rfind(".kept.ps.", 0), std::string::npos) << entry.path();
}

// A 3-D view of the unit cube, turned to its home view, with a line
// through the cube, a red triangle, two blue markers and a text.
struct ExportView3d : ::testing::Test {
  Space solid{"solid", 3};
  View3d view{solid, Frame::root(), "export3d", 0, 10, 10, 400, 400};

  void SetUp() override {
    std::filesystem::create_directories(dir);
    view.bounds({0, 0, 0, 1, 1, 1});
    Polyline diagonal(solid, 2);
    for (std::size_t t = 0; t < 3; ++t) diagonal[1][t] = 1;
    diagonal.color() = Color(1, 1, 1);
    view.add(diagonal);
    view.add(read<Polygon>(solid, "#Polygon 3 c 1 0 0 c 1 0 0 c 1 0 0 c 1 0 0 false\n"
                                  "0.2 0.2 0.5\n0.8 0.2 0.5\n0.5 0.8 0.5\n"));
    view.add(read<MultiPoint>(solid, "#MultiPoint 2 c 0 0 1 c 0 0 1 false\n0.1 0.9 0.1\n0.9 0.1 0.9\n"));
    Text text(solid, "corner (1)", 14, Graphics::Right);
    text.actual_text()->origin() = {1, 1, 1};
    view.add(text);
    view.show();
    settle();
  }
};

TEST_F(ExportView3d, SavesAsPostScriptAndSvgThatRealReadersAccept) {
  const std::string ps_name = (dir / "view3d.ps").string();
  view.save(ps_name);
  const std::string ps = slurp(ps_name);
  const auto pl = lines(ps);
  ASSERT_GT(pl.size(), 14u);
  EXPECT_EQ(pl[0], "%!PS-Adobe-1.0 EPSF-1.0");
  EXPECT_EQ(pl[2], "%%Orientation: Portrait");  // a square area
  EXPECT_EQ(pl[pl.size() - 2], "%%EndDocument");
  EXPECT_EQ(pl.back(), "%%EOF");
  EXPECT_NE(ps.find("0 0 0 setrgbcolor"), std::string::npos);  // the white line prints black
  EXPECT_NE(ps.find("1 0 0 setrgbcolor"), std::string::npos);
  EXPECT_NE(ps.find("fill "), std::string::npos);
  EXPECT_EQ(occurrences(ps, " drawmarker\n"), 2u);
  EXPECT_NE(ps.find("(corner \\(1\\)) show"), std::string::npos);
  EXPECT_TRUE(ghostscript_renders(ps_name, (dir / "view3d-ps.png").string()));

  const std::string svg_name = (dir / "view3d.svg").string();
  view.save(svg_name);
  const std::string svg = slurp(svg_name);
  const auto sl = lines(svg);
  ASSERT_GT(sl.size(), 20u);
  EXPECT_EQ(sl[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
  EXPECT_EQ(sl.back(), "</svg>");
  EXPECT_NE(svg.find("<polygon\n      style=\"fill:rgb(255,0,0)"), std::string::npos);
  EXPECT_EQ(occurrences(svg, "stroke:rgb(0,0,255)"), 2u);
  EXPECT_NE(svg.find(">corner (1)</tspan></text>"), std::string::npos);
  // The text has its own colour (white, printed black), not the red of the
  // triangle drawn before it.
  const std::size_t text = svg.find("<text");
  ASSERT_NE(text, std::string::npos);
  EXPECT_NE(svg.find("word-spacing:0;fill:rgb(0,0,0);fill-opacity", text), std::string::npos);
  EXPECT_TRUE(svg_readers_accept(svg_name, (dir / "view3d-svg.png").string()));
}

TEST(ExportText, EscapesEndNoStringOrElement) {
  EXPECT_EQ(PrimsPS::escaped("a(b)\\"), "a\\(b\\)\\\\");
  EXPECT_EQ(PrimsSVG::escaped("<a & 'b'>\""), "&lt;a &amp; &apos;b&apos;&gt;&quot;");
  EXPECT_EQ(PrimsSVG::color_name(Color(1, 0.5f, 0)), "rgb(255,127,0)");
  EXPECT_EQ(PrimsSVG::color_name(Color(1, 1, 1)), "rgb(0,0,0)");
}

}  // namespace
