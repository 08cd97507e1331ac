// Frames, panels, widgets and canvas windows built without a display: they
// are laid out and sized as on a screen, but never shown.
// GoogleTest comes first: headers of the toolkit bring in X11's macros.
#include <gtest/gtest.h>

#include <kestra/ButtonWidget.h>
#include <kestra/Buttons.h>
#include <kestra/CanvasWin.h>
#include <kestra/EventLoop.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <kestra/GLWindow.h>
#include <kestra/PanelButton.h>
#include <kestra/PanelChoice.h>
#include <kestra/PanelWin.h>
#include <kestra/TextDisplayWidget.h>
#include <kestra/TextWin.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

using namespace plenar;

namespace {

// Gives up the display and initialises the GUI once before the tests, which then build frames,
// panels, widgets and canvases and check their geometry, nesting, callbacks and text. The window
// behaviour, FLTK's open group and its event variables belong to the whole process, so tests set
// what they depend on, and a guard closes groups left open by root frames. Small subclasses record
// calls of virtual methods. Where a test claims that nothing asks for the display, FLTK's fatal
// handler is replaced by one that throws.
class GUIEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // These tests are about what is built without a display, whether or not
    // the machine they run on has one.
    GUI::forgoDisplay();
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
  }
};
// Registered during static initialisation, before the tests are run. GoogleTest takes ownership of
// the object and deletes it, so nothing here may do so.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GUIEnvironment);

// Counts the runs of its action; the wait flag chooses between running at once and running from
// idle calls.
struct Counting : ButtonWidget {
  Counting(WidgetGroup& g, std::string label, bool wait) : ButtonWidget(g, std::move(label), wait) {}
  void proc() override { ++calls; }
  int calls = 0;
};

// A button without an action, for tests of place and size.
struct Plain : PanelButton {
  Plain(WidgetGroup& g, std::string label) : PanelButton(g, std::move(label)) {}
  void proc() override {}
};

// Records the index passed to proc(). The start value -1 is no menu index, so it shows that proc()
// has not run.
struct Choice : PanelChoice {
  using PanelChoice::PanelChoice;
  void proc(int i) override { picked = i; }
  int picked = -1;
};

// FLTK calls its fatal handler (which ends the process) when something needs
// the display it cannot open; here that becomes an exception of the test.
struct FatalThrows {
  // Static because FLTK holds a plain function pointer. The message carries the format string
  // unexpanded, which is enough to tell what failed.
  static void fatal(const char* format, ...) { throw std::runtime_error(std::string("FLTK fatal: ") + format); }
  // The previous handler is saved before the new one is installed and comes back at the end of the
  // scope, also when an exception leaves it.
  FatalThrows() : saved(Fl::fatal) { Fl::fatal = fatal; }
  ~FatalThrows() { Fl::fatal = saved; }
  void (*saved)(const char*, ...);
};

// Counts resize and repaint calls, so a test can see that a request was ignored and not just that
// the sizes look right.
struct TestCanvasWin : CanvasWin {
  using CanvasWin::CanvasWin;
  void setupScaling() override {}
  void resize_proc() override { ++resizes; }
  void repaint_proc() override { ++repaints; }
  int resizes = 0;
  int repaints = 0;
};

// A root frame for fixed or tiled windows stays FLTK's open group from its
// creation until it is ended, so that the frames built meanwhile become its
// sub-windows. The roots are made once per process: a test that makes or
// begins one closes every group when it ends, so that the frames of later
// tests are top-level windows whatever the order.
struct NoGroupLeftOpen {
  NoGroupLeftOpen() = default;
  // A copy would close the open group a second time, at the end of its own life.
  NoGroupLeftOpen(NoGroupLeftOpen const&) = delete;
  NoGroupLeftOpen& operator=(NoGroupLeftOpen const&) = delete;
  // Runs even when an assertion leaves the test early. It also returns to movable windows, the
  // behaviour most tests here start from.
  ~NoGroupLeftOpen() {
    Fl_Group::current(nullptr);
    GUI::windowBehavior(GUI::Movable);
  }
};

// A movable panel window to put widgets in.
struct PanelFixture : ::testing::Test {
  // Members are constructed before SetUp() runs, so this governs the frames a test makes later;
  // win names the movable root directly.
  void SetUp() override { GUI::windowBehavior(GUI::Movable); }
  PanelWin win{Frame::rootFrameForMovableWindows(), "", WidgetGroup::Horizontal, 0, 0, GUI::adjustable_size,
               GUI::adjustable_size};
  // Has to follow win, since members are initialised in the order of their declaration.
  Panel& panel = win.panel();
  const int B = int(GUI::default_border_thickness);
};

}  // namespace

