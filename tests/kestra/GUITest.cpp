// GUI settings, start-up without a display, the layout rule and the options
// of the widget layer.
#include <kestra/GUI.h>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using plenar::GUI;

namespace {

// Starts the GUI with a bare argument list, for tests of the layout numbers, the scaling factor,
// the window behaviour, text measuring and the command-line options. The settings are static
// members of GUI and so shared by the whole process. Options for label and text size write
// starting values, and the layout derived from them appears after the next init(), which is why
// tests call this helper again after parsing. The options fixture puts the changed values back
// when a test ends.
void startWithoutDisplay() {
  // An array and not a literal, because argv holds pointers to writable characters; the list ends
  // with a null pointer, as in main.
  char program[] = "test";
  char* argv[] = {program, nullptr};
  int argc = 1;
  GUI::init(&argc, argv);
}

// A copy of the layout at one moment, to compare before and after a change of settings. The fields
// are filled by position and share one type, so a swapped pair would compile unnoticed.
struct Layout {
  unsigned space, frameW, frameH, width, tabsW, tabsH, slider, waterX, waterY, panelH, text;
};

Layout layout() {
  return {GUI::default_horizontal_space, GUI::default_frame_width, GUI::default_frame_height, GUI::default_width,
          GUI::default_tabswin_width,   GUI::default_tabswin_height, GUI::default_slider_width,
          GUI::default_waterfall_x,     GUI::default_waterfall_y,    GUI::default_panel_height,
          GUI::default_textsize};
}

// Parses options of the widget layer, restoring the process-wide values.
class OptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    startWithoutDisplay();
    GUI::options(app);
  }
  // Both label sizes are reset because the option changes the current one at once. For the text
  // the starting size is enough, since the closing init() derives the current one from it.
  void TearDown() override {
    GUI::windowBehavior(GUI::Movable);
    GUI::default_labelsize = GUI::initial_default_labelsize = 11;
    GUI::initial_default_textsize = 18;
    GUI::scalingFactor(1.0);
    startWithoutDisplay();
  }
  // CLI11 takes a vector of arguments in reverse order, last one first, hence the reversal of the
  // local copy.
  void parse(std::vector<std::string> args) {
    std::reverse(args.begin(), args.end());
    app.parse(args);
  }
  // GoogleTest builds a new fixture for each test, so no parsed state passes from one to the next.
  CLI::App app;
};

}  // namespace

TEST(GUI, StartsWithoutADisplayOnTheStandardScreen) {
  ASSERT_FALSE(GUI::hasDisplay());
  EXPECT_THROW(GUI::requireDisplay(), std::runtime_error);
  startWithoutDisplay();
  GUI::scalingFactor(1.0);
  EXPECT_EQ(GUI::screen_width, 1920u);
  EXPECT_EQ(GUI::screen_height, 1050u);
  EXPECT_EQ(GUI::default_titlebar_height, 36u);
  EXPECT_EQ(GUI::default_x, 0);
  EXPECT_EQ(GUI::default_y, 0);
  EXPECT_EQ(GUI::default_horizontal_space, 4u);
  EXPECT_EQ(GUI::default_vertical_space, 4u);
  EXPECT_EQ(GUI::default_border_thickness, 4u);
  // 1920 less a border of 4 on either side.
  EXPECT_EQ(GUI::default_frame_width, 1912u);
  // 1050 less the title bar of 36 and one border of 4.
  EXPECT_EQ(GUI::default_frame_height, 1010u);
  // A quarter of the frame width, 1912 / 4; the tabs window below is twice as wide.
  EXPECT_EQ(GUI::default_width, 478u);
  EXPECT_EQ(GUI::default_height, 478u);
  EXPECT_EQ(GUI::default_tabswin_width, 956u);
  EXPECT_EQ(GUI::default_tabswin_height, 9 * GUI::default_height_one_row);
  EXPECT_EQ(GUI::default_waterfall_x, 119u);
  EXPECT_EQ(GUI::default_waterfall_y, 79u);
  EXPECT_EQ(GUI::default_panel_height, 8 + GUI::default_height_one_row);
  EXPECT_EQ(GUI::default_textsize, 18u);
  EXPECT_GT(GUI::default_height_one_row, 0u);
  // The default fonts stay.
  EXPECT_EQ(GUI::default_labelfont, 0);
  EXPECT_EQ(GUI::default_fontname, "sans");
}

TEST(GUI, ScalingFactorIsClampedAndReturnsThePreviousOne) {
  startWithoutDisplay();
  GUI::scalingFactor(1.0);
  // The setter returns the value it replaces, so the effect of the clamp is seen at the following
  // call: 0.1 is raised to the minimum, and 2 is lowered to 1.
  EXPECT_DOUBLE_EQ(GUI::scalingFactor(0.1), 1.0);
  EXPECT_DOUBLE_EQ(GUI::scalingFactor(), 0.36787944117144233);
  EXPECT_DOUBLE_EQ(GUI::scalingFactor(2), 0.36787944117144233);
  EXPECT_DOUBLE_EQ(GUI::scalingFactor(), 1.0);
  // Halving and restoring gives the layout back.
  const Layout full = layout();
  const double previous = GUI::scalingFactor(0.5);
  // Half of the screen width 1920, not half of the frame width 1912, so scaled layouts are not
  // simple multiples of the full one.
  EXPECT_EQ(GUI::default_frame_width, 960u);
  EXPECT_EQ(GUI::default_horizontal_space, 2u);
  GUI::scalingFactor(previous);
  EXPECT_EQ(layout().frameW, full.frameW);
  EXPECT_EQ(layout().frameH, full.frameH);
}

