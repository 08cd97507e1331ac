// A multi-window with a 2-D and a 3-D sub-window on a real (virtual)
// display: events and gestures reach the sub-window under the pointer, each
// sub-window draws in its own rectangle, and the whole window saves as one
// EPS file that Ghostscript renders.
#include <gtest/gtest.h>

#include <kestra/Buttons.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <doral/MultiWin.h>
#include <doral/SubWin2d.h>
#include <doral/SubWin3d.h>

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/gl.h>

#include "Readers.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace plenar;
using namespace export_test;

namespace {

template <class Condition>
bool settleUntil(Condition done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < end) Fl::wait(0.01);
  return done();
}

struct Click {
  unsigned flags;
  std::vector<double> at;
};

struct Listener2d : GuiListener2d {
  void button_proc(unsigned flags, double x, double y) override { clicks.push_back({flags, {x, y}}); }
  void drag_proc(unsigned, double, double) override { ++drags; }
  std::vector<Click> clicks;
  int drags = 0;
};

struct Listener3d : GuiListener3d {
  void button_proc(unsigned flags, double x, double y, double z) override { clicks.push_back({flags, {x, y, z}}); }
  std::vector<Click> clicks;
};

// A red square round the centre of its world.
struct Flat : SubWin2d {
  Flat(MultiWin& w, const Bounds2d& placement) : SubWin2d(w, placement) { listener_ = &listener; }
  void repaint_proc() override {
    Prims& p = owner().prims();
    p.line_color(Color(1, 0, 0));
    p.fill_color(Color(1, 0, 0));
    const std::array<double, 8> square{-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
    p.polygon(CoordsArray(2, square));
  }
  Listener2d listener;
};

// A blue marker at the origin of its world.
struct Solid : SubWin3d {
  Solid(MultiWin& w, const Bounds2d& placement) : SubWin3d(w, placement) { listener_ = &listener; }
  void repaint_proc() override {
    Prims& p = owner().prims();
    p.marker_color(Color(0, 0, 1));
    const std::array<double, 3> origin{0, 0, 0};
    p.multimarker(CoordsArray(3, origin));
  }
  Listener3d listener;
};

// Records the events outside every sub-window, and the pixels of each
// drawing on the screen.
struct Multi : MultiWin {
  Multi() : MultiWin(Frame::root(), "multi", 0, 30, 30, 400, 400) {}
  void button_proc(unsigned flags, double x, double y) override { clicks.push_back({flags, {x, y}}); }
  void repaint_proc() override {
    MultiWin::repaint_proc();
    ++repaints;
    if (!canvas().drawable() || &prims() != screen) return;
    const int w = int(canvas().width()), h = int(canvas().height());
    pixels.assign(std::size_t(w) * std::size_t(h) * 3, 0);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  }
  // The colour of the canvas pixel (x, y), counted from the top left.
  std::array<int, 3> rgb(int x, int y) const {
    const int w = int(canvas().width()), h = int(canvas().height());
    const std::size_t at = (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }
  // How many pixels of the rectangle [x0, x1) x [y0, y1) have the colour.
  int count(const std::array<int, 3>& colour, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += rgb(x, y) == colour;
    return n;
  }
  std::vector<Click> clicks;
  std::vector<unsigned char> pixels;
  const Prims* screen = &prims();
  int repaints = 0;
};

struct MultiWindow : ::testing::Test {
  void SetUp() override {
    GUI::windowBehavior(GUI::Movable);
    win.show();
    ASSERT_TRUE(settleUntil([&] { return win.repaints > 0 && !win.pixels.empty(); }));
  }
  Multi win;
  Flat left{win, {-1, -1, 0, 1}};
  std::optional<Solid> right{std::in_place, win, Bounds2d{0, -1, 1, 1}};
};

constexpr unsigned press = BUTTON_PRESS | BUTTON_SELECT | BUTTON_NO_MODIFIER;

TEST_F(MultiWindow, EventsAndGesturesReachTheSubWindowUnderThePointer) {
  ASSERT_EQ(win.raster().width(), 400u);
  ASSERT_EQ(win.raster().height(), 400u);
  // The left and the right half; the dividing column belongs to both
  // rectangles and goes to the first attached.
  const auto& placements = win.placements();
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements.front().viewport.width, 200u);
  EXPECT_EQ(placements.back().viewport.x, 200);
  win.button_event_proc(press, 200, 200);
  ASSERT_EQ(left.listener.clicks.size(), 1u);
  EXPECT_TRUE(right->listener.clicks.empty());
  // The centre of a sub-window is the centre of its world (the home view
  // shows the bounds at 0.85 of the rectangle).
  win.button_event_proc(press, 100, 200);
  ASSERT_EQ(left.listener.clicks.size(), 2u);
  EXPECT_NEAR(left.listener.clicks[1].at[0], 0, 1e-5);
  EXPECT_NEAR(left.listener.clicks[1].at[1], 0, 1e-5);
  EXPECT_NEAR(left.listener.clicks[0].at[0], 1 / 0.85, 1e-5);
  win.button_event_proc(press, 300, 200);
  ASSERT_EQ(right->listener.clicks.size(), 1u);
  EXPECT_EQ(right->listener.clicks[0].at.size(), 3u);