TEST(Frame, RootFramesFollowTheWindowBehaviour) {
  NoGroupLeftOpen const closed;
  GUI::windowBehavior(GUI::Movable);
  Frame& movable = Frame::root();
  EXPECT_EQ(&movable, &Frame::rootFrameForMovableWindows());
  // The movable root is its own parent frame, so a walk up the parents must stop there and not
  // wait for null.
  EXPECT_EQ(&movable.parentFrame(), &movable);
  GUI::windowBehavior(GUI::Fixed);
  Frame& fixed = Frame::root();
  EXPECT_NE(&movable, &fixed);
  // A second call returns the same frame; the root is not made again.
  EXPECT_EQ(&fixed, &Frame::root());
  EXPECT_EQ(fixed.width(), GUI::default_frame_width);
  EXPECT_EQ(fixed.height(), GUI::default_frame_height);
  EXPECT_EQ(fixed.display_label(), "fixed root");
  EXPECT_EQ(fixed.parent(), nullptr);
}

TEST(Frame, FixedRootCollectsSubWindowsUntilEnded) {
  NoGroupLeftOpen const closed;
  GUI::windowBehavior(GUI::Fixed);
  Frame& root = Frame::root();
  EXPECT_EQ(GUI::windowBehavior(), GUI::Fixed);
  // Open as when it was made (an earlier test may have made it, or ended
  // another root since).
  root.begin();
  Frame inside(root, "inside", 10, 10, 100, 50);
  EXPECT_EQ(inside.parent(), &root);
  EXPECT_EQ(inside.x(), 10u);
  EXPECT_EQ(inside.y(), 10u);
  EXPECT_EQ(inside.display_label(), "inside");
  Frame::endRoot();
  // The same root is passed as before, yet the frame has no parent: nesting follows FLTK's open
  // group, which endRoot() closed, and not the argument.
  Frame outside(root, "outside", 10, 10, 100, 50);
  EXPECT_EQ(outside.parent(), nullptr);
}

TEST(Frame, TiledRootMakesTiles) {
  NoGroupLeftOpen const closed;
  GUI::windowBehavior(GUI::Tiled);
  Frame& root = Frame::root();
  ASSERT_NE(root.tile(), nullptr);
  root.tile()->begin();  // open as when it was made
  Frame tile(root, "tile", 0, 0, 200, 100);
  // In a tiled root the new frame goes into the tile, not directly into the root as with a fixed
  // one.
  EXPECT_EQ(tile.parent(), root.tile());
  // The tile box limits dragging to 20 pixels from the edges.
  const Fl_Widget* box = root.tile()->resizable();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x(), 20);
  // A margin of 20 on both sides is taken off: a frame 1912 wide leaves a box of 1872.
  EXPECT_EQ(box->w(), int(GUI::default_frame_width) - 40);
  Frame::endRoot();
  Frame after(root, "after", 0, 0, 10, 10);
  EXPECT_EQ(after.parent(), nullptr);
}

TEST(Frame, WorkAreaSizeGoesFullScreen) {
  GUI::windowBehavior(GUI::Movable);
  Frame f(Frame::root(), "f", 0, 0, 100, 100);
  // Exactly the size of the screen switches to full screen and drops the border; any smaller size,
  // as below, must bring the border back.
  f.size(GUI::screen_width, GUI::screen_height);
  EXPECT_TRUE(f.fullscreen_active());
  EXPECT_EQ(f.border(), 0u);
  f.size(300, 200);
  EXPECT_FALSE(f.fullscreen_active());
  EXPECT_EQ(f.border(), 1u);
  EXPECT_EQ(f.width(), 300u);
  EXPECT_EQ(f.height(), 200u);
}

TEST(Frame, NeverShownWithoutADisplay) {
  GUI::windowBehavior(GUI::Movable);
  Frame f(Frame::root(), "f", 0, 0, 100, 100);
  // Hiding a frame that was never shown has to be harmless as well.
  f.hide();
  f.show();
  EXPECT_FALSE(f.shown());
  f.cursorWait();
  // The waiting state is kept by the frame itself, so it can be asked for even though no cursor
  // can change.
  EXPECT_TRUE(f.cursorWaiting());
  f.cursorContinue();
  EXPECT_FALSE(f.cursorWaiting());
}

