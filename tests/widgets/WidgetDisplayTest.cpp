// Widgets and windows on a real (virtual) display, driven by mouse and key
// events sent through the X server: what reaches proc, entry histories and
// arrows, tab pages, text, HTML and JPEG viewers, the file chooser and the
// save dialog of a graphics window.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <kestra/BrowserWidget.h>
#include <kestra/BrowserWin.h>
#include <kestra/Browsable.h>
#include <kestra/ChoiceWidget.h>
#include <doral/ExportFile.h>
#include <doral/FileDialog.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <doral/GWin.h>
#include <kestra/HTMLWin.h>
#include <kestra/JPEGWin.h>
#include <kestra/MessageWidget.h>
#include <kestra/NumberEntryWidget.h>
#include <kestra/PanelWin.h>
#include <kestra/SliderWidget.h>
#include <kestra/Tab.h>
#include <kestra/TabsWin.h>
#include <kestra/TextDisplayWidget.h>
#include <kestra/TextWidget.h>
#include <kestra/TextWin.h>
#include <kestra/ToggleWidget.h>

#include <FL/Fl.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include "ChooserAnswer.h"

#include <cstdio>
#include <jpeglib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "TestFiles.h"

using namespace plenar;
namespace fs = std::filesystem;

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    // A fatal failure in a global SetUp keeps GoogleTest from running the tests, none of which
    // could work without a display.
    ASSERT_TRUE(GUI::hasDisplay());
    // A key release may follow its press to a window that the press closed.
    XSetErrorHandler([](Display*, XErrorEvent* e) { return e->error_code == BadWindow ? 0 : 1; });
    GUI::windowBehavior(GUI::Movable);
    // FLTK's own chooser: a window of this process that a test can answer.
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  }
};
// Registered while the program's globals are set up, before main starts the tests. GoogleTest owns
// the object from here on.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

// Lets the effects of earlier requests arrive and be handled. XSync returns once the server has
// worked through them, so the events they caused are queued when Fl::wait looks; False keeps those
// events in the queue. Handling one event can cause others, hence several passes.
void settle(int passes = 10) {
  for (int i = 0; i < passes; ++i) {
    XSync(fl_display, False);
    Fl::wait(0.01);
  }
}

// Waits (handling events) until the condition holds or about two seconds
// have passed.
bool settleUntil(const std::function<bool()>& done) {
  // 200 passes of at most a hundredth of a second of waiting make the two seconds. The condition
  // is tested before each pass, so one that already holds costs no time.
  for (int i = 0; i < 200 && !done(); ++i) settle(1);
  return done();
}

// The window exists on the X server just while it is shown, so ask for the id after show() and
// again after a hide.
Window xidOf(const Fl_Widget& w) { return fl_xid(w.top_window()); }

// Window coordinates of a widget's point (FLTK keeps widget positions
// relative to their window).
void inWindow(const Fl_Widget& w, int dx, int dy, int& x, int& y) {
  x = w.x() + dx;
  y = w.y() + dy;
}

// Sends a press or release of button 1 at a point of the widget, without moving the real pointer.
// The event goes to the top window, and FLTK finds the widget from the coordinates.
void sendButton(const Fl_Widget& widget, bool press, int dx, int dy, unsigned state = 0) {
  XEvent e{};
  const Window w = xidOf(widget);
  int x = 0, y = 0;
  inWindow(widget, dx, dy, x, y);
  Window child = 0;
  // FLTK reads the position on the screen as well as the one in the window, so both must be filled
  // in and must agree.
  XTranslateCoordinates(fl_display, w, RootWindow(fl_display, fl_screen), x, y, &e.xbutton.x_root,
                        &e.xbutton.y_root, &child);
  e.xbutton.type = press ? ButtonPress : ButtonRelease;
  e.xbutton.display = fl_display;
  e.xbutton.window = w;
  e.xbutton.root = RootWindow(fl_display, fl_screen);
  e.xbutton.x = x;
  e.xbutton.y = y;
  // X reports the buttons and modifiers as they were just before the event, so this is 0 for a
  // press and holds the button's own mask for its release.
  e.xbutton.state = state;
  e.xbutton.button = 1;
  e.xbutton.same_screen = True;
  XSendEvent(fl_display, w, True, press ? ButtonPressMask : ButtonReleaseMask, &e);
  // The event is handled before the function returns, so a caller may check the result at once.
  settle(3);
}

void click(const Fl_Widget& widget, int dx, int dy) {
  sendButton(widget, true, dx, dy);
  // Button 1 was down until this release, so its mask is set.
  sendButton(widget, false, dx, dy, Button1Mask);
}

