// Widgets laid out and driven without a display: the flow rules of the tab
// pages, the sizes of messages and labelled widgets, the history of text
// entries and the bounds and steps of number entries.
// GoogleTest comes before FLTK, which brings X11 macros such as None.
#include <gtest/gtest.h>

#include <kestra/Flow.h>
#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <kestra/MessageWidget.h>
#include <kestra/MultilineMessageWidget.h>
#include <kestra/NumberEntryWidget.h>
#include <kestra/PanelMessage.h>
#include <kestra/PanelMultilineMessage.h>
#include <kestra/PanelWin.h>
#include <kestra/Tab.h>
#include <kestra/TabsWin.h>
#include <kestra/TextWidget.h>
#include <kestra/ToggleWidget.h>

#include <FL/Fl_Box.H>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace plenar;

namespace {

// GoogleTest runs SetUp once before the first test, so every test may build widgets with the
// toolkit already started.
class GUIEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // argv points at writable characters, and the list ends with a null pointer as it does for
    // main.
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    GUI::windowBehavior(GUI::Movable);
  }
};
// The initializer runs before main, which is early enough for GoogleTest to pick the environment
// up. GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new GUIEnvironment);

// Given as int, so that sums with FLTK's int sizes mix no signed and unsigned values.
int B() { return int(GUI::default_border_thickness); }

void measure(const std::string& s, int& w, int& h) { GUI::measure(s, w, h); }

// GoogleTest builds a new fixture for each test, so no widget is carried from one test to the
// next. The window must stay declared before the panel reference, which is taken from it.
struct PanelFixture : ::testing::Test {
  PanelWin win{Frame::rootFrameForMovableWindows(), "", WidgetGroup::Horizontal, 0, 0, GUI::adjustable_size,
               GUI::adjustable_size};
  Panel& panel = win.panel();
};

// A new FLTK widget joins whichever group is open at that moment. Taking it out again leaves the
// box without a parent, so that it enters a flow through rule() alone. The boxes live on the
// test's stack, while a group deletes the children it still holds, which is why the tests empty
// the flow at their end.
struct Box {
  Box(int w, int h) : box(0, 0, w, h) {
    if (box.parent()) box.parent()->remove(box);
  }
  Fl_Box box;
};

// Position and size as one value, so that a single comparison checks all four numbers and a
// failure shows them together.
struct Geometry {
  int x, y, w, h;
  bool operator==(const Geometry&) const = default;
};
Geometry of(const Fl_Widget& w) { return {w.x(), w.y(), w.w(), w.h()}; }

}  // namespace

// --- flow layout -------------------------------------------------------------

TEST(Flow, PlacesARowFiveFromTheEdgesAndSixApart) {
  Flow flow(0, 0, 300, 100);
  flow.end();
  Box a(40, 20), b(50, 30), c(60, 10);
  for (Box* x : {&a, &b, &c}) flow.rule(&x->box, "^<");
  flow.layout();
  // The left edge of each box is the one before it plus its width plus six: 5, then 5 + 40 + 6 =
  // 51, then 51 + 50 + 6 = 107. The differing heights do not matter, because the tops line up.
  EXPECT_EQ(of(a.box), (Geometry{5, 5, 40, 20}));
  EXPECT_EQ(of(b.box), (Geometry{51, 5, 50, 30}));
  EXPECT_EQ(of(c.box), (Geometry{107, 5, 60, 10}));
  while (flow.children() > 0) flow.remove(flow.children() - 1);
}

