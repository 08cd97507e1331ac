// Graphics windows built without a display: transformations against GLU's
// projection, gestures, spin keys, save names, listeners, and drawing that is
// skipped because there is no GL context.
#include <kestra/Buttons.h>
#include <kestra/GUI.h>
#include <doral/GWin2d.h>
#include <doral/GWin3d.h>
#include <doral/Graphics.h>
#include <doral/Prims.h>
#include <doral/Raster.h>

#include <FL/Enumerations.H>
#include <GL/glu.h>
#include <gtest/gtest.h>
// After GoogleTest: the X11 headers define macros such as None.
#include <FL/x.H>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace plenar;

namespace {

// GoogleTest calls SetUp once, after main has started it and before the first test body, so each
// window below is built after GUI::init.
class GUIEnvironment : public ::testing::Environment {
public:
  // The order matters: the display is given up before GUI::init runs, so a machine with a display
  // follows the same path as one without.
  void SetUp() override {
    // These tests are about what is built without a display, whether or not
    // the machine they run on has one.
    GUI::forgoDisplay();
    // The name is a writable array because argv holds plain char pointers, and the list ends in a
    // null pointer as main's does.
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    GUI::windowBehavior(GUI::Movable);
  }
};
// The variable exists for its initialiser, which registers the environment before main reaches
// RUN_ALL_TESTS. GoogleTest takes ownership of the object, so nothing here may delete it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GUIEnvironment);

// Given as x, y, width and height, this viewport makes gluProject's window mapping the identity: a
// normalised n becomes -1 + 2 * (n + 1) / 2 = n. The results are therefore device-normalised
// coordinates, not pixels.
constexpr GLint VDC[4] = {-1, -1, 2, 2};

// World to device-normalised coordinates through a transformation, as GLU
// projects them.
void project(const Trans& t, double x, double y, double z, double& u, double& v) {
  double w = 0;
  // A failing ASSERT leaves only this helper, not the calling test, which goes on with whatever u
  // and v hold. The depth w is dropped, as the 2D tests have no use for it.
  ASSERT_EQ(gluProject(x, y, z, t.modelview().data(), t.projection().data(), VDC, &u, &v, &w), GL_TRUE);
}

// Keeps just the latest event of each kind. Presses and drags go to separate fields, so a test can
// tell which callback ran, and the zero defaults stand for "nothing arrived".
struct Recorder : GuiListener2d {
  void button_proc(unsigned b, double x, double y) override {
    buttons = b;
    wx = x;
    wy = y;
  }
  void drag_proc(unsigned b, double, double) override { drags = b; }
  void rightkey_proc(int k, double, double) override { key = k; }
  unsigned buttons = 0, drags = 0;
  int key = 0;
  double wx = 0, wy = 0;
};

struct Window2d : GWin2d {
  Window2d(double ox = 0, double oy = 0) : GWin2d(Frame::root(), "2d", 0, 0, 0, 400, 400, ox, oy) {}
  // The counter lets tests prove that no repaint took place; without a GL context it is expected
  // to stay at 0.
  void repaint_proc() override {
    ++repaints;
    const double line[] = {0, 0, 1, 1};
    prims().polyline(CoordsArray(2, line));
  }
  using GWin::exportThrough;
  int repaints = 0;
  // Device-normalised to pixel coordinates of this window.
  void pixel(double u, double v, int& x, int& y) const {
    raster().viewport().map_vdc_to_dc(u, v);
    x = int(std::lround(u));
    y = int(std::lround(v));
  }
};

// The 3D tests rely on this size: 150 is the middle and 300 the full width of a drag.
struct Window3d : GWin3d {
  Window3d() : GWin3d(Frame::root(), "3d", 0, 0, 0, 300, 300) {}
};

}  // namespace