// Sends one pointer movement with button 1 held, so it belongs between a press and a release by
// sendButton. It is handled before the next one goes out, so a slider sees every step.
void drag(const Fl_Widget& widget, int dx, int dy) {
  XEvent e{};
  const Window w = xidOf(widget);
  int x = 0, y = 0;
  inWindow(widget, dx, dy, x, y);
  e.xmotion.type = MotionNotify;
  e.xmotion.display = fl_display;
  e.xmotion.window = w;
  e.xmotion.root = RootWindow(fl_display, fl_screen);
  e.xmotion.x = x;
  e.xmotion.y = y;
  Window child = 0;
  XTranslateCoordinates(fl_display, w, e.xmotion.root, x, y, &e.xmotion.x_root, &e.xmotion.y_root, &child);
  // This marks the movement as made with the button down.
  e.xmotion.state = Button1Mask;
  e.xmotion.same_screen = True;
  XSendEvent(fl_display, w, True, PointerMotionMask, &e);
  settle(3);
}


// Press and release are handled one after the other. The window is named by its X id, because a
// press such as Return in a dialog may have closed it by the time the release is sent.
void key(Window w, KeySym sym) {
  sendKeyTo(w, sym, true);
  settle(2);
  sendKeyTo(w, sym, false);
  settle(2);
}

// Types lower-case letters, digits, '.', '/' and Return ('\n').
void type(Window w, const std::string& text) {
  for (char c : text) {
    KeySym sym = XK_space;
    if (c >= 'a' && c <= 'z') sym = XK_a + (c - 'a');
    else if (c >= '0' && c <= '9') sym = XK_0 + (c - '0');
    else if (c == '.') sym = XK_period;
    else if (c == '/') sym = XK_slash;
    else if (c == '\n') sym = XK_Return;
    // Each character is a complete keystroke, whose effects are over before the next begins. A
    // character outside the listed ones goes out as a space.
    key(w, sym);
  }
}

// Answers the modal alerts that appear while it lives: records their texts
// and closes them.
struct AlertCatcher {
  // An alert holds up its caller in a loop of its own, so the test cannot close it after the call.
  // A timeout still runs inside that loop. The catcher must therefore exist before the call that
  // raises the alert.
  AlertCatcher() { Fl::add_timeout(0.05, tick, this); }
  // The timeout holds a pointer to this object and must not fire after it is gone.
  ~AlertCatcher() { Fl::remove_timeout(tick, this); }
  // Static, because FLTK takes a plain function and hands the object back as its argument.
  static void tick(void* self) {
    auto* me = static_cast<AlertCatcher*>(self);
    if (Fl_Window* m = Fl::modal()) {
      std::string text;
      // The message is the first child label longer than one character. This passes over the icon,
      // whose label is a single sign.
      for (int i = 0; i < m->children(); ++i)
        if (const char* l = m->child(i)->label(); text.empty() && l && std::string(l).size() > 1) text = l;
      me->texts.push_back(text);
      // Hiding the alert ends its loop, and the code that raised it goes on.
      m->hide();
    }
    // A timeout fires once, so it is set again for the next alert.
    Fl::repeat_timeout(0.05, tick, self);
  }
  std::vector<std::string> texts;
};

// A panel window to put widgets in, shown.
struct Shown : ::testing::Test {
  PanelWin win{Frame::rootFrameForMovableWindows(), "widgets", WidgetGroup::Vertical, 50, 50, 300, 100};
  Panel& panel = win.panel();
  // Separate from the construction, so that a test can first put its widgets in the panel.
  void show() {
    win.show();
    settle();
  }
};

fs::path scratch() {
  // mkdtemp writes the unique ending over the X characters, so the name has to be a writable
  // array.
  char name[] = "/tmp/zulwidgetsXXXXXX";
  return fs::path(mkdtemp(name));
}

// Writes a picture of 8 by 8 pixels in one colour. It returns nothing because ASSERT_NE leaves the
// function with a plain return, which a function with a result would not allow.
void writeJpeg(const fs::path& file, unsigned char red, unsigned char blue) {
  FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The error handler has to be in place before jpeg_create_compress, which may already need it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, out);
  c.image_width = 8;
  c.image_height = 8;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults depend on the colour space, so that must be set first.
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  // The row starts as zeros, and the loop below sets red and blue, so green stays 0.
  std::vector<unsigned char> row(8 * 3);
  for (int i = 0; i < 8; ++i) {
    row[3 * i] = red;
    row[3 * i + 2] = blue;
  }
  // jpeg_write_scanlines moves next_scanline on, which ends the loop after the same row has been
  // written eight times.
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  // Finishing writes what is still buffered, so it comes before the file is closed. libjpeg does
  // not close the file itself.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::fclose(out);
}

std::string contents(const fs::path& file) { return runfiles::readFile(file); }

}  // namespace

// --- what reaches proc ----------------------------------------------------------

