// Windows on a real (virtual) display: the three window behaviours at the
// sizes of the layout rule, an OpenGL canvas that repaints and resizes, events
// sent through the X server to the hooks, primitives read back from the
// canvas, and the event loop's idle, timer and cross-thread callbacks.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <kestra/Buttons.h>
#include <kestra/CanvasWin.h>
#include <kestra/EventLoop.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <doral/GWin2d.h>
#include <doral/Prims.h>

#include "PixelReadBack.h"

#include <FL/Fl.H>
#include <FL/gl.h>
#include <FL/x.H>
#include <GL/glu.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <array>
#include <iostream>
#include <cmath>
#include <chrono>
#include <thread>
#include <vector>

using namespace plenar;

namespace {

// The windows are laid out for a work area of 1920 x 1050 on a screen 1080
// pixels high, whatever the test display measures.
class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    ASSERT_TRUE(GUI::hasDisplay());
    GUI::screen_width = 1920;
    GUI::screen_height = 1050;
    GUI::default_titlebar_height = 1080 / 30;
    GUI::computeLayoutDefaults(GUI::scalingFactor());
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

void settle() {
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
}

// Handles events until the condition holds (at most five seconds).
template <class Condition>
bool settleUntil(Condition done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < end) Fl::wait(0.01);
  return done();
}

struct Event {
  char kind;  // b(utton), d(rag), k(eyboard), t(op), l(eft), r(ight)
  unsigned code;
  int x, y;
};

struct Hooks : CanvasWin {
  Hooks(unsigned w, unsigned h) : CanvasWin(Frame::root(), "hooks", 0, 50, 50, w, h) {}
  void setupScaling() override { ++setups; }
  void repaint_proc() override { ++repaints; }
  void button_event_proc(unsigned b, int x, int y) override { events.push_back({'b', b, x, y}); }
  void drag_event_proc(unsigned b, int x, int y) override { events.push_back({'d', b, x, y}); }
  void keyboard_event_proc(int k, int x, int y) override { events.push_back({'k', unsigned(k), x, y}); }
  void topkey_event_proc(int k, int x, int y) override { events.push_back({'t', unsigned(k), x, y}); }
  void leftkey_event_proc(int k, int x, int y) override { events.push_back({'l', unsigned(k), x, y}); }
  void rightkey_event_proc(int k, int x, int y) override { events.push_back({'r', unsigned(k), x, y}); }
  int setups = 0, repaints = 0;
  std::vector<Event> events;
};

// Root coordinates of a point of the canvas, as FLTK places its windows.
Fl_Window* target = nullptr;
void rootPoint(Window, int x, int y, int& rx, int& ry) {
  rx = target->x_root() + x;
  ry = target->y_root() + y;
}

void sendButton(Window w, int type, unsigned button, unsigned state, int x, int y) {
  XEvent e{};
  rootPoint(w, x, y, e.xbutton.x_root, e.xbutton.y_root);
  e.xbutton.type = type;
  e.xbutton.display = fl_display;
  e.xbutton.window = w;
  e.xbutton.root = RootWindow(fl_display, fl_screen);
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.state = state;
  e.xbutton.button = button;
  e.xbutton.same_screen = True;
  e.xbutton.time = CurrentTime;
  XSendEvent(fl_display, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
}

void sendMotion(Window w, unsigned state, int x, int y) {
  XEvent e{};
  e.xmotion.type = MotionNotify;
  e.xmotion.display = fl_display;
  e.xmotion.window = w;
  e.xmotion.root = RootWindow(fl_display, fl_screen);
  e.xmotion.x = x;
  e.xmotion.y = y;
  rootPoint(w, x, y, e.xmotion.x_root, e.xmotion.y_root);
  e.xmotion.state = state;
  e.xmotion.same_screen = True;
  XSendEvent(fl_display, w, True, PointerMotionMask, &e);
}

void sendKey(Window w, KeySym sym, int x, int y) {
  XEvent e{};
  e.xkey.type = KeyPress;
  e.xkey.display = fl_display;
  e.xkey.window = w;
  e.xkey.root = RootWindow(fl_display, fl_screen);
  e.xkey.x = x;
  e.xkey.y = y;
  rootPoint(w, x, y, e.xkey.x_root, e.xkey.y_root);
  e.xkey.keycode = XKeysymToKeycode(fl_display, sym);
  e.xkey.same_screen = True;
  XSendEvent(fl_display, w, True, KeyPressMask, &e);
  e.xkey.type = KeyRelease;
  XSendEvent(fl_display, w, True, KeyReleaseMask, &e);
}

// Hides the root frame when a test that showed it ends (declared before the
// test's windows, so after they are gone): a root left on the screen would
// keep the event loop of a later test running.
struct RootHiddenAtEnd {
  ~RootHiddenAtEnd() {
    Frame::root().hide();
    settle();
  }
};

}  // namespace