TEST(Trans2d, BoundsGiveCentreHalfExtentsAndAspect) {
  Trans2d t(0, 0);
  t.bounds({0, 0, 2, 1});
  EXPECT_DOUBLE_EQ(t.centre_x(), 1);
  EXPECT_DOUBLE_EQ(t.centre_y(), 0.5);
  EXPECT_DOUBLE_EQ(t.half_width(), 1);
  EXPECT_DOUBLE_EQ(t.half_height(), 0.5);
  EXPECT_DOUBLE_EQ(t.aspect(), 2);
  // The bounds fill 85 % of the view.
  double u = 0, v = 0;
  // The corner (2, 1) lies one half extent from the centre (1, 0.5) on both axes, so both
  // coordinates come out at 0.85.
  project(t, 2, 1, 0, u, v);
  EXPECT_NEAR(u, 0.85, 1e-12);
  EXPECT_NEAR(v, 0.85, 1e-12);
  project(t, 0, 0, 0, u, v);
  EXPECT_NEAR(u, -0.85, 1e-12);
  // Clip planes keep the bounds widened by a thousandth of the half extents.
  EXPECT_EQ(t.planes()[0], (std::vector<double>{1, 0, 0, 0.001}));
  // A plane (a, b, c, d) keeps points with ax + by + cz + d >= 0, so this one keeps x <= 2.001.
  // The vectors are compared exactly, without a tolerance.
  EXPECT_EQ(t.planes()[1], (std::vector<double>{-1, 0, 0, 2.001}));
  EXPECT_EQ(t.planes()[3], (std::vector<double>{0, -1, 0, 0.0005 + 1}));
  t.bounds({-1, -1, 1, 1});
  // Bounds symmetric about the origin would have their centre at 0; the transformation is expected
  // to move it to -1e-6 on both axes instead.
  EXPECT_DOUBLE_EQ(t.centre_x(), -1e-6);
  EXPECT_DOUBLE_EQ(t.centre_y(), -1e-6);
}

TEST(Trans2d, OffsetsMoveTheRegionTowardsTheUpperRight) {
  Trans2d t(0.09, 0.05);
  t.bounds({0, 0, 2, 2});
  double u = 0, v = 0;
  // The centre of the bounds would project to (0, 0) without offsets, so what is left is the
  // offset alone: 0.85 * 0.09 = 0.0765 across and 0.85 * 0.05 = 0.0425 up.
  project(t, 1, 1, 0, u, v);
  EXPECT_NEAR(u, 0.85 * 0.09, 1e-12);
  EXPECT_NEAR(v, 0.85 * 0.05, 1e-12);
}

TEST(Trans2d, GesturesAndTheirInverse) {
  Trans2d t(0, 0);
  t.bounds({-3, 1, 5, 9});
  // Nothing is reset between rounds, so the gestures pile up: the inverse is checked after a
  // shift, after shift and scale, and after all three together.
  for (auto gesture : {0, 1, 2}) {
    if (gesture == 0) t.translate_vdc(0.1, -0.2);
    if (gesture == 1) t.scale_vdc(1.7);
    if (gesture == 2) t.rotate_vdc(0.3);
    for (auto [x, y] : {std::pair{0.0, 2.0}, std::pair{4.5, 8.0}}) {
      double u = 0, v = 0, bx = 0, by = 0;
      project(t, x, y, 0, u, v);
      t.map_vdc_to_wc(u, v, bx, by);
      EXPECT_NEAR(bx, x, 1e-9);
      EXPECT_NEAR(by, y, 1e-9);
    }
  }
  // translate_vdc shifts in device-normalised units; rotate_vdc turns about
  // the centre of the view; scale_vdc scales about it.
  Trans2d s(0, 0);
  s.bounds({0, 0, 2, 1});
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  project(s, 1.5, 0.75, 0, u0, v0);
  s.translate_vdc(0.1, 0.2);
  project(s, 1.5, 0.75, 0, u1, v1);
  EXPECT_NEAR(u1 - u0, 0.1, 1e-12);
  EXPECT_NEAR(v1 - v0, 0.2, 1e-12);
  // Drops the earlier gesture but keeps the bounds, so the next one can again be compared with u0
  // and v0.
  s.identity_vdc();
  s.rotate_vdc(std::numbers::pi / 2);
  project(s, 1.5, 0.75, 0, u1, v1);
  // (u0, v0) turned by 90 degrees, the x extent measured in units of the
  // view's half width, the y extent in its half height.
  EXPECT_NEAR(u1, -v0 * 0.5, 1e-12);
  EXPECT_NEAR(v1, u0 * 2, 1e-12);
  s.identity_vdc();
  s.scale_vdc(2);
  project(s, 1.5, 0.75, 0, u1, v1);
  EXPECT_NEAR(u1, 2 * u0, 1e-12);
  EXPECT_NEAR(v1, 2 * v0, 1e-12);
}