TEST(Flow, FullRowStartsANewRowAndStretchSpansTheWidth) {
  // With five kept free at the edges, widgets may use x from 10 + 5 = 15 to 10 + 120 - 5 = 125,
  // and y starts at 20 + 5 = 25.
  Flow flow(10, 20, 120, 200);  // the flow's own offset is kept
  flow.end();
  Box a(50, 20), b(50, 20), c(50, 30), line(10, 1), d(30, 10), e(30, 10);
  flow.rule(&a.box, "^<");
  flow.rule(&b.box, "^<");
  flow.rule(&c.box, "^<");      // no room right of b: below a
  flow.rule(&line.box, "=<^");  // across the flow under everything
  flow.rule(&d.box, "<^");      // a vertical widget starts a row
  flow.rule(&e.box, "^<");
  flow.layout();
  EXPECT_EQ(of(a.box), (Geometry{15, 25, 50, 20}));
  // b ends at 71 + 50 = 121. A third box would start at 127, past the limit of 125, so c has to go
  // down.
  EXPECT_EQ(of(b.box), (Geometry{71, 25, 50, 20}));
  // Below the first row: 25 + 20 + 6 = 51.
  EXPECT_EQ(of(c.box), (Geometry{15, 51, 50, 30}));
  // The stretched line drops its own width of 10 and takes 120 - 2 * 5 = 110. Its top is 51 + 30 +
  // 6 = 87.
  EXPECT_EQ(of(line.box), (Geometry{15, 87, 110, 1}));
  // The line is one high, so the next row starts at 87 + 1 + 6 = 94.
  EXPECT_EQ(of(d.box), (Geometry{15, 94, 30, 10}));
  EXPECT_EQ(of(e.box), (Geometry{51, 94, 30, 10}));
  while (flow.children() > 0) flow.remove(flow.children() - 1);
}

TEST(Flow, OversizedWidgetStaysAtItsStartAndBadRulesThrow) {
  Flow flow(0, 0, 100, 50);
  flow.end();
  Box big(95, 45);
  flow.rule(&big.box, "^<");
  flow.layout();
  // At the usual start of 5 the right edge would be at 100, past the limit of 95. The corner comes
  // out at 0, 0, where the right and bottom margins of five still hold.
  EXPECT_EQ(of(big.box), (Geometry{100 - 5 - 95, 50 - 5 - 45, 95, 45}));
  Box other(10, 10);
  // Taken before the bad rule, to show below that a rejected rule leaves nothing behind.
  const std::size_t before = flow.instructions();
  try {
    // The first character is valid by itself and the second is not, so the rule has to be refused
    // as a whole.
    flow.rule(&other.box, "^x");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid instruction");
  }
  EXPECT_EQ(flow.instructions(), before);
  while (flow.children() > 0) flow.remove(flow.children() - 1);
}

TEST(Flow, WidgetWiderThanTheFlowTakesARowOfItsOwn) {
  Flow flow(0, 0, 100, 100);
  flow.end();
  Box a(30, 10), wide(120, 10), c(20, 10);
  for (Box* x : {&a, &wide, &c}) flow.rule(&x->box, "^<");
  flow.layout();
  EXPECT_EQ(of(a.box), (Geometry{5, 5, 30, 10}));
  // Up under a, still flush with the right edge; the next widget goes below.
  EXPECT_EQ(of(wide.box), (Geometry{100 - 5 - 120, 21, 120, 10}));
  // The wide box takes the row at 5 + 10 + 6 = 21, and the next row starts at 21 + 10 + 6 = 37.
  EXPECT_EQ(of(c.box), (Geometry{5, 37, 20, 10}));
  while (flow.children() > 0) flow.remove(flow.children() - 1);
}