TEST(Display, MeasuresTheScreen) {
  const unsigned layoutWidth = GUI::screen_width, layoutHeight = GUI::screen_height;
  const unsigned layoutTitlebar = GUI::default_titlebar_height;
  GUI::measureScreen();
  int x, y, w, h;
  Fl::screen_work_area(x, y, w, h, 0);
  EXPECT_EQ(GUI::screen_width, unsigned(w));
  EXPECT_EQ(GUI::screen_height, unsigned(h));
  int sx, sy, sw, sh;
  Fl::screen_xywh(sx, sy, sw, sh, 0);
  EXPECT_EQ(GUI::default_titlebar_height, unsigned(sh / 30));
  GUI::screen_width = layoutWidth;
  GUI::screen_height = layoutHeight;
  GUI::default_titlebar_height = layoutTitlebar;
}

TEST(Display, FixedRootHoldsSubWindows) {
  GUI::windowBehavior(GUI::Fixed);
  RootHiddenAtEnd const hidden;
  Frame& root = Frame::root();
  Frame inside(root, "inside", 10, 10, 200, 100);
  Frame::endRoot();
  root.show();
  inside.show();
  settle();
  EXPECT_TRUE(root.shown());
  EXPECT_EQ(root.w(), 1912);
  EXPECT_EQ(root.h(), 1010);
  EXPECT_TRUE(inside.shown());
  EXPECT_EQ(inside.parent(), &root);
  EXPECT_EQ(inside.x(), 10u);
  Frame top(root, "top", 30, 40, 120, 80);
  top.show();
  settle();
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_TRUE(top.shown());
  EXPECT_EQ(top.w(), 120);
}

TEST(Display, TiledRootHoldsTiles) {
  GUI::windowBehavior(GUI::Tiled);
  RootHiddenAtEnd const hidden;
  Frame& root = Frame::root();
  Frame left(root, "left", 0, 0, 956, 1010);
  Frame right(root, "right", 956, 0, 956, 1010);
  Frame::endRoot();
  root.show();
  settle();
  EXPECT_TRUE(root.shown());
  EXPECT_EQ(root.w(), 1912);
  EXPECT_EQ(root.h(), 1010);
  EXPECT_EQ(left.parent(), root.tile());
  EXPECT_EQ(right.parent(), root.tile());
  EXPECT_TRUE(left.visible_r());
}

TEST(Display, MovableWindowsAreTopLevel) {
  GUI::windowBehavior(GUI::Movable);
  Frame f(Frame::root(), "movable", 100, 100, GUI::default_width, GUI::default_height);
  f.show();
  settle();
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.parent(), nullptr);
  EXPECT_EQ(f.w(), 478);
  EXPECT_EQ(f.h(), 478);
}