TEST_F(Shown, ChoicesTogglesAndBrowsersReportUserChangesOnly) {
  // The local types override proc to record what arrives there, so that a test can tell a change
  // made by the user from one made by code.
  struct Choice : ChoiceWidget {
    using ChoiceWidget::ChoiceWidget;
    void proc(int i) override { picked.push_back(i); }
    std::vector<int> picked;
  } choice(panel, std::vector<std::string>{"Thin", "Medium", "Thick"}, "Width");
  struct Toggle : ToggleWidget {
    using ToggleWidget::ToggleWidget;
    void proc(unsigned b) override { bits.push_back(b); }
    std::vector<unsigned> bits;
  } toggle(panel, std::vector<std::string>{"x", "y", "z"}, "Axes", true);
  struct Browser : BrowserWidget {
    using BrowserWidget::BrowserWidget;
    void proc(void* d) override { data.push_back(d); }
    std::vector<void*> data;
  } browser(panel, "Items", 10, 4);
  struct Message : MessageWidget {
    using MessageWidget::MessageWidget;
  } message(panel, "Note", "read only");
  // Its address serves as the data of a browser line, and the same pointer is expected back in
  // proc.
  int one = 1;
  browser.add("no data", nullptr);
  browser.add("data", &one);
  show();

  EXPECT_EQ(choice.value(), 0);
  choice.value(2);
  EXPECT_TRUE(choice.picked.empty());
  // Back to the first name, so that one Down reaches the second.
  choice.value(0);
  // The menu runs its own loop: the keys that pick the second name are on
  // their way before the click opens it.
  Window target = xidOf(choice);
  // A lambda without captures converts to the plain function pointer that FLTK wants, so the
  // window id travels through the argument. The same pointer value is needed again to remove the
  // timeout.
  void (*const pick)(void*) = [](void* w) {
    const Window x = *static_cast<Window*>(w);
    sendKeyTo(x, XK_Down, true);
    sendKeyTo(x, XK_Down, false);
    sendKeyTo(x, XK_Return, true);
    sendKeyTo(x, XK_Return, false);
    // Nothing settles inside the menu's loop, so the keys are pushed out to the server here.
    XFlush(fl_display);
  };
  // The click does not come back until the menu has closed, so the keys must come from a timeout.
  // It reads target, a local variable, which therefore has to outlive it.
  Fl::add_timeout(0.3, pick, &target);
  click(choice.choice(), 5, 5);
  settleUntil([&] { return !choice.picked.empty(); });
  Fl::remove_timeout(pick, &target);  // in case it has not run
  EXPECT_EQ(choice.picked, std::vector<int>{1});
  EXPECT_EQ(choice.value(), 1);

  // Bit 2 stands for the third button. The click below adds bit 0 of the first, and 4 + 1 = 5 is
  // reported.
  toggle.value(4);
  EXPECT_TRUE(toggle.bits.empty());
  click(toggle.button(0), 3, 3);
  EXPECT_EQ(toggle.bits, std::vector<unsigned>{5});

  const Fl_Hold_Browser& b = browser.browser();
  // fl_height() measures the font set last, so the browser's own font is set to get the height of
  // its lines.
  fl_font(b.textfont(), b.textsize());
  const int line = fl_height();
  // Half a line below the top border is the middle of the first line. The click further down aims
  // one line lower.
  click(b, 10, Fl::box_dy(b.box()) + line / 2);
  // Browser lines are counted from 1.
  EXPECT_EQ(browser.value(), 1);
  EXPECT_TRUE(browser.data.empty());  // a line without data reports nothing
  click(b, 10, Fl::box_dy(b.box()) + line + line / 2);
  EXPECT_EQ(browser.value(), 2);
  EXPECT_EQ(browser.data, std::vector<void*>{&one});
  // Lines are removed by their text.
  browser.remove("no data");
  EXPECT_EQ(browser.browser().size(), 1);

  click(message, 5, 5);  // nothing to report, nothing to crash
}