// A text window and a text widget are built, filled, shown and hidden
// without a display (a batch run builds them for "Diagnostics..."): they keep
// their text and never ask for the display.
TEST(TextWin, KeepsItsTextWithoutADisplay) {
  // With a display the test would prove nothing, so it stops here in that case.
  ASSERT_FALSE(GUI::hasDisplay());
  GUI::windowBehavior(GUI::Movable);
  FatalThrows const fatal;
  // The window is also destroyed inside the block, so a call for the display during its
  // destruction would be caught too.
  EXPECT_NO_THROW({
    TextWin win(Frame::root(), "log", 0, 0, 40, 2);
    win.append("one\ntwo\n");
    win.append("three\n");
    win.show();
    EXPECT_FALSE(win.shown());
    EXPECT_EQ(win.text(), "one\ntwo\nthree\n");
    win.hide();
    win.clear();
    EXPECT_EQ(win.text(), "");
  });
}

TEST_F(PanelFixture, TextDisplayWidgetKeepsItsTextWithoutADisplay) {
  ASSERT_FALSE(GUI::hasDisplay());
  FatalThrows const fatal;
  // value() gives back the last line of what was set, here "third", and display_message() replaces
  // what was there before.
  EXPECT_NO_THROW({
    TextDisplayWidget text(panel, "Log", 20, 2);
    text.value("first\nsecond\nthird");
    EXPECT_EQ(text.value(), "third");
    text.display_message("replaced");
    EXPECT_EQ(text.value(), "replaced");
    win.show();
  });
}

TEST_F(PanelFixture, PlacesWidgetsInRows) {
  Plain a(panel, "A");
  // The first widget sits one border width from the left and top edges.
  EXPECT_EQ(a.x(), B);
  EXPECT_EQ(a.y(), B);
  Plain b(panel, "Bbbbbbbbbbb");
  EXPECT_EQ(b.x(), a.x() + a.w() + int(GUI::default_horizontal_space));
  EXPECT_EQ(b.y(), a.y());
  panel.newline();
  Plain c(panel, "C");
  EXPECT_EQ(c.x(), B);
  // The next row starts below the tallest widget of the row above, whichever that is, plus one
  // vertical space.
  EXPECT_EQ(c.y(), std::max(a.y() + a.h(), b.y() + b.h()) + int(GUI::default_vertical_space));
  // Growing the last widget of the first row moves nothing of the second.
  const int cx = c.x();
  panel.propagate(&b, 25);
  EXPECT_EQ(c.x(), cx);
  // Growing the first moves the second, not the third.
  const int bx = b.x();
  panel.propagate(&a, 7);
  EXPECT_EQ(b.x(), bx + 7);
  EXPECT_EQ(c.x(), cx);
}

TEST_F(PanelFixture, NewlineOnAnEmptyPanelDoesNothing) {
  // Both calls return the panel itself so that they can be chained, and on an empty panel neither
  // leaves a child behind.
  EXPECT_EQ(&panel.newline(), &panel);
  EXPECT_EQ(&panel.no_newline(), &panel);
  EXPECT_EQ(panel.group().children(), 0);
}

TEST_F(PanelFixture, UnknownMarkerIsReported) {
  Fl_Box box(0, 0, 5, 5);
  // Without user data the box carries none of the known layout markers, so cursor() cannot tell
  // where the next widget belongs.
  box.user_data(nullptr);
  panel.group().add(box);
  // Values that no layout would give: x still being -7 afterwards shows that cursor() wrote no
  // position.
  int x = -7, y = -7;
  testing::internal::CaptureStderr();
  panel.cursor(x, y);
  const std::string err = testing::internal::GetCapturedStderr();
  // The box lives on the stack, so it is taken out of the group before it goes out of scope.
  panel.group().remove(box);
  EXPECT_EQ(x, -7);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message.
  EXPECT_EQ(err.rfind("WARNING: Panel::cursor(): inappropriate layout\nlayout = ", 0), 0u);
  EXPECT_NE(err.find("*last_widget has type "), std::string::npos);
}