TEST(Display, CanvasRepaintsAndResizes) {
  GUI::windowBehavior(GUI::Movable);
  Hooks win(200, 150);
  win.show();
  ASSERT_TRUE(settleUntil([&] { return win.repaints > 0; }));
  ASSERT_TRUE(win.canvas().drawable());
  EXPECT_GE(win.setups, 1);
  const int repaints = win.repaints;
  win.render();
  EXPECT_EQ(win.repaints, repaints + 1);
  const int setups = win.setups;
  win.resize(50u, 50u, 320u, 240u);
  EXPECT_TRUE(settleUntil([&] { return win.setups > setups; }));  // the new size invalidated the GL state
  EXPECT_EQ(win.canvas().width(), 320u);
  EXPECT_EQ(win.canvas().height(), 240u);
}

TEST(Display, EventsReachTheHooksWithTheirButtonCodes) {
  GUI::windowBehavior(GUI::Movable);
  Hooks win(200, 150);
  win.show();
  settle();
  // Events go to the window that holds the canvas, in its coordinates;
  // FLTK hands them on to the canvas.
  const Window w = fl_xid(&win);
  ASSERT_NE(w, 0u);
  target = &win.canvas();
  sendButton(w, ButtonPress, 1, 0, 20, 30);
  settle();
  sendMotion(w, Button1Mask, 25, 35);
  settle();
  sendButton(w, ButtonRelease, 1, Button1Mask, 25, 35);
  settle();
  sendButton(w, ButtonPress, 3, ControlMask, 40, 50);
  settle();
  sendButton(w, ButtonRelease, 3, ControlMask | Button3Mask, 40, 50);
  settle();
  win.canvas().take_focus();
  for (KeySym k : {XK_a, XK_Escape, XK_Home, XK_Left, XK_F1}) {
    sendKey(w, k, 60, 70);
    settle();
  }
  ASSERT_GE(win.events.size(), 9u);
  EXPECT_EQ(win.events[0].kind, 'b');
  EXPECT_EQ(win.events[0].code, 1153u);
  EXPECT_EQ(win.events[0].x, 20);
  EXPECT_EQ(win.events[0].y, 30);
  EXPECT_EQ(win.events[1].kind, 'd');
  EXPECT_EQ(win.events[1].code, BUTTON_DRAG | BUTTON_SELECT | BUTTON_NO_MODIFIER);
  EXPECT_EQ(win.events[2].code, 2177u);
  EXPECT_EQ(win.events[3].code, BUTTON_PRESS | BUTTON_MENU | BUTTON_CTRL);
  EXPECT_EQ(win.events[4].code, BUTTON_RELEASE | BUTTON_MENU | BUTTON_CTRL);
  const std::array<std::pair<char, unsigned>, 5> keys{
      {{'l', 0x61u}, {'k', unsigned(FL_Escape)}, {'r', unsigned(FL_Home)}, {'r', unsigned(FL_Left)},
       {'t', unsigned(FL_F + 1)}}};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(win.events[5 + i].kind, keys[i].first) << i;
    EXPECT_EQ(win.events[5 + i].code, keys[i].second) << i;
    EXPECT_EQ(win.events[5 + i].x, 60) << i;
  }
}