TEST(GUI, WindowBehaviorReturnsThePreviousOne) {
  const auto old = GUI::windowBehavior(GUI::Tiled);
  EXPECT_EQ(GUI::windowBehavior(), GUI::Tiled);
  EXPECT_EQ(GUI::windowBehavior(old), GUI::Tiled);
  EXPECT_EQ(GUI::windowBehavior(), old);
}

TEST(GUI, MeasuresTextWithoutADisplay) {
  // Starting at -1 shows that the zeros are written by measure() and not left over.
  int w = -1, h = -1;
  GUI::measure("", w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  GUI::measure("Save", w1, h1);
  // The width is that of the longest line, "Save as", and the height that of two lines.
  GUI::measure("Save as\nSave", w2, h2);
  EXPECT_GT(w1, 0);
  EXPECT_GT(w2, w1);
  EXPECT_EQ(h2, 2 * h1);
}

TEST_F(OptionsTest, ScaleBelowTheMinimumIsStoredAsGivenAndLaidOutAtTheMinimum) {
  parse({"--scale", "0.2"});
  // Unlike the setter, the option stores 0.2 unclamped. The minimum is applied when the layout is
  // computed, so both calls below give the same sizes.
  EXPECT_DOUBLE_EQ(GUI::scalingFactor(), 0.2);
  GUI::computeLayoutDefaults(GUI::scalingFactor());
  const Layout at02 = layout();
  GUI::computeLayoutDefaults(0.36787944117144233);
  const Layout atMin = layout();
  EXPECT_EQ(at02.frameW, atMin.frameW);
  EXPECT_EQ(at02.space, atMin.space);
  EXPECT_EQ(at02.text, atMin.text);
}

TEST_F(OptionsTest, WindowsOptionSetsTheBehaviour) {
  // The behaviour changes during parsing, without a new init(), and a later parse replaces an
  // earlier one.
  parse({"--windows", "tiled"});
  EXPECT_EQ(GUI::windowBehavior(), GUI::Tiled);
  parse({"--windows", "movable"});
  EXPECT_EQ(GUI::windowBehavior(), GUI::Movable);
  parse({"--windows", "fixed"});
  EXPECT_EQ(GUI::windowBehavior(), GUI::Fixed);
}

TEST_F(OptionsTest, BadValuesAreRejectedByTheParser) {
  // The names are matched with their case: "tiled" is accepted, "Tiled" is not.
  EXPECT_THROW(parse({"--windows", "Tiled"}), CLI::ValidationError);
  EXPECT_THROW(parse({"--scale", "1.5"}), CLI::ValidationError);
  // NaN passes every comparison of a range check; infinities are no scale.
  for (char const* text : {"nan", "NaN", "-nan", "inf", "-inf", "infinity"})
    EXPECT_THROW(parse({"--scale", text}), CLI::ValidationError) << text;
  EXPECT_THROW(parse({"--labels", "0"}), CLI::ValidationError);
  EXPECT_THROW(parse({"--text", "0"}), CLI::ValidationError);
}

TEST_F(OptionsTest, LabelSizeChangesOnlyTheRowDependentValues) {
  const Layout before = layout();
  const unsigned rowBefore = GUI::default_height_one_row;
  parse({"--labels", "14"});
  EXPECT_EQ(GUI::default_labelsize, 14u);
  // The label size is already 14 after parsing, but the row height and what depends on it are
  // computed again here.
  startWithoutDisplay();
  const Layout after = layout();
  EXPECT_GT(GUI::default_height_one_row, rowBefore);
  EXPECT_EQ(after.tabsH, 9 * GUI::default_height_one_row);
  // A panel is one row with a space above and below it, 8 + row at full scale.
  EXPECT_EQ(after.panelH, 2 * after.space + GUI::default_height_one_row);
  EXPECT_EQ(after.frameW, before.frameW);
  EXPECT_EQ(after.frameH, before.frameH);
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.waterX, before.waterX);
  EXPECT_EQ(after.text, before.text);
}

TEST_F(OptionsTest, TextSizeIsScaled) {
  parse({"--text", "20", "--scale", "0.5"});
  startWithoutDisplay();
  // The starting size times the scale: 20 * 0.5 = 10.
  EXPECT_EQ(GUI::default_textsize, 10u);
}

TEST_F(OptionsTest, HelpTextsNameTheDefaults) {
  const std::string help = app.help();
  // The sizes named in the help are the same 11 and 18 that TearDown restores.
  EXPECT_NE(help.find("Use UINT as GUI label size [default: 11]."), std::string::npos);
  EXPECT_NE(help.find("Use UINT as graphics text size [default: 18]."), std::string::npos);
  EXPECT_NE(help.find("Use FLOAT as GUI scaling factor [default: 1.]."), std::string::npos);
}