TEST(Tab, RearrangingReplacesTheRulesSoNothingDrifts) {
  TabsWin win(Frame::rootFrameForMovableWindows(), "tabs", 20, 0, 0, 400, 300);
  Tab tab(win.tabs(), "Page", WidgetGroup::Horizontal);
  MessageWidget a(tab, "A", "first"), b(tab, "B", "second");
  tab.newline();
  MessageWidget c(tab, "C", "third");
  tab.arrange();
  // The count after one arrangement is the reference: if showing the page added rules instead of
  // replacing them, it would grow with every show.
  const std::size_t rules = tab.flow().instructions();
  tab.flow().layout();
  const std::vector<Geometry> first{of(a), of(b), of(c)};
  // Message sizes depend on the font, so positions are checked against the page and the neighbours
  // instead of fixed numbers.
  EXPECT_EQ(first[0].x, tab.x() + 5);
  EXPECT_EQ(first[0].y, tab.y() + 5);
  EXPECT_EQ(first[1].x, first[0].x + first[0].w + 6);
  // The second row has to clear the taller of the two widgets above it.
  EXPECT_GT(first[2].y, first[0].y + std::max(first[0].h, first[1].h));
  EXPECT_EQ(first[2].x, tab.x() + 5);
  for (int i = 0; i < 3; ++i) {
    tab.hide();
    tab.show();  // every show arranges again
  }
  EXPECT_EQ(tab.flow().instructions(), rules);
  // Resizing to the size it already has must give the same positions again, after three more
  // arrangements.
  tab.flow().resize(tab.x(), tab.y(), tab.width(), tab.height());
  EXPECT_EQ((std::vector<Geometry>{of(a), of(b), of(c)}), first);
}

TEST(TabsWin, FitOnlyGrowsTheContainer) {
  TabsWin win(Frame::rootFrameForMovableWindows(), "tabs", 20, 0, 0, 400, 300);
  // Both sizes are below the present 400 by 300, so neither changes.
  win.do_fit(100, 100);
  EXPECT_EQ(win.tabs().w(), 400);
  EXPECT_EQ(win.tabs().h(), 300);
  // Width and height are judged separately: 500 widens the container, while 100 leaves the height
  // at 300.
  win.do_fit(500, 100);
  EXPECT_EQ(win.tabs().w(), 500);
  EXPECT_EQ(win.tabs().h(), 300);
  // The container has grown past its window, whose own width stays as it was.
  EXPECT_EQ(win.width(), 400u);
}

// --- messages ----------------------------------------------------------------

TEST_F(PanelFixture, PanelMessageSizes) {
  PanelMessage m(panel, 12u, "");
  int w = 0, h = 0;
  measure(std::string(12, 'X'), w, h);
  // A message made from a length starts as that many spaces, but its room is measured with as many
  // X.
  EXPECT_EQ(std::string(m.value()), std::string(12, ' '));
  EXPECT_EQ(m.w(), B() + w);
  EXPECT_EQ(m.h(), B() + h);
  m.display_message("ab");
  EXPECT_EQ(m.w(), B() + w);  // never narrower
  EXPECT_STREQ(m.value(), "ab");
  // An empty message gives up its height and keeps its width.
  m.display_message("");
  EXPECT_EQ(m.h(), 0);
  EXPECT_EQ(m.w(), B() + w);
}

TEST_F(PanelFixture, PanelMultilineMessageKeepsItsRows) {
  PanelMultilineMessage m(panel, 20u, 3u, "ignored");
  const std::string blank(20, ' ');
  EXPECT_EQ(std::string(m.value()), blank + "\n" + blank + "\n" + blank);
  // Five lines go into three rows, and the second line is longer than the 20 columns asked for.
  m.display_message("a\n" + std::string(30, 'b') + "\nc\nd\ne");
  int w = 0, h = 0;
  measure(std::string(30, 'X'), w, h);
  // The width grows to the 30 characters of the longest line, measured as X although the text is
  // made of b. The height stays at three rows.
  EXPECT_EQ(m.w(), B() + w);
  EXPECT_EQ(m.h(), B() + 3 * h);
  EXPECT_EQ(m.lines(), 3u);
  EXPECT_STREQ(m.label(), "");
}