TEST_F(PanelFixture, LabelsGrowButNeverShrinkButtons) {
  Plain empty(panel, "");
  // An empty label gives a button without any size, not one with just its margins.
  EXPECT_EQ(empty.w(), 0);
  EXPECT_EQ(empty.h(), 0);
  Plain a(panel, "Apply");
  Plain next(panel, "x");
  const int width = a.w(), nextX = next.x();
  a.display_label("A");
  // A shorter label keeps the old width, so the neighbours do not move back and forth as texts
  // change.
  EXPECT_EQ(a.w(), width);
  EXPECT_EQ(next.x(), nextX);
  a.display_label("Apply and more");
  EXPECT_GT(a.w(), width);
  // The neighbour moves by exactly the amount the button grew.
  EXPECT_EQ(next.x(), nextX + a.w() - width);
  EXPECT_STREQ(a.label(), "Apply and more");
}

TEST_F(PanelFixture, WaitingButtonRunsItsActionOnTheSecondIdlePass) {
  Counting button(panel, "Run", true);
  // The callback only schedules the action. The test then calls the idle function by hand, which
  // stands for the passes of FLTK's event loop.
  button.do_callback();
  EXPECT_EQ(button.calls, 0);
  callProc(&button);  // first pass
  EXPECT_EQ(button.calls, 0);
  // The first pass disables the button, the second runs the action and enables it again. A click
  // in between therefore cannot start the action twice.
  EXPECT_FALSE(button.active());
  callProc(&button);  // second pass
  EXPECT_EQ(button.calls, 1);
  EXPECT_TRUE(button.active());
  // The idle function must remove itself, or the action would be run again on later passes.
  EXPECT_FALSE(Fl::has_idle(callProc, &button));
  Counting direct(panel, "Now", false);
  direct.do_callback();
  EXPECT_EQ(direct.calls, 1);
}

TEST_F(PanelFixture, ChoiceValueDoesNotCallProc) {
  Choice choice(panel, std::vector<std::string>{"Thin", "Medium", "Thick"}, "Width");
  EXPECT_EQ(choice.value(), 0);
  choice.value(2);
  EXPECT_EQ(choice.value(), 2);
  EXPECT_EQ(choice.picked, -1);
  // The callback of entry 1 is called while entry 2 is selected. It does not change the selection,
  // so proc() gets 2 and not 1.
  choice.menu()[1].do_callback(&choice);
  EXPECT_EQ(choice.picked, 2);  // the callback reports the selected value
  EXPECT_GT(choice.w(), 0);
}

TEST_F(PanelFixture, WindowIsFittedToItsTitleAndKeepsItsMinimumHeight) {
  win.display_label("A rather long title for a small panel");
  Plain a(panel, "A");
  // Fits the window to its contents, so the title and the button have to be in place before.
  win.initialize();
  int tw = 0, th = 0;
  GUI::measure(win.display_label(), tw, th);
  // The title is wider than the single button and decides the width: its measured text plus one
  // border width.
  EXPECT_EQ(win.width(), unsigned(tw + B));
  const unsigned w = win.width(), h = win.height();
  // A request for half the size changes nothing, as fitting does not shrink the window.
  win.do_fit(w / 2, h / 2);
  EXPECT_EQ(win.width(), w);
  EXPECT_EQ(win.height(), h);
  PanelWin tall(Frame::root(), "", WidgetGroup::Vertical, 0, 0, 50, 80);
  // The height of 80 given at construction is a minimum; 20 is raised to it.
  tall.resize(0u, 0u, 50u, 20u);
  EXPECT_EQ(tall.height(), 80u);
}

TEST(PanelWin, WaterfallOpensOffsetFromTheLastEventsWindow) {
  GUI::windowBehavior(GUI::Movable);
  // The window's corner is the screen position of the event less its position within the window:
  // 130 - 30 = 100 and 260 - 60 = 200.
  Fl::e_x_root = 130;
  Fl::e_x = 30;
  Fl::e_y_root = 260;
  Fl::e_y = 60;
  WaterfallPanelWin w(Frame::root(), GUI::adjustable_size, GUI::adjustable_size);
  EXPECT_EQ(w.x(), 100 + GUI::default_waterfall_x);
  EXPECT_EQ(w.y(), 200 + GUI::default_waterfall_y);
  EXPECT_EQ(w.display_label(), "");
}