namespace {

// A 2-D window on the unit square that draws a red horizontal line, a filled
// green square and a blue marker, and reads the picture back before the
// buffers are swapped.
struct Picture : GWin2d {
  Picture() : GWin2d(Frame::root(), "picture", 0, 20, 20, 300, 300) { bounds({0, 0, 1, 1}); }
  void repaint_proc() override {
    const double line[] = {0.1, 0.25, 0.9, 0.25};
    const double square[] = {0.6, 0.6, 0.8, 0.6, 0.8, 0.8, 0.6, 0.8};
    const double marker[] = {0.3, 0.7};
    prims().line_color(Color::RED);
    prims().polyline(CoordsArray(2, line));
    prims().fill_color(Color::LIME);
    prims().polygon(CoordsArray(2, square));
    prims().marker_color(Color::BLUE);
    prims().multimarker(CoordsArray(2, marker));
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    pixels.assign(std::size_t(canvas().width()) * canvas().height() * 4, 0);
    glReadBuffer(canvas().double_buffering() ? GL_BACK : GL_FRONT);
    glReadPixels(0, 0, GLsizei(canvas().width()), GLsizei(canvas().height()), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    ++repaints;
  }
  // The window pixel (from the bottom left) of a world point, as GLU projects it.
  std::array<int, 2> at(double x, double y) const {
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, 0, modelview.data(), projection.data(), viewport.data(), &wx, &wy, &wz);
    return {int(std::lround(wx)), int(std::lround(wy))};
  }
  std::array<int, 3> rgb(int x, int y) const {
    const std::size_t i = (std::size_t(y) * canvas().width() + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  std::vector<unsigned char> pixels;
  std::array<double, 16> modelview{}, projection{};
  std::array<GLint, 4> viewport{};
  int repaints = 0;
};

}  // namespace

TEST(Display, PrimitivesLandOnTheExpectedPixels) {
  GUI::windowBehavior(GUI::Movable);
  Picture win;
  win.show();
  ASSERT_TRUE(settleUntil([&] { return win.repaints > 0; }));
  win.render();
  ASSERT_GT(win.repaints, 0);
  ASSERT_FALSE(win.pixels.empty());
  // World to device: the trans's matrices are those OpenGL draws with.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(win.modelview[i], win.trans().modelview()[i], 1e-6);
  const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
  const auto line = win.at(0.5, 0.25);
  EXPECT_EQ(win.rgb(line[0], line[1]), red);
  EXPECT_EQ(win.rgb(line[0], line[1] + 5), black);
  const auto square = win.at(0.7, 0.7);
  EXPECT_EQ(win.rgb(square[0], square[1]), green);
  EXPECT_EQ(win.rgb(square[0] + 20, square[1] + 20), green);
  const auto corner = win.at(0.85, 0.85);
  EXPECT_EQ(win.rgb(corner[0], corner[1]), black);
  // The marker: a diagonal cross of 15 x 15 pixels centred on the point.
  const auto m = win.at(0.3, 0.7);
  EXPECT_EQ(win.rgb(m[0], m[1]), blue);
  EXPECT_EQ(win.rgb(m[0] + 7, m[1] + 7), blue);
  EXPECT_EQ(win.rgb(m[0] - 7, m[1] + 7), blue);
  EXPECT_EQ(win.rgb(m[0] + 3, m[1]), black);
  EXPECT_EQ(win.rgb(m[0] + 8, m[1] + 8), black);
  // A pan moves the picture, and the world point under a pixel follows.
  win.trans().translate_vdc(0.2, 0);
  win.render();
  const auto moved = win.at(0.7, 0.7);
  EXPECT_EQ(moved[0], square[0] + 30);  // 0.2 of the half width of 300 pixels
  EXPECT_EQ(win.rgb(moved[0], moved[1]), green);
}

// X11's macros of these names would replace the text positions.
#undef Above
#undef Below

namespace {

// A 2-D window on the unit square that draws a table of texts in red, either
// through its drawing target or as the target drew them when it set their
// raster position through identity matrices (so that the renderer clipped
// it against the view volume), and reads the picture back before the
// buffers are swapped.
struct Texts : GWin2d {
  struct Case {
    double x, y;
    Graphics::TextPosition where;
    const char* text;
  };
  // At the middle and the corners, with anchors that the position moves
  // out of the window (no text) and texts that run over its edge.
  static constexpr Case cases[] = {
      {0.5, 0.5, Graphics::Center, "Center 0.5"},  {0.3, 0.3, Graphics::AboveRight, "x = 1.25e-3"},
      {0.7, 0.2, Graphics::BelowLeft, "-0.75"},    {0.02, 0.5, Graphics::Left, "left out"},
      {0.5, 0.01, Graphics::Below, "below"},       {0.97, 0.9, Graphics::Right, "runs over"},
      {0.2, 0.97, Graphics::Above, "above"},       {0.1, 0.7, Graphics::Right, "s"},
  };