TEST_F(Shown, SliderReportsOncePerDragUnlessItReportsWhileDragging) {
  struct Slider : SliderWidget {
    using SliderWidget::SliderWidget;
    void proc(int v) override { values.push_back(v); }
    std::vector<int> values;
  } onRelease(panel, "Once", false, 200), whileDragging(panel, "Live", true, 200);
  // The range comes before the value, and setting either from code reports nothing, as checked
  // after show().
  for (Slider* s : {&onRelease, &whileDragging}) {
    s->min_value(0);
    s->max_value(100);
    s->value(0);
  }
  show();
  EXPECT_TRUE(onRelease.values.empty());
  for (Slider* s : {&onRelease, &whileDragging}) {
    Fl_Value_Slider& sl = s->slider();
    const int y = sl.h() / 2;
    // One whole drag: a press in the middle, three movements of 20 pixels to the right, and the
    // release where the last one ended.
    sendButton(sl, true, sl.w() / 2, y);
    for (int x : {sl.w() / 2 + 20, sl.w() / 2 + 40, sl.w() / 2 + 60}) drag(sl, x, y);
    sendButton(sl, false, sl.w() / 2 + 60, y, Button1Mask);
  }
  ASSERT_EQ(onRelease.values.size(), 1u);
  // The drag ends 60 pixels right of the middle of a range from 0 to 100.
  EXPECT_GT(onRelease.values[0], 50);
  // At least one report for each of the three movements; the press and the release may add more.
  EXPECT_GE(whileDragging.values.size(), 3u);
  EXPECT_EQ(whileDragging.values.back(), whileDragging.value());
}

TEST_F(Shown, EntriesKeepTheirHistoryAndNumbersTheirBounds) {
  struct Entry : TextWidget {
    using TextWidget::TextWidget;
    void proc(const std::string& s) override { reported.push_back(s); }
    std::vector<std::string> reported;
  } command(panel, "Command", 10, 1, false), keeping(panel, "Keep", 10, 1, true);
  struct Count : NumberEntryWidget<unsigned, Fl_Value_Input> {
    using NumberEntryWidget::NumberEntryWidget;
    void proc(unsigned v) override { reported.push_back(v); }
    std::vector<unsigned> reported;
  } count(panel, "Count", 4);
  struct Real : NumberEntryWidget<double, Fl_Float_Input> {
    using NumberEntryWidget::NumberEntryWidget;
    void proc(double v) override { reported.push_back(v); }
    std::vector<double> reported;
  } real(panel, "Real", 8);
  count.max_value(10);
  count.value(0u);
  show();
  // Taken after show(), since the window has no X id before.
  const Window w = fl_xid(&win);

  // Keys are sent to the window, and FLTK passes them to the widget that has the focus.
  command.input().take_focus();
  type(w, "\n");  // an empty entry reports nothing
  EXPECT_TRUE(command.reported.empty());
  type(w, "a\nb\n");
  EXPECT_EQ(command.reported, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(command.value(), "");
  // The history stops at both ends: a second Up stays on the oldest entry, and Down stays on the
  // newest.
  const std::vector<std::pair<KeySym, std::string>> steps{
      {XK_Up, "b"}, {XK_Up, "a"}, {XK_Up, "a"}, {XK_Down, "b"}, {XK_Down, "b"}};
  for (const auto& [sym, shown] : steps) {
    key(w, sym);
    EXPECT_EQ(command.value(), shown);
  }

  keeping.input().take_focus();
  // This entry keeps its text, so the Return sent by itself below finds "x1" still in the field.
  type(w, "x1\n");
  type(w, "\n");  // the unchanged text is reported again, stored once
  EXPECT_EQ(keeping.reported, (std::vector<std::string>{"x1", "x1"}));
  EXPECT_EQ(keeping.history(), std::list<std::string>{"x1"});
  EXPECT_EQ(keeping.value(), "x1");

  // The value is already 0 and stays there, but the press is reported.
  click(*count.downButton(), 2, 2);
  EXPECT_EQ(count.value(), 0u);
  click(*count.upButton(), 2, 2);
  EXPECT_EQ(count.value(), 1u);
  count.input().take_focus();
  // Clears the text field inside the value input, so that the digits do not join the 1 that it
  // shows.
  count.input().input.value("");
  type(w, "42\n");
  EXPECT_EQ(count.value(), 10u);  // kept to the maximum
  // A 0 from the down arrow, a 1 from the up arrow and a 10 from Return. The digits are not
  // reported while they are typed.
  EXPECT_EQ(count.reported, (std::vector<unsigned>{0, 1, 10}));

  real.input().take_focus();
  real.input().value("");
  type(w, "2.50\n");
  // The field is rewritten from the number that was read, which drops the last zero.
  EXPECT_EQ(std::string(real.input().value()), "2.5");
  EXPECT_EQ(real.reported, std::vector<double>{2.5});
}

// --- tab windows ------------------------------------------------------------------

TEST(TabsWindow, PagesFollowTheFlowRulesAndTheFirstPageComesBack) {
  TabsWin win(Frame::rootFrameForMovableWindows(), "tabs", 25, 100, 100, 400, 300);
  // Counts how often the page is selected. The two pages differ in direction: the first puts its
  // widgets side by side, the second stacks them.
  struct Page : Tab {
    using Tab::Tab;
    void proc() override { ++selected; }
    int selected = 0;
  } first(win.tabs(), "First", WidgetGroup::Horizontal), second(win.tabs(), "Second", WidgetGroup::Vertical);
  MessageWidget a(first, "A", "one"), b(first, "B", "two");
  first.newline();
  MessageWidget c(first, "C", "three");
  MessageWidget d(second, "D", "four"), e(second, "E", "five");
  win.show();
  settle();
  ASSERT_TRUE(first.showing());
  EXPECT_EQ(a.x(), first.x() + 5);
  EXPECT_EQ(a.y(), first.y() + 5);
  EXPECT_EQ(b.x(), a.x() + a.w() + 6);
  EXPECT_EQ(b.y(), a.y());
  EXPECT_EQ(c.x(), first.x() + 5);
  // More than the plain gap of six lies between two rows parted by newline().
  EXPECT_GT(c.y(), a.y() + a.h() + 6);
  // Kept to compare with the positions after the window has been hidden, shown and resized.
  const int ax = a.x(), ay = a.y(), bx = b.x(), cy = c.y();

  // The second tab by mouse: its proc runs once, and it stacks its widgets.
  int tx = 0;
  while (tx < win.tabs().w() && win.tabs().which(tx, 12) != static_cast<Fl_Widget*>(&second.group())) tx += 2;
  // The search walks along the tabs in steps of two pixels until it meets the second page.
  // Reaching the right edge means that no such tab was found.
  ASSERT_LT(tx, win.tabs().w());
  click(win.tabs(), tx, 12);
  EXPECT_EQ(second.selected, 1);
  // The page that comes up with the window does not run its proc.
  EXPECT_EQ(first.selected, 0);
  EXPECT_TRUE(second.showing());
  settle();
  // Stacked widgets share their left edge and stand six apart.
  EXPECT_EQ(e.x(), d.x());
  EXPECT_EQ(e.y(), d.y() + d.h() + 6);

  // Hiding and showing selects the first page again, whose widgets stay
  // where they were, also after a resize.
  win.hide();
  win.show();
  settle();
  EXPECT_TRUE(first.showing());
  EXPECT_FALSE(second.showing());
  // A larger window must not move the widgets, since they are placed from the top left corner of
  // the page.
  win.size(500, 350);
  settle();
  EXPECT_EQ(a.x(), ax);
  EXPECT_EQ(a.y(), ay);
  EXPECT_EQ(b.x(), bx);
  EXPECT_EQ(c.y(), cy);
}

// --- viewers -----------------------------------------------------------------------

TEST(TextWin, ShowsAppendedTextWithTheNewestLinesInView) {
  TextWin win(Frame::rootFrameForMovableWindows(), "log", 60, 60, 20, 5);
  try {
    // Loading a file is not offered by this window and throws before anything is shown.
    win.load("help.txt");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "not implemented");
  }
  win.show();
  settle();
  std::string all;
  for (int i = 1; i <= 8; ++i) {
    win.append("line " + std::to_string(i) + "\n");
    all += "line " + std::to_string(i) + "\n";
  }
  settle();
  EXPECT_EQ(win.text(), all);
  int x = 0, y = 0;
  // Gives the position in the text where a line starts. The numbers have one digit, so the search
  // cannot hit a longer number by mistake.
  auto lineStart = [&](int n) { return int(all.find("line " + std::to_string(n))); };
  // position_to_xy returns 0 for a position outside the view. The coordinates it fills in are not
  // used.
  EXPECT_EQ(win.display().position_to_xy(lineStart(3), &x, &y), 0);
  EXPECT_NE(win.display().position_to_xy(lineStart(4), &x, &y), 0);
  EXPECT_NE(win.display().position_to_xy(lineStart(8), &x, &y), 0);
  win.clear();
  EXPECT_EQ(win.text(), "");
}

