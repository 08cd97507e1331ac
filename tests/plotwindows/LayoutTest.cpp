// The layout of the plot windows from the toolkit's default sizes.
#include <gtest/gtest.h>

#include "plot/GUILayout.h"

namespace {

// The expected numbers hang together. Two margins of 3 leave 1494 of the 1500 pixels, so each
// upper half is 747 wide and the second starts at 750. Below 323 the small windows are stacked in
// steps of their height 167: 323, 490, 657, 824. The large windows follow on the right, at 3 + 195
// = 198 and 198 + 603 = 801.
TEST(GUILayout, ComputedFromTheToolkitSizes) {
  GUILayout::compute(1500, 1000, 3, 20, 46);
  EXPECT_EQ(GUILayout::w_SplitTabsSettings, 747u);
  EXPECT_EQ(GUILayout::h_SplitTabsSettings, 320u);
  EXPECT_EQ(GUILayout::x_SplitTabsSettings, 3u);
  EXPECT_EQ(GUILayout::x_SplitTabsCommands, 750u);
  EXPECT_EQ(GUILayout::y_TabsBottom, 323u);
  EXPECT_EQ(GUILayout::h_SmallWindows, 167u);
  EXPECT_EQ(GUILayout::w_SmallWindows, 195u);
  EXPECT_EQ(GUILayout::x_State0VsSpeed, 3u);
  EXPECT_EQ(GUILayout::y_State0VsSpeed, 323u);
  EXPECT_EQ(GUILayout::y_State1VsSpeed, 490u);
  EXPECT_EQ(GUILayout::y_CharPath1, 657u);
  EXPECT_EQ(GUILayout::y_CharPath2, 824u);
  EXPECT_EQ(GUILayout::y_ParamSpace, 824u);
  EXPECT_EQ(GUILayout::h_ParamSpace, 167u);
  EXPECT_EQ(GUILayout::w_StateSpace, 603u);
  EXPECT_EQ(GUILayout::h_StateSpace, 603u);
  EXPECT_EQ(GUILayout::x_StateSpace, 198u);
  EXPECT_EQ(GUILayout::y_StateSpace, 323u);
  EXPECT_EQ(GUILayout::x_WaveManifold, 801u);
  EXPECT_EQ(GUILayout::w_WaveManifold, 603u);
}

// The last argument is height over width. At 0.5 the full width 195 fits and the height 97.5 is
// cut to 97. At 2.0 the height 167 is the limit, the width 83.5 is cut to 83, and the indent (195
// - 83) / 2 = 56 centres the window.
TEST(GUILayout, ParameterWindowKeepsTheDomainsAspect) {
  auto const wide = paramWindowSize(195, 167, 0.5);  // (0, 0)-(2, 1)
  EXPECT_EQ(wide.width, 195u);
  EXPECT_EQ(wide.height, 97u);
  EXPECT_EQ(wide.indent, 0);
  auto const tall = paramWindowSize(195, 167, 2.0);  // (0, 0)-(1, 2)
  EXPECT_EQ(tall.width, 83u);
  EXPECT_EQ(tall.height, 167u);
  EXPECT_EQ(tall.indent, 56);
}

}  // namespace