TEST(WidgetGroup, PrunedDropsATrailingUnrecognized) {
  EXPECT_EQ(pruned({"A", "B", "Unrecognized"}), (std::vector<std::string>{"A", "B"}));
  // A list that does not end in "Unrecognized" comes back unchanged.
  EXPECT_EQ(pruned({"A", "B"}), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(WidgetGroup::where_map(WidgetGroup::verticalLayout()), "<^");
  EXPECT_EQ(WidgetGroup::where_map(WidgetGroup::horizontalLayout()), "^<");
  EXPECT_EQ(WidgetGroup::where_map(WidgetGroup::verticalStretchLayout()), "=^<");
  EXPECT_EQ(WidgetGroup::where_map(WidgetGroup::horizontalStretchLayout()), "=<^");
  // Layouts are told apart by address. A pointer to some other object is accepted and gets the
  // code of the horizontal layout.
  int unknown = 0;
  EXPECT_EQ(WidgetGroup::where_map(&unknown), "^<");
}

TEST(CanvasWin, WithoutPanelHeightThereIsNoPanel) {
  GUI::windowBehavior(GUI::Movable);
  // The first number is the panel height. With 0 the window is the canvas alone, and panel()
  // throws instead of returning a null reference.
  TestCanvasWin w(Frame::root(), "c", 0, 0, 0, 200, 100);
  EXPECT_FALSE(w.hasPanel());
  try {
    w.panel();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "panelPtr_ == nullptr");
  }
  std::ostringstream os;
  w.debug_print(os);
  // The text goes on with the object's address, which differs between runs, so just its beginning
  // is compared.
  EXPECT_EQ(os.str().rfind("CanvasWin: this = ", 0), 0u);
}

TEST(CanvasWin, FitsOnlyByGrowingAndKeepsItsCanvasHeight) {
  GUI::windowBehavior(GUI::Movable);
  TestCanvasWin w(Frame::root(), "c", 30, 0, 0, 200, 100);
  ASSERT_TRUE(w.hasPanel());
  // Panel height plus canvas height, 30 + 100.
  EXPECT_EQ(w.height(), 130u);
  w.do_fit(100, 50);
  EXPECT_EQ(w.width(), 200u);
  EXPECT_EQ(w.height(), 130u);
  // Extra width goes to canvas and panel alike, while the canvas stays 100 high.
  w.do_fit(300, 130);
  EXPECT_EQ(w.width(), 300u);
  EXPECT_EQ(w.canvas().height(), 100u);
  EXPECT_EQ(w.canvas().width(), 300u);
  EXPECT_EQ(w.panelGroup().w(), 300);
  // A height of 60 would cut into the canvas, so the window stays at 130.
  w.resize(0u, 0u, 300u, 60u);
  EXPECT_EQ(w.height(), 130u);
  // One call in all so far, although do_fit() ran twice and resize() once: requests that leave the
  // size as it was do not count.
  EXPECT_EQ(w.resizes, 1);
  w.resize(0u, 0u, 300u, 230u);
  // Extra height goes to the canvas, 230 - 30 = 200, and the panel stays 30 high.
  EXPECT_EQ(w.canvas().height(), 200u);
  EXPECT_EQ(w.panelGroup().h(), 30);
}

TEST(CanvasWin, HiddenWindowIsNotDrawnAndHasNoContext) {
  GUI::windowBehavior(GUI::Movable);
  TestCanvasWin w(Frame::root(), "c", 0, 0, 0, 50, 50);
  w.show();
  EXPECT_FALSE(w.showing());
  // Without a window on screen there is nothing to make current; the canvas reports that by its
  // result, not by an error.
  EXPECT_FALSE(w.canvas().make_current());
  EXPECT_FALSE(w.canvas().drawable());
  // Neither repaints nor makes a context, nor asks for the display (FLTK
  // would end the process).
  FatalThrows const fatal;
  EXPECT_NO_THROW(w.render());
  // render() returned before reaching repaint_proc(), so drawing code needs no check of its own
  // for a hidden window.
  EXPECT_EQ(w.repaints, 0);
  EXPECT_NO_THROW(w.canvas().swap_buffers());
  EXPECT_FALSE(w.canvas().shown());
  EXPECT_EQ(w.canvas().context(), nullptr);
}

TEST(Canvas, DoubleBufferingStack) {
  GUI::windowBehavior(GUI::Movable);
  TestCanvasWin w(Frame::root(), "c", 0, 0, 0, 50, 50);
  Canvas& c = w.canvas();
  EXPECT_TRUE(c.double_buffering());
  // Push saves the current setting, Off changes it, and Pop brings the saved one back.
  c.double_buffering(Canvas::Push);
  c.double_buffering(Canvas::Off);
  EXPECT_FALSE(c.double_buffering());
  c.double_buffering(Canvas::Pop);
  EXPECT_TRUE(c.double_buffering());
  c.double_buffering(Canvas::Pop);  // the initial entry
  // With the stack empty a setting can still be made, and the Pop that follows has nothing to
  // restore, so Off stays.
  c.double_buffering(Canvas::Off);
  c.double_buffering(Canvas::Pop);  // empty stack: unchanged
  EXPECT_FALSE(c.double_buffering());
  c.double_buffering(Canvas::DoubleBuffering(7));
  EXPECT_TRUE(c.double_buffering());
}