TEST(TextDisplayWidget, AppendsAndKeepsTheLastLinesInView) {
  PanelWin win(Frame::rootFrameForMovableWindows(), "text", WidgetGroup::Vertical, 40, 40, 200, 100);
  TextDisplayWidget text(win.panel(), "Log", 20, 2);
  win.show();
  settle();
  // Setting a value adds to the text, and reading it gives the last line, which is empty after a
  // newline.
  for (const char* l : {"one\n", "two\n", "three\n"}) text.value(l);
  EXPECT_EQ(text.value(), "");  // the text ends with a newline
  text.value("four");
  EXPECT_EQ(text.value(), "four");
  int x = 0, y = 0;
  // The two rows have moved on, so the start of the text is no longer in view.
  EXPECT_EQ(text.display().position_to_xy(0, &x, &y), 0);
  // This replaces what was there. Had the text been added, the last line would read "fouronly".
  text.display_message("only");
  EXPECT_EQ(text.value(), "only");
}

TEST(BrowserWin, ItemsRunTheirProcAndTakeTheirLineAlong) {
  BrowserWin win(Frame::rootFrameForMovableWindows(), "list", 0, 80, 80, 200, 100);
  // An item adds its line to the browser when it is made and takes it out when it is destroyed.
  struct Item : Browsable {
    using Browsable::Browsable;
    void proc() override { ++runs; }
    int runs = 0;
  } a(win.browser(), "a");
  auto b = std::make_unique<Item>(win.browser(), "b");
  Item c(win.browser(), "c");
  b.reset();
  ASSERT_EQ(win.browser().size(), 2);
  EXPECT_STREQ(win.browser().text(2), "c");
  win.show();
  settle();
  fl_font(win.browser().textfont(), win.browser().textsize());
  // Aims at the middle of the second line, where c now stands.
  click(win.browser(), 10, Fl::box_dy(win.browser().box()) + fl_height() + fl_height() / 2);
  EXPECT_EQ(c.runs, 1);
  EXPECT_EQ(a.runs, 0);
}