TEST(Trans3d, BoundsAndRoundTrip) {
  Trans3d t;
  t.bounds({0, 0, 0, 2, 4, 1});
  // The divisor 4 is the largest of the three extents 2, 4 and 1.
  EXPECT_DOUBLE_EQ(t.zoom(), 0.65 * 1 / 4);
  EXPECT_DOUBLE_EQ(t.centre_y(), 2);
  // Keeps z <= 1.001. The margin is 0.001 although the half depth is only 0.5, so the 2D rule of a
  // thousandth of the half extent does not carry over to this axis.
  EXPECT_EQ(t.planes()[5], (std::vector<double>{0, 0, -1, 1.001}));
  t.bounds({-1, -1, -1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(t.centre_x(), -1e-6);
  // Unlike x and y, a z centre of 0 is left as it is.
  EXPECT_DOUBLE_EQ(t.centre_z(), 0);
  t.rotate_vdc(0.4, -0.7);
  t.translate_vdc(0.1, 0.1, 0);
  double u = 0, v = 0, w = 0, x = 0, y = 0, z = 0;
  // The depth w is kept here, since u and v alone fix only a line of sight; gluUnProject needs all
  // three to find the point again.
  gluProject(0.3, -0.2, 0.5, t.modelview().data(), t.projection().data(), VDC, &u, &v, &w);
  double m[16];
  std::copy(t.modelview().begin(), t.modelview().end(), m);
  gluUnProject(u, v, w, m, t.projection().data(), VDC, &x, &y, &z);
  EXPECT_NEAR(x, 0.3, 1e-9);
  EXPECT_NEAR(y, -0.2, 1e-9);
  EXPECT_NEAR(z, 0.5, 1e-9);
}

TEST(GWin2d, RasterKeepsTheAspectOfTheBounds) {
  GWin2d win(Frame::root(), "w", 0, 0, 0, 900, 400);
  win.bounds({0, 0, 1.5, 1});
  // Fits the raster into the canvas at the aspect of the bounds, 1.5. Here the height limits it:
  // 400 * 1.5 = 600 of the 900 pixels are used.
  win.setupScaling();
  EXPECT_EQ(win.raster().width(), 600u);
  EXPECT_EQ(win.raster().height(), 400u);
  EXPECT_EQ(win.bounds(), (Bounds2d{0, 0, 1.5, 1}));
  GWin2d square(Frame::root(), "w", 0, 0, 0, 600, 600);
  square.bounds({0, 0, 1.5, 1});
  // Now the width is the limit: 600 / 1.5 = 400 rows, while the canvas itself stays 600 high.
  square.setupScaling();
  EXPECT_EQ(square.raster().width(), 600u);
  EXPECT_EQ(square.raster().height(), 400u);
  EXPECT_EQ(square.raster().canvas_height(), 600);
}

TEST(GWin2d, ClicksReachTheListenerInWorldCoordinates) {
  Window2d win;
  win.bounds({0, 0, 2, 2});
  win.setupScaling();
  int x = 0, y = 0;
  win.pixel(0.5, 0.5, x, y);
  // No listener: nothing happens.
  win.button_event_proc(BUTTON_PRESS | BUTTON_SELECT | BUTTON_NO_MODIFIER, x, y);
  Recorder listener;
  connect(win, listener);
  win.button_event_proc(1153, x, y);
  EXPECT_EQ(listener.buttons, 1153u);
  // With centre 1 and half width 1 filling 0.85 of the view, the normalised 0.5 lies at 1 + 0.5 /
  // 0.85, about 1.588.
  EXPECT_NEAR(listener.wx, 1 + 0.5 / 0.85, 2e-3);
  EXPECT_NEAR(listener.wy, 1 + 0.5 / 0.85, 2e-3);
  // Outside the raster: ignored.
  listener.buttons = 0;
  // The raster is 400 pixels wide, so x = 401 falls just beyond it, and the zeroed field shows
  // that no callback ran.
  win.button_event_proc(1153, 401, 10);
  EXPECT_EQ(listener.buttons, 0u);
  win.drag_event_proc(BUTTON_DRAG | BUTTON_SELECT | BUTTON_NO_MODIFIER, x, y);
  EXPECT_EQ(listener.drags, BUTTON_DRAG | BUTTON_SELECT | BUTTON_NO_MODIFIER);
}

TEST(GWin2d, CtrlDragsPanZoomAndRotate) {
  Window2d win;
  win.bounds({0, 0, 2, 2});
  win.setupScaling();
  // The press fixes the point from which the following drag is measured, so each gesture below
  // starts with one.
  const auto press = [&](unsigned button, double u, double v) {
    int x = 0, y = 0;
    win.pixel(u, v, x, y);
    win.button_event_proc(BUTTON_PRESS | button | BUTTON_CTRL, x, y);
  };
  const auto drag = [&](unsigned button, double u, double v) {
    int x = 0, y = 0;
    win.pixel(u, v, x, y);
    win.drag_event_proc(BUTTON_DRAG | button | BUTTON_CTRL, x, y);
  };
  // Reads the current view backwards: the world point now seen at a given normalised position.
  // Comparing results before and after a gesture shows what it did.
  const auto under = [&](double u, double v) {
    double x = 0, y = 0;
    win.trans().map_vdc_to_wc(u, v, x, y);
    return std::pair{x, y};
  };
  // Pan: the world point under (0.5, 0) moves to (0.6, 0).
  const auto before = under(0.5, 0);
  press(BUTTON_SELECT, 0.5, 0);
  EXPECT_FALSE(win.canvas().double_buffering() == false);
  drag(BUTTON_SELECT, 0.6, 0);
  const auto after = under(0.6, 0);
  EXPECT_NEAR(after.first, before.first, 1e-2);
  EXPECT_NEAR(after.second, before.second, 1e-2);
  // Zoom from radius 0.5 to radius 1: a factor 2.
  win.home();
  const auto a0 = under(0.5, 0), b0 = under(-0.5, 0);
  press(BUTTON_ADJUST, 0.5, 0);
  drag(BUTTON_ADJUST, 1.0, 0);
  const auto a1 = under(0.5, 0), b1 = under(-0.5, 0);
  // Zooming in by 2 halves the world distance between two fixed places in the view, from 1 / 0.85
  // = 1.176 to 0.588, so old over new gives 2.
  EXPECT_NEAR((a0.first - b0.first) / (a1.first - b1.first), 2.0, 1e-2);
  // Rotate by a quarter turn.
  win.home();
  press(BUTTON_MENU, 0.5, 0);
  drag(BUTTON_MENU, 0, 0.5);
  const auto centre = under(0, 0), turned = under(0, 0.5);
  // After a counterclockwise quarter turn, the world direction that pointed right points up. The x
  // offset seen at (0, 0.5) therefore equals the one seen at (0.5, 0) before, while the centre
  // stays put.
  EXPECT_NEAR(turned.first - centre.first, a0.first - under(0, 0).first, 2e-2);
  // Home gives the view of the last set-up back.
  win.home();
  const auto home = under(0.5, 0);
  // No pixel rounding is involved in going home, hence the much tighter tolerance.
  EXPECT_NEAR(home.first, a0.first, 1e-12);
  EXPECT_NEAR(home.second, a0.second, 1e-12);
}

TEST(GWin2d, DragThroughTheCentreUsesATinyRadius) {
  Window2d win;
  win.bounds({0, 0, 2, 2});
  win.setupScaling();
  int x = 0, y = 0;
  win.pixel(0, 0, x, y);
  win.button_event_proc(BUTTON_PRESS | BUTTON_ADJUST | BUTTON_CTRL, x, y);
  const auto mv = win.trans().modelview();
  // Press and drag share the centre pixel, so a plain ratio of radii would be 0 / 0 and fill the
  // matrix with NaN. With a smallest radius in both places the ratio is 1 and the view stays
  // unchanged.
  win.drag_event_proc(BUTTON_DRAG | BUTTON_ADJUST | BUTTON_CTRL, x, y);
  for (double e : win.trans().modelview()) EXPECT_TRUE(std::isfinite(e));
  EXPECT_NEAR(win.trans().modelview()[0], mv[0], 1e-9);
}

TEST(GWin2d, HomeAndEndKeys) {
  Window2d win;
  Recorder listener;
  connect(win, listener);
  win.bounds({0, 0, 2, 2});
  win.setupScaling();
  int x = 0, y = 0;
  win.pixel(0.4, -0.2, x, y);
  double px = 0, py = 0;
  // Taken before the End key, which changes the view: the point under the cursor is then expected
  // at the centre.
  win.trans().map_vdc_to_wc(0.4, -0.2, px, py);
  win.rightkey_event_proc(FL_End, x, y);
  double cx = 0, cy = 0;
  win.trans().map_vdc_to_wc(0, 0, cx, cy);
  EXPECT_NEAR(cx, px, 1e-2);
  EXPECT_NEAR(cy, py, 1e-2);
  win.rightkey_event_proc(FL_Home, x, y);
  win.trans().map_vdc_to_wc(0, 0, cx, cy);
  EXPECT_NEAR(cx, 1, 1e-5);
  // The 2D window passes an arrow key on to its listener.
  win.rightkey_event_proc(FL_Left, x, y);
  EXPECT_EQ(listener.key, FL_Left);
}

TEST(GWin3d, ArrowKeysSpinAndHomeStops) {
  Window3d win;
  win.setupScaling();
  int x = 150, y = 150;
  win.rightkey_event_proc(FL_Up, x, y);
  win.rightkey_event_proc(FL_Up, x, y);
  win.rightkey_event_proc(FL_Up, x, y);
  // Each press adds a step of 0.1 to a rate: three times Up gives -0.3 about x, one Left gives
  // -0.1 about y.
  win.rightkey_event_proc(FL_Left, x, y);
  EXPECT_TRUE(win.spinning());
  EXPECT_NEAR(win.spin_rate_x(), -0.3, 1e-12);
  EXPECT_NEAR(win.spin_rate_y(), -0.1, 1e-12);
  win.rightkey_event_proc(FL_Home, x, y);
  EXPECT_FALSE(win.spinning());
  EXPECT_EQ(win.spin_rate_x(), 0);
  EXPECT_EQ(win.spin_rate_y(), 0);
  // The rate is 0.1 and not 0, which shows that Home cleared the earlier -0.1 rather than merely
  // pausing the spin.
  win.rightkey_event_proc(FL_Right, x, y);
  EXPECT_NEAR(win.spin_rate_y(), 0.1, 1e-12);
  win.stop_spinning();
}

TEST(GWin3d, HomeViewTurnsByTheHomeAngles) {
  Window3d win;
  win.setupScaling();
  Trans3d expected;
  expected.bounds(win.bounds());
  // Rotations do not commute, so these three calls must keep this order to match the window's home
  // view.
  expected.rotate_vdc(-std::numbers::pi / 2, 0);
  expected.rotate_vdc(0, Graphics::home_angle_y());
  expected.rotate_vdc(Graphics::home_angle_x(), 0);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(win.trans().modelview()[i], expected.modelview()[i], 1e-12);
  // A rotating drag across the whole width turns by 2 radians about the
  // vertical axis of the view.
  win.button_event_proc(BUTTON_PRESS | BUTTON_MENU | BUTTON_CTRL, 0, 150);
  // Only x changes, from 0 to 300 on a 300-pixel window, so there is no tilt about the horizontal
  // axis.
  win.drag_event_proc(BUTTON_DRAG | BUTTON_MENU | BUTTON_CTRL, 300, 150);
  Trans3d turned = expected;
  turned.rotate_vdc(0, 2);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(win.trans().modelview()[i], turned.modelview()[i], 1e-9);
}

TEST(GWin, SaveNamesAndLabels) {
  EXPECT_EQ(GWin::extension("plot.eps"), ".eps");
  EXPECT_EQ(GWin::extension("plot"), "");
  // The extension runs from the last dot to the end, dot included, and a directory separator does
  // not end the search.
  EXPECT_EQ(GWin::extension("../plot"), "./plot");
  Window2d win;
  EXPECT_EQ(win.saveAsLabel(), "Save as .ps or .svg");
  // fileExtensions gives access to the window's own list, so changes to it show up in the next
  // label and in what available accepts.
  win.fileExtensions().push_back(".plenar");
  EXPECT_EQ(win.saveAsLabel(), "Save as .ps, .svg or .plenar");
  win.fileExtensions() = {".ps"};
  EXPECT_EQ(win.saveAsLabel(), "Save as .ps");
  EXPECT_FALSE(win.available(""));
  EXPECT_TRUE(win.available("a.ps"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(win.available("a.eps"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: unrecognized filename extension.\n");
  try {
    win.save("plot.eps");
    // Reached only if save did not throw; the try block is there so that the message can be
    // compared too.
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GWin::save");
  }
  std::ostringstream os;
  win.debug_print(os);
  // Searches for a fragment because the text goes on with an address that differs between runs.
  EXPECT_NE(os.str().find("\nGWin::CanvasWin: this = "), std::string::npos);
}

TEST(GWin, ExportWithoutAContextIsAnErrorAndKeepsTheTarget) {
  Window2d win;
  const auto own = win.drawingTarget();
  auto exporter = std::make_shared<Prims>(win.canvas());
  bool started = false;
  // The exception has to come before the first callback and before the window's own target is
  // replaced, as the checks below confirm.
  EXPECT_THROW(win.exportThrough(
                   exporter, [&] { started = true; }, [] {}),
               std::runtime_error);
  EXPECT_FALSE(started);
  EXPECT_EQ(win.drawingTarget(), own);
  EXPECT_EQ(win.repaints, 0);
}

TEST(GuiListener, UnattachedListenersThrow) {
  GuiListener2d l2;
  GuiListener3d l3;
  try {
    l2.cursorWait();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GWin of GuiListener2d has not been set");
  }
  try {
    (void)l3.isCursorWaiting();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GWin of GuiListener3d has not been set");
  }
  Window2d win;
  // Connecting gives the listener its window, after which the call that threw above works.
  connect(win, l2);
  l2.cursorWait();
  EXPECT_TRUE(l2.isCursorWaiting());
  l2.cursorContinue();
  EXPECT_FALSE(l2.isCursorWaiting());
}

TEST(Prims, SettingsWithoutAContext) {
  Window2d win;
  Prims& p = win.prims();
  EXPECT_EQ(p.line_style(), Graphics::default_linestyle());
  EXPECT_EQ(p.line_width(), Graphics::default_linewidth());
  p.line_color(Color::RED);
  p.fill_color(Color::BLUE);
  EXPECT_EQ(p.line_color(), Color::RED);
  EXPECT_EQ(p.fill_color(), Color::BLUE);
  p.line_width(Graphics::Fat);
  EXPECT_DOUBLE_EQ(p.line_width_value(), 10.0);
  // The cast makes a value outside the accepted widths, which the setter rejects by throwing.
  EXPECT_THROW(p.line_width(Graphics::LineWidth(4)), std::out_of_range);
  // Without a context nothing is drawn, and nothing fails.
  const double pts[] = {0, 0, 1, 1, 1, 0};
  const CoordsArray a(2, pts);
  p.line_style(Graphics::FillBelow);
  p.polyline(a);
  p.polygon(a);
  p.multimarker(a);
  p.vdc_polyline(a);
  p.stroke(a, "text", 12, Graphics::Center);
  p.bounding_box(Bounds3d{});
  p.clear();
  // The current colour is separate from the line and fill colours: it is still FOREGROUND although
  // those were set to red and blue.
  EXPECT_EQ(p.get_color(), Color::FOREGROUND);
  // Nothing of this made a GL context or asked for a display, and the
  // window, never shown, was never repainted.
  EXPECT_FALSE(win.canvas().drawable());
  EXPECT_EQ(win.canvas().context(), nullptr);
  // fl_display is FLTK's X connection, null until a display is opened. It is checked again after
  // render, which must not open one either.
  EXPECT_EQ(fl_display, nullptr);
  win.render();
  EXPECT_EQ(win.repaints, 0);
  EXPECT_EQ(fl_display, nullptr);
}