  // A pan with Ctrl and the left button moves the left view only: half the
  // rectangle's width is half a device-normalised unit.
  const auto rightView = right->trans().modelview();
  const unsigned ctrl = BUTTON_SELECT | BUTTON_CTRL;
  win.button_event_proc(ctrl | BUTTON_PRESS, 100, 200);
  win.drag_event_proc(ctrl | BUTTON_DRAG, 150, 200);
  win.button_event_proc(ctrl | BUTTON_RELEASE, 150, 200);
  EXPECT_EQ(right->trans().modelview(), rightView);
  win.button_event_proc(press, 100, 200);
  EXPECT_NEAR(left.listener.clicks.back().at[0], -0.5 / 0.85, 1e-5);
  // The picture moved with the view: the square's centre is now a quarter
  // of the left half further right.
  EXPECT_EQ(win.rgb(150, 200), (std::array{255, 0, 0}));
  EXPECT_EQ(win.rgb(40, 200), (std::array{0, 0, 0}));

  // A rotation of the right view (Ctrl and the right button), then Home in
  // the left view: the left comes back, the right stays turned.
  const unsigned turn = BUTTON_MENU | BUTTON_CTRL;
  win.button_event_proc(turn | BUTTON_PRESS, 300, 200);
  win.drag_event_proc(turn | BUTTON_DRAG, 330, 180);
  const auto turned = right->trans().modelview();
  EXPECT_NE(turned, rightView);
  const auto leftView = left.trans().modelview();
  win.rightkey_event_proc(FL_Home, 100, 200);
  EXPECT_NE(left.trans().modelview(), leftView);
  EXPECT_EQ(right->trans().modelview(), turned);
  win.button_event_proc(press, 100, 200);
  EXPECT_NEAR(left.listener.clicks.back().at[0], 0, 1e-5);