TEST(HTMLWin, ShowsAPage) {
  const fs::path dir = scratch();
  // The temporary stream is closed at the end of the statement, so the page is complete on disk
  // before it is loaded.
  std::ofstream(dir / "page.html") << "<html><head><title>Help page</title></head><body><p>Hello</p></body></html>";
  HTMLWin win(Frame::rootFrameForMovableWindows(), "help", 70, 70, 300, 200);
  win.load((dir / "page.html").string());
  win.show();
  settle();
  EXPECT_TRUE(win.showing());
  // The title comes from the page itself, so it shows that the file was read and parsed.
  EXPECT_STREQ(win.view().title(), "Help page");
  fs::remove_all(dir);
}

TEST(JPEGWin, TurnsPagesInNameOrderAndReportsBadFiles) {
  const fs::path dir = scratch();
  writeJpeg(dir / "b.jpg", 0, 255);
  // Written after b.jpg and also named after it below, so that a page order by time or by list
  // would show.
  writeJpeg(dir / "a.jpg", 255, 0);
  std::ofstream(dir / "bad.jpg") << "this is not a picture";
  fs::create_directory(dir / "help");
  writeJpeg(dir / "help" / "pages_1.jpg", 10, 10);
  // Differs from the file above in its extension alone, and is not expected among the pages later.
  writeJpeg(dir / "help" / "pages_1.jpeg", 10, 10);

  JPEGWin win(Frame::rootFrameForMovableWindows(), "pages", 0, 90, 90, 100, 80);
  EXPECT_EQ(win.panel(), nullptr);
  EXPECT_EQ(win.picture().y(), 0);
  win.show();
  settle();
  win.load(std::list<std::string>{(dir / "b.jpg").string(), (dir / "a.jpg").string()});
  EXPECT_EQ(win.page(), (dir / "a.jpg").string());
  EXPECT_NE(win.picture().image(), nullptr);
  const Window w = fl_xid(&win);
  // Turning right on the last page stays there, and turning left goes back to the first.
  const std::vector<std::pair<KeySym, std::string>> turns{
      {XK_Right, "b.jpg"}, {XK_Right, "b.jpg"}, {XK_Left, "a.jpg"}};
  for (const auto& [sym, page] : turns) {
    key(w, sym);
    EXPECT_EQ(win.page(), (dir / page).string());
  }

  // Must be in place before the six failing loads, since each raises an alert that waits to be
  // closed.
  AlertCatcher alerts;
  const std::string bad = (dir / "bad.jpg").string(), missing = (dir / "none.jpg").string();
  win.load(std::list<std::string>{bad});
  win.load(std::list<std::string>{missing});
  win.load(std::list<std::string>{});
  win.load((dir / "(x").string(), "/p");    // not a valid pattern
  win.load((dir / "nodir").string(), "/p");  // not a directory
  win.load(dir.string(), "/zzz");            // nothing matches
  // Fatal, because the checks below index into the list. The texts stand in the order of the calls
  // above.
  ASSERT_EQ(alerts.texts.size(), 6u);
  EXPECT_EQ(alerts.texts[0], bad + ": couldn't decode image");
  EXPECT_EQ(alerts.texts[1], missing + ": No such file or directory");
  EXPECT_EQ(alerts.texts[2], "JPEGWin::load(): filename list is empty");
  // Part of the text is compared, since the message goes on after it.
  EXPECT_NE(alerts.texts[3].find("JPEGWin::load(): invalid file pattern"), std::string::npos);
  EXPECT_NE(alerts.texts[4].find("JPEGWin::load(): cannot read directory"), std::string::npos);
  EXPECT_EQ(alerts.texts[5], "JPEGWin::load(): no such file " + dir.string() + "/zzz.*.jpg");
  EXPECT_EQ(win.pages(), 2u);  // what was read stays
  EXPECT_EQ(win.page(), (dir / "a.jpg").string());

  win.load((dir / "help").string(), "/pages");
  // The two pages already loaded and pages_1.jpg make three; the name ending in .jpeg is not
  // counted.
  EXPECT_EQ(win.pages(), 3u);
  win.load((dir / "help").string(), "/pag.s");  // '.' matches any character
  // The pattern finds the same file again, and it is not added a second time.
  EXPECT_EQ(win.pages(), 3u);
  // The last two loads raised no alert.
  EXPECT_EQ(alerts.texts.size(), 6u);
  fs::remove_all(dir);
}