TEST(GLWindow, ButtonWordOfFLTKEvents) {
  // For a press the button is read from the state. On release FLTK's state no longer holds it, so
  // below it comes from the key symbol.
  Fl::e_state = FL_BUTTON1;
  // 1153 is 0x481, the word for press, select and no modifier. The release below is 2177, or
  // 0x881: the same word with 0x800 in place of 0x400.
  EXPECT_EQ(GLWindow::get_button(FL_PUSH), 1153u);
  Fl::e_state = 0;
  Fl::e_keysym = FL_Button + 1;
  EXPECT_EQ(GLWindow::get_button(FL_RELEASE), 2177u);
  Fl::e_keysym = FL_Button + 3;
  Fl::e_state = FL_CTRL | FL_SHIFT;
  // Once a modifier is held, the bit for no modifier is left out.
  EXPECT_EQ(GLWindow::get_button(FL_RELEASE), BUTTON_RELEASE | BUTTON_MENU | BUTTON_CTRL | BUTTON_SHIFT);
  Fl::e_state = FL_BUTTON2 | FL_META;
  EXPECT_EQ(GLWindow::get_button(FL_DRAG), BUTTON_DRAG | BUTTON_ADJUST | BUTTON_META);
  Fl::e_state = FL_ALT;
  // Alt and Meta give the same bit, and a move without a button carries neither button nor action.
  EXPECT_EQ(GLWindow::get_button(FL_MOVE), BUTTON_META);
  // The event state is a global of FLTK, so it is cleared for the tests that follow.
  Fl::e_state = 0;
}

TEST(Buttons, DebugTexts) {
  std::ostringstream os;
  debug_print_button(os, 0x0481);
  EXPECT_EQ(os.str(), "button:\n\tBUTTON_PRESS\n\tBUTTON_SELECT\n\tBUTTON_NO_MODIFIER\n");
  // Special keys are written as a named base plus an offset in hexadecimal: 0xff8d is FL_KP,
  // 0xff80, plus d. Codes outside the named ranges are printed as plain numbers, such as 0xe9 and
  // 0xffe1.
  struct Case {
    int key;
    unsigned buttons;
    const char* text;
  } cases[] = {{0, 0, "ASCII NUL\n"},
               {0x1b, 0, "0x1b = ASCII control character\n"},
               {0x61, 0, "0x61 = a\n"},
               {0x61, BUTTON_SHIFT, "0x61 plus BUTTON_SHIFT = A\n"},
               {0x61, BUTTON_SHIFT | BUTTON_CTRL, "0x61 plus BUTTON_SHIFT and BUTTON_CTRL = ^A\n"},
               {0x61, BUTTON_CTRL, "0x61 plus BUTTON_CTRL = ^a\n"},
               {126, 0, "0x7e = ~\n"},
               {0xFF53, 0, "0xff53 = FL_Home + 3\n"},
               {0xFF8D, 0, "0xff8d = FL_KP + d\n"},
               {0xFFBE, 0, "0xffbe = FL_F + 1\n"},
               {0xFEE9, 0, "0xfee9 = FL_Button + 1\n"},
               {0xE9, 0, "0xe9\n"},
               {0xFFE1, 0, "Extended 0xffe1\n"}};
  for (const Case& c : cases) {
    std::ostringstream k;
    debug_print_key(k, c.key, c.buttons);
    EXPECT_EQ(k.str(), c.text) << c.key;
  }
}

TEST(EventLoop, EndsAtOnceWhenNoWindowIsShown) {
  // Counts steps, to show that single_step() takes exactly one.
  struct Stepper : EventLoop {
    void step() override { ++steps; }
    int steps = 0;
  } loop;
  loop.start_loop();  // no window: returns
  // The loop returned because there was no window, not because it was stopped; running() stays
  // true until stop_loop() is called.
  EXPECT_TRUE(loop.running());
  loop.single_step();
  EXPECT_EQ(loop.steps, 1);
  EXPECT_FALSE(loop.stepping());
  loop.stop_loop();
  EXPECT_FALSE(loop.running());
}