  // Without its sub-window, the right half belongs to the window itself at
  // once: the point arrives in the window's device-normalised coordinates.
  right.reset();
  EXPECT_EQ(win.placements().size(), 1u);
  win.button_event_proc(press, 300, 200);
  ASSERT_EQ(win.clicks.size(), 1u);
  EXPECT_NEAR(win.clicks[0].at[0], 0.5, 1e-9);
  EXPECT_NEAR(win.clicks[0].at[1], 0, 1e-9);
}

// What a drag in a 2-D sub-window does, by buttons and modifiers: read off
// the model-view matrix (a pan moves its translation, a zoom scales it, a
// rotation gives it an off-diagonal term) or the listener's drags.
TEST_F(MultiWindow, DragGesturesFollowTheButtonsAndModifiers) {
  enum Kind { Pan, Zoom, Rotate, Pass };
  const struct {
    unsigned flags;
    Kind kind;
  } cases[] = {
      {BUTTON_SELECT | BUTTON_CTRL, Pan},
      {BUTTON_ADJUST | BUTTON_CTRL, Zoom},
      {BUTTON_MENU | BUTTON_CTRL, Rotate},
      {BUTTON_SELECT | BUTTON_META, Zoom},
      {BUTTON_SELECT | BUTTON_META | BUTTON_CTRL, Rotate},
      {BUTTON_ADJUST | BUTTON_META, Pass},
      {BUTTON_SELECT | BUTTON_SHIFT, Pass},
      {BUTTON_SELECT | BUTTON_NO_MODIFIER, Pass},
  };
  const auto rightView = right->trans().modelview();
  for (const auto& c : cases) {
    win.rightkey_event_proc(FL_Home, 100, 200);
    const auto home = left.trans().modelview();
    const int drags = left.listener.drags;
    win.button_event_proc(c.flags | BUTTON_PRESS, 150, 250);
    win.drag_event_proc(c.flags | BUTTON_DRAG, 170, 230);
    const auto m = left.trans().modelview();
    const bool moved = m[12] != home[12], scaled = m[0] != home[0], turned = m[1] != 0;
    EXPECT_EQ(moved && !scaled && !turned, c.kind == Pan) << c.flags;
    EXPECT_EQ(scaled && !turned, c.kind == Zoom) << c.flags;
    EXPECT_EQ(turned, c.kind == Rotate) << c.flags;
    EXPECT_EQ(left.listener.drags - drags, c.kind == Pass ? 1 : 0) << c.flags;
  }
  EXPECT_EQ(right->trans().modelview(), rightView);  // the other sub-window kept its view
}

TEST_F(MultiWindow, EachSubWindowDrawsInItsOwnRectangleAndFollowsTheWindowSize) {
  win.render();
  const std::array red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
  EXPECT_EQ(win.rgb(100, 200), red);
  EXPECT_EQ(win.rgb(100 + 40, 200), red);  // the square reaches 0.425 of the half width
  EXPECT_EQ(win.rgb(100 + 45, 200), black);
  // The marker, a diagonal cross of 15 pixels, round the right half's centre.
  EXPECT_GE(win.count(blue, 290, 190, 310, 210), 25);
  EXPECT_EQ(win.count(blue, 0, 0, 200, 400), 0);

  // Resized, the sub-windows keep their halves of the drawing area.
  win.resize(30, 30, 600, 600);
  ASSERT_TRUE(settleUntil([&] { return win.raster().width() == 600 && win.placements().back().viewport.x == 300; }));
  EXPECT_EQ(win.placements().front().viewport.width, 300u);
  EXPECT_EQ(win.placements().front().viewport.height, 600u);
  win.render();
  EXPECT_EQ(win.rgb(150, 300), red);
  EXPECT_GE(win.count(blue, 440, 290, 460, 310), 25);
}

TEST_F(MultiWindow, SavesAsOneEpsFileThatGhostscriptRenders) {
  std::filesystem::create_directories(dir);
  const std::string name = (dir / "multi.ps").string();
  win.save(name);
  const std::string ps = slurp(name);
  EXPECT_EQ(ps.substr(0, 24), "%!PS-Adobe-1.0 EPSF-1.0\n");
  EXPECT_NE(ps.find("%%Orientation: Portrait"), std::string::npos);
  // Each sub-window's drawing lies in its own half of the 400 x 400 area:
  // the square at 0.425 of the left half round its centre, the marker at
  // the right half's centre.
  EXPECT_NE(ps.find("1 0 0 setrgbcolor"), std::string::npos);
  EXPECT_NE(ps.find("142.5 285 lineto"), std::string::npos);
  EXPECT_NE(ps.find("\n300 200 drawmarker\n"), std::string::npos);
  // The two frames come first, each a closed outline of four edges, those
  // on the window's top and right border included: one moveto, four linetos.
  std::size_t at = 0;
  for (int frame = 0; frame < 2; ++frame) {
    const std::size_t begin = ps.find("newpath", at), end = ps.find("stroke", begin);
    ASSERT_NE(end, std::string::npos);
    const std::string path = ps.substr(begin, end - begin);
    EXPECT_EQ(occurrences(path, "moveto"), 1u) << path;
    EXPECT_EQ(occurrences(path, "lineto"), 4u) << path;
    EXPECT_NE(path.find(" 399.5 "), std::string::npos) << path;  // the top edge
    at = end;
  }
  EXPECT_EQ(ps.substr(ps.size() - 6), "%%EOF\n");
  // The screen's drawing target is back.
  EXPECT_EQ(&win.prims(), win.screen);
  EXPECT_TRUE(ghostscript_renders(name, (dir / "multi-ps.png").string()));
}

}  // namespace