// --- file chooser and save dialog ----------------------------------------------------

namespace {


}  // namespace

TEST(ChooserWin, CancelLeavesTheEmptyNameAndPickGivesTheFile) {
  const fs::path dir = scratch();
  std::ofstream(dir / "chosen.txt") << "x";
  // A title longer than a string keeps in itself: its text is on the heap,
  // and the argument that held it is gone when the chooser is shown.
  std::string const title = "Plenar File Chooser, with a title long enough to be on the heap";
  // The argument is a temporary copy that is gone at the end of this line, so the chooser has to
  // keep the text itself.
  ChooserWin chooser(std::string(title), 0, 0, 0, 0);
  {
    // If the title still pointed into the freed block, it would probably read as hashes when the
    // chooser is shown.
    std::vector<std::string> reuse(8, std::string(title.size(), '#'));  // takes freed blocks of that size
    // show() comes back after the chooser is closed, so whatever answers it must be there first.
    // An empty name stands for cancelling.
    ChooserAnswer answer("");
    chooser.show();
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.title, title);
  }
  EXPECT_EQ(chooser.filename, "");
  EXPECT_FALSE(chooser.showing());
  {
    // The same chooser is shown a second time, now with a file to pick.
    ChooserAnswer answer((dir / "chosen.txt").string());
    chooser.show();
  }
  EXPECT_EQ(chooser.filename, (dir / "chosen.txt").string());
  fs::remove_all(dir);
}

namespace {

// Declared ahead because Picture counts files in its exporters, before the definition further
// down.
std::size_t filesIn(const fs::path& dir);

// A graphics window whose exporters are stand-ins that write as the real
// ones do, through an export file: SVG writes a small document, PostScript
// writes part of one and then fails. Each counts the files of the current
// folder while it writes.
struct Picture : GWin {
  Picture() : GWin(Frame::rootFrameForMovableWindows(), "picture", 30, 200, 200, 200, 150) {}
  void setupScaling() override {}
  void saveAsScalarVectorGraphics(const std::string& name) override {
    ExportFile file(name);
    file.stream() << "<svg/>";
    written.push_back(name);
    // Counted before commit(), while the text is still in the temporary file.
    filesWhileWriting.push_back(filesIn(fs::current_path()));
    // Puts the finished file under its real name. An exporter that ends without it leaves the
    // target as it was.
    file.commit();
  }
  void saveAsPostScript(const std::string& name) override {
    ExportFile file(name);
    file.stream() << "%!PS-Adobe-3.0 EPSF-3.0\n";
    filesWhileWriting.push_back(filesIn(fs::current_path()));
    // Thrown before any commit, so the export file is destroyed unfinished on the way out.
    throw std::runtime_error("the exporter failed");
  }
  std::vector<std::string> written;
  std::vector<std::size_t> filesWhileWriting;
};

// Makes a folder the current one for the life of the object, so that names typed without a path
// end up there. The old folder is stored before the body changes it, and the destructor restores
// it even when a failed ASSERT leaves the test early.
struct InDirectory {
  explicit InDirectory(const fs::path& dir) : before(fs::current_path()) { fs::current_path(dir); }
  ~InDirectory() { fs::current_path(before); }
  fs::path before;
};

std::size_t filesIn(const fs::path& dir) {
  std::size_t n = 0;
  // Adds 1 for a regular file and 0 for anything else, so directories do not count.
  for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
  return n;
}

}  // namespace