TEST_F(PanelFixture, MessageWidgetsFollowTheirText) {
  MessageWidget counted(panel, "", 10u);
  MessageWidget sized(panel, "L", "abc");
  MessageWidget after(panel, "", "x");
  // A widget made with a length keeps that width for longer text, unlike the one made from a text
  // below.
  const int countedW = counted.w();
  counted.display_message("a much longer message than ten");
  EXPECT_EQ(counted.w(), countedW);
  EXPECT_EQ(counted.labelWidth(), 0);  // an empty label takes no room
  const int w0 = sized.w(), x0 = after.x();
  sized.display_message("abcdefghijkl");
  EXPECT_GT(sized.w(), w0);
  // The neighbour to the right moves by exactly the width gained, so the gap between them is kept.
  EXPECT_EQ(after.x() - x0, sized.w() - w0);
  sized.display_message("a");
  EXPECT_LT(sized.w(), w0);
  // Both differences are now negative: the neighbour has moved left of where it began.
  EXPECT_EQ(after.x() - x0, sized.w() - w0);

  MultilineMessageWidget multi(panel, "", "abc");
  EXPECT_EQ(multi.lines(), 1u);
  // The final newline opens an empty third line, so the lines are "a", "bcd" and "".
  multi.display_message("a\nbcd\n");
  EXPECT_EQ(multi.lines(), 3u);
  EXPECT_EQ(multi.longestLine(), "bcd");
  const int h3 = multi.widgetHeight();
  // Emptying the text does not take back the rows it had reached.
  multi.display_message("");
  EXPECT_EQ(multi.lines(), 3u);
  EXPECT_EQ(multi.widgetHeight(), h3);
}

TEST_F(PanelFixture, ToggleBitsBeyondTheButtonsAreIgnored) {
  struct Toggle : ToggleWidget {
    using ToggleWidget::ToggleWidget;
    void proc(unsigned) override { ++calls; }
    int calls = 0;
  } t(panel, std::vector<std::string>{"a", "b", "c"}, "T", true);
  // The value is binary 11111101. Three buttons leave the lowest three bits, 101, which is 5.
  t.value(0xFFu & ~2u);
  EXPECT_EQ(t.value(), 5u);
  // Setting the value from code does not call proc.
  EXPECT_EQ(t.calls, 0);
}

// --- text entries --------------------------------------------------------------

namespace {
struct Entry : TextWidget {
  using TextWidget::TextWidget;
  void proc(const std::string& s) override { reported.push_back(s); }
  std::vector<std::string> reported;
  // Does what typing a text and pressing Return would lead to, without an event: fills the field,
  // then runs the widget's callback by hand.
  void enter(const std::string& s) {
    value(s);
    text_widget_callback(&input(), this);
  }
};
}  // namespace

TEST_F(PanelFixture, EmptyingEntryHistory) {
  // With false as the last argument the field is emptied after an entry. With true, as in
  // KeepingEntryValues, the text stays.
  Entry e(panel, "", 10, 1, false);
  e.enter("");
  EXPECT_TRUE(e.reported.empty());
  e.enter("a");
  e.enter("b");
  e.enter("b");  // reported again, stored once
  EXPECT_EQ(e.reported, (std::vector<std::string>{"a", "b", "b"}));
  // The empty string at the end is the blank line now being edited.
  EXPECT_EQ(e.history(), (std::list<std::string>{"a", "b", ""}));
  EXPECT_EQ(e.value(), "");
  // Up from the blank line goes back to "b" and "a" and stops there. Down stops at the newest
  // entry, "b", and does not return to the blank line.
  const std::vector<std::pair<int, std::string>> steps{
      {FL_Up, "b"}, {FL_Up, "a"}, {FL_Up, "a"}, {FL_Down, "b"}, {FL_Down, "b"}};
  for (const auto& [key, shown] : steps) {
    EXPECT_EQ(e.handle_key(key), 1);
    EXPECT_EQ(e.value(), shown);
  }
  // The result 0 marks a key that the history does not use.
  EXPECT_EQ(e.handle_key('x'), 0);
}

TEST_F(PanelFixture, KeepingEntryValues) {
  Entry e(panel, "", 10, 1, true);
  EXPECT_EQ(e.handle_key(FL_Up), 0);  // nothing to step through
  e.values({"first"});
  EXPECT_EQ(e.value(), "first");
  e.values({"second"});
  EXPECT_EQ(e.value(), "second");
  // A value equal to the newest one is not stored again, so the history below holds two names.
  e.values({"second"});
  EXPECT_EQ(e.value(), "second");
  EXPECT_EQ(e.history(), (std::list<std::string>{"first", "second"}));
  e.enter("third");
  EXPECT_EQ(e.value(), "third");  // kept in the field
}