  Texts() : GWin2d(Frame::root(), "texts", 0, 20, 20, 300, 300) { bounds({0, 0, 1, 1}); }
  void repaint_proc() override {
    prims().line_color(Color::RED);
    for (const Case& c : cases) {
      if (reference) {
        double X = 0, Y = 0, Z = 0;
        Prims::map_wc_to_vdc(c.x, c.y, 0.0, X, Y, Z);
        drawAsBefore({X, Y, Z}, c.text, 14, c.where);
      } else {
        const double point[] = {c.x, c.y};
        prims().stroke(CoordsArray(2, point), c.text, 14, c.where);
      }
    }
    picture.read(canvas().width(), canvas().height(), canvas().double_buffering() ? GL_BACK : GL_FRONT);
    ++repaints;
  }
  void drawAsBefore(std::array<double, 3> at, const char* text, unsigned size, Graphics::TextPosition where) {
    Prims::clear_clip();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gl_font(FL_HELVETICA, int(size));
    const double W = 2.0 * gl_width(text) / canvas().w();
    const double H = double(gl_height()) / canvas().h();
    double x = at[0], y = at[1];
    Prims::shift_anchor(x, y, W, H, where);
    glRasterPos3d(x, y, 2.0 * at[2] - 1.0);
    gl_draw(text);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    Prims::set_clip();
  }
  // The red pixels in the columns [x0, x1) of the picture.
  int redPixels(unsigned x0, unsigned x1) const {
    int n = 0;
    for (unsigned y = 0; y < canvas().height(); ++y)
      for (unsigned x = x0; x < x1 && x < canvas().width(); ++x) {
        const std::size_t i = (std::size_t(y) * canvas().width() + x) * 4;
        const auto& p = picture.pixels;
        n += p[i] > 128 && p[i + 1] < 64 && p[i + 2] < 64;
      }
    return n;
  }
  bool reference = false;
  PixelReadBack picture;
  int repaints = 0;
};

}  // namespace

// The texts land on the pixels where the renderer put them when their raster
// position went through the matrices; one whose moved anchor leaves the
// window is not drawn, and one that runs over the edge is cut there.
TEST(Display, TextsLandWhereTheRendererPlacedThem) {
  GUI::windowBehavior(GUI::Movable);
  Texts win;
  win.show();
  ASSERT_TRUE(settleUntil([&] { return win.repaints > 0; }));
  win.render();
  const std::vector<unsigned char> drawn = win.picture.pixels;
  ASSERT_FALSE(drawn.empty());
  EXPECT_GT(win.redPixels(0, win.canvas().width()), 100);
  // "left out" would end left of x = 0.02, "runs over" starts at x = 0.97.
  EXPECT_EQ(win.redPixels(0, win.canvas().width() / 50), 0);
  EXPECT_GT(win.redPixels(win.canvas().width() * 97 / 100, win.canvas().width()), 0);
  win.reference = true;
  win.render();
  EXPECT_TRUE(win.picture.pixels == drawn);
}

TEST(Display, LoopRunsIdleAndTimerCallbacksAndWakesForOtherThreads) {
  GUI::windowBehavior(GUI::Movable);
  Hooks win(100, 100);
  win.show();
  settle();
  GUI::lock();
  struct State {
    EventLoop loop;
    int idles = 0, timers = 0;
    bool awoken = false;
    std::thread::id awokenOn;
  } state;
  // The idle callback removes itself by name and data: it must not outlive
  // the state it counts in (a callback left behind would also keep every
  // later wait of this process from waiting).
  static void (*const idle)(void*) = [](void* p) {
    auto& s = *static_cast<State*>(p);
    if (++s.idles == 3) GUI::remove_idle(idle, p);
  };
  GUI::add_idle(idle, &state);
  GUI::add_timeout(
      0.02,
      [](void* p) {
        auto& s = *static_cast<State*>(p);
        if (++s.timers < 3) GUI::repeat_timeout(0.02, +[](void* q) { ++static_cast<State*>(q)->timers; }, p);
      },
      &state);
  std::thread other([&state] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    GUI::awake(
        [](void* p) {
          auto& s = *static_cast<State*>(p);
          s.awoken = true;
          s.awokenOn = std::this_thread::get_id();
          s.loop.stop_loop();
        },
        &state);
  });
  state.loop.start_loop();
  other.join();
  GUI::unlock();
  EXPECT_TRUE(state.awoken);
  EXPECT_EQ(state.awokenOn, std::this_thread::get_id());
  EXPECT_GE(state.idles, 3);
  EXPECT_EQ(state.timers, 2);
  EXPECT_FALSE(state.loop.running());
  EXPECT_FALSE(Fl::has_idle(idle, &state));
}

// FLTK runs due timers at the start of a wait and then sleeps until the next
// event; a stop from a timer or from an idle callback that removes itself must
// still end the waiting loop at once, not when the far timer below comes due.
TEST(Display, StopFromATimerOrIdleCallbackEndsTheWaitAtOnce) {
  GUI::windowBehavior(GUI::Movable);
  Hooks win(100, 100);
  win.show();
  settle();
  static bool farTimerFired;
  auto const farTimer = [](void*) {
    farTimerFired = true;
    GUI::stop_loop();
  };
  auto const stopFromTimer = [] { GUI::add_timeout(0.01, [](void*) { GUI::stop_loop(); }, nullptr); };
  auto const stopFromIdle = [] {
    static void (*const once)(void*) = [](void*) {
      GUI::remove_idle(once, nullptr);
      GUI::stop_loop();
    };
    GUI::add_idle(once, nullptr);
  };
  struct Case {
    const char* name;
    void (*arm)();
  };
  for (const Case& c : {Case{"timer", stopFromTimer}, Case{"idle", stopFromIdle}}) {
    farTimerFired = false;
    c.arm();
    GUI::add_timeout(20.0, farTimer, nullptr);
    const int level = GUI::recursion_level_;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(GUI::start_loop()) << c.name;
    const auto took = std::chrono::steady_clock::now() - start;
    GUI::remove_timeout(farTimer, nullptr);
    EXPECT_FALSE(farTimerFired) << c.name;
    EXPECT_LT(took, std::chrono::seconds(2)) << c.name;
    EXPECT_EQ(GUI::recursion_level_, level) << c.name;
  }
}

TEST(Display, SteppingRunsStepsAndClosingTheLastWindowEndsTheLoop) {
  GUI::windowBehavior(GUI::Movable);
  Hooks win(100, 100);
  win.show();
  settle();
  struct Stepper : EventLoop {
    void step() override {
      if (++steps == 5) {
        stop_stepping();
        win->hide();
      }
    }
    int steps = 0;
    Hooks* win = nullptr;
  } loop;
  loop.win = &win;
  GUI::add_timeout(0.01, [](void* p) { static_cast<Stepper*>(p)->start_stepping(); }, &loop);
  // A watchdog, so that a loop that fails to end fails the test instead of
  // hanging the suite.
  static bool watchdogFired;
  watchdogFired = false;
  auto const watchdog = [](void* p) {
    watchdogFired = true;
    auto* stepper = static_cast<Stepper*>(p);
    stepper->stop_stepping();
    stepper->win->hide();
    stepper->stop_loop();
  };
  GUI::add_timeout(20.0, watchdog, &loop);
  loop.start_loop();
  GUI::remove_timeout(watchdog, &loop);
  EXPECT_FALSE(watchdogFired);
  EXPECT_EQ(loop.steps, 5);
  EXPECT_FALSE(win.showing());
}