TEST(FileDialog, SavesToTheTypedNameThroughATemporaryFile) {
  const fs::path dir = scratch();
  InDirectory here(dir);
  Picture pic;
  pic.show();
  settle();
  pic.showFileDialog();
  settle();
  FileDialog* dialog = pic.fileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->display_label(), "Save as .ps or .svg");
  EXPECT_TRUE(dialog->showing());
  dialog->entry().input().take_focus();
  // Empties the field first, because a name may be left in it, then types the name and Return as a
  // user would.
  auto enter = [&](const std::string& name) {
    dialog->entry().value("");
    type(fl_xid(dialog), name + "\n");  // a window shown again has a new X window
  };

  // The extension is checked before anything is written, so the folder stays empty.
  enter("pic.eps");
  EXPECT_EQ(dialog->messageLine().value(), "ERROR: unrecognized filename extension.");
  EXPECT_TRUE(dialog->showing());
  EXPECT_EQ(filesIn(dir), 0u);

  // The folder named here does not exist, so no file can be made in it.
  enter("nodir/pic.svg");
  EXPECT_EQ(dialog->messageLine().value(), "ERROR: unable to open file.");

  fs::create_directory(dir / "dir.svg");  // there, but not a file to write
  enter("dir.svg");
  EXPECT_EQ(dialog->messageLine().value(), "ERROR: unable to open file.");
  EXPECT_TRUE(fs::is_directory(dir / "dir.svg"));

  // An existing file whose export fails must keep its contents.
  std::ofstream("old.ps") << "old picture";
  enter("old.ps");
  EXPECT_EQ(dialog->messageLine().value(), "ERROR: the exporter failed");
  EXPECT_EQ(contents(dir / "old.ps"), "old picture");  // untouched
  // The file is old.ps. The directory dir.svg is there too but is not counted.
  EXPECT_EQ(filesIn(dir), 1u);                         // no temporary left
  EXPECT_TRUE(dialog->showing());

  enter("pic.svg");
  // A successful save clears the error of the attempt before it and closes the dialog.
  EXPECT_EQ(dialog->messageLine().value(), "");
  EXPECT_FALSE(dialog->showing());
  EXPECT_EQ(contents(dir / "pic.svg"), "<svg/>");
  ASSERT_EQ(pic.written.size(), 1u);
  // The exporter gets the name as it was typed, not a full path.
  EXPECT_EQ(pic.written[0], "pic.svg");
  // One file written aside while the picture is drawn (beside old.ps, and
  // the failed save's file before it), then renamed.
  EXPECT_EQ(pic.filesWhileWriting, (std::vector<std::size_t>{2u, 2u}));
  // These are old.ps and pic.svg; the temporary file has become pic.svg.
  EXPECT_EQ(filesIn(dir), 2u);
  const auto mode = fs::status(dir / "pic.svg").permissions();
  EXPECT_NE(mode & fs::perms::owner_read, fs::perms::none);
  EXPECT_NE(mode & fs::perms::group_read, fs::perms::none);  // the usual mode, not the temporary's

  pic.showFileDialog();
  settle();
  // The dialog was hidden by the save, so its field needs the focus again.
  dialog->entry().input().take_focus();
  // Takes away the group's right to read, which a new file was seen to have, so that kept
  // permissions can be told from fresh ones.
  fs::permissions(dir / "pic.svg", fs::perms::owner_read | fs::perms::owner_write);
  enter("pic.svg");  // overwrites, keeping the file's permissions; stored once in the history
  EXPECT_EQ(pic.written.size(), 2u);
  EXPECT_EQ(fs::status(dir / "pic.svg").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(filesIn(dir), 2u);
  // Names are stored as they were entered, including those whose save failed.
  EXPECT_EQ(dialog->entry().history(),
            (std::list<std::string>{"pic.eps", "nodir/pic.svg", "dir.svg", "old.ps", "pic.svg"}));
}

TEST(FileDialog, ChooserPicksAndSavesOrCancelsAndHides) {
  const fs::path dir = scratch();
  InDirectory here(dir);
  std::ofstream("chosen.svg") << "old";
  Picture pic;
  pic.show();
  settle();
  pic.showFileDialog();
  settle();
  FileDialog* dialog = pic.fileDialog();
  ASSERT_NE(dialog, nullptr);
  {
    // Must exist before the click, which opens the chooser. The empty name cancels it.
    ChooserAnswer answer("");
    click(dialog->chooseButton(), 3, 3);
    // The answer alone is not enough: the button being active again shows that the dialog has
    // finished with the chooser.
    settleUntil([&] { return answer.answered && dialog->chooseButton().active(); });
  }
  // Cancelling the chooser closes the dialog as well, and nothing is exported.
  EXPECT_FALSE(dialog->showing());
  EXPECT_TRUE(pic.written.empty());

  pic.showFileDialog();
  settle();
  const std::string chosen = (dir / "chosen.svg").string();
  {
    // The same click, now answered with an existing file, saves at once without a Return in the
    // entry.
    ChooserAnswer answer(chosen);
    click(dialog->chooseButton(), 3, 3);
    settleUntil([&] { return answer.answered && dialog->chooseButton().active(); });
  }
  // The old contents have been replaced by the export.
  EXPECT_EQ(contents(dir / "chosen.svg"), "<svg/>");
  // The picked path is put in the entry as if it had been typed there.
  EXPECT_EQ(dialog->entry().value(), chosen);
  EXPECT_FALSE(dialog->showing());
  EXPECT_EQ(dialog->messageLine().value(), "");
}