// --- number entries --------------------------------------------------------------

namespace {
template <class T, class W>
struct Number : NumberEntryWidget<T, W> {
  using NumberEntryWidget<T, W>::NumberEntryWidget;
  void proc(T v) override { reported.push_back(v); }
  std::vector<T> reported;
};
}  // namespace

TEST_F(PanelFixture, UnsignedEntryStepsWithinItsBounds) {
  Number<unsigned long, Fl_Value_Input> wide(panel, "W", 12);
  // The bound does not fit an int, so the input's own maximum is held at INT_MAX.
  wide.max_value(5000000000ul);
  EXPECT_EQ(wide.input().maximum(), double(INT_MAX));
  Number<unsigned, Fl_Value_Input> n(panel, "N", 5);
  n.max_value(3);
  n.value(0u);
  // The value cannot go below 0, yet the press is reported, which gives the first 0 in the list
  // below.
  n.downButton()->do_callback();
  EXPECT_EQ(n.value(), 0u);
  n.upButton()->do_callback();
  n.upButton()->do_callback();
  n.upButton()->do_callback();
  n.upButton()->do_callback();
  EXPECT_EQ(n.value(), 3u);
  // After that 0 the four presses upwards give 1, 2, 3 and 3 again, because a press at the maximum
  // reports too. The value(0u) above is not in the list.
  EXPECT_EQ(n.reported, (std::vector<unsigned>{0, 1, 2, 3, 3}));
  n.value(7u);  // clamped, not reported
  EXPECT_EQ(n.value(), 3u);
  EXPECT_EQ(n.reported.size(), 5u);
}

TEST(ClampValue, StepsStopAtTheEnds) {
  const std::vector<std::tuple<bool, int, int, int>> cases{
      // up, start, unsigned result, int result
      {true, 4, 5, 5},
      {true, INT_MAX, INT_MAX, INT_MAX},
      {false, 0, 0, -1},
      {false, INT_MIN, 0, INT_MIN},
  };
  // Each start is stepped twice, once under the rules of an unsigned entry and once under those of
  // an int entry. They part at 0, where a step down stays at 0 or gives -1. At INT_MAX and INT_MIN
  // a further step would overflow, so the value stays.
  for (const auto& [up, start, u, i] : cases) {
    int a = start, b = start;
    clamp_value<unsigned long, Fl_Value_Input>(up, a);
    clamp_value<int, Fl_Value_Input>(up, b);
    // An unsigned entry cannot hold a negative start, so for INT_MIN just the int result is
    // compared.
    if (start >= 0) {
      EXPECT_EQ(a, u) << start;
    }
    EXPECT_EQ(b, i) << start;
  }
}

TEST_F(PanelFixture, FloatingEntryFormatsAndReadsNumbers) {
  Number<double, Fl_Float_Input> d(panel, "D", 8);
  // Numbers are shown with six significant digits, so 1234567 turns into 1.23457e+06.
  const std::vector<std::pair<double, std::string>> shown{{0.1, "0.1"}, {1234567, "1.23457e+06"}, {1.5, "1.5"}};
  for (const auto& [v, text] : shown) {
    d.value(v);
    EXPECT_EQ(std::string(d.input().value()), text);
  }
  // Text that is not a number is read as 0, and the field is rewritten to show it.
  d.input().value("abc");
  d.input().do_callback();
  EXPECT_EQ(std::string(d.input().value()), "0");
  d.input().value("2.50");
  d.input().do_callback();
  EXPECT_EQ(std::string(d.input().value()), "2.5");
  // The three values set from code are missing here, because they were not reported.
  EXPECT_EQ(d.reported, (std::vector<double>{0.0, 2.5}));
  // An entry built on the plain float input has no arrow buttons.
  EXPECT_EQ(d.upButton(), nullptr);
}
