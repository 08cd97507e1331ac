/*
 * The layout is worked out from the top down: the tab row fixes where the plots begin, the
 * remaining height fixes the small windows, and their width fixes what is left for the two large
 * ones. compute() is pure arithmetic on its arguments and stores the results in static members;
 * init() feeds it the toolkit defaults. The members are zero until one of them has run, so windows
 * must be created afterwards.
 */
#include "plot/GUILayout.h"

#include <algorithm>

#include "kestra/GUI.h"

unsigned GUILayout::x_SplitTabsSettings = 0, GUILayout::y_SplitTabsSettings = 0, GUILayout::w_SplitTabsSettings = 0,
         GUILayout::h_SplitTabsSettings = 0;
unsigned GUILayout::x_SplitTabsCommands = 0, GUILayout::y_SplitTabsCommands = 0, GUILayout::w_SplitTabsCommands = 0,
         GUILayout::h_SplitTabsCommands = 0;
unsigned GUILayout::x_State0VsSpeed = 0, GUILayout::y_State0VsSpeed = 0, GUILayout::w_State0VsSpeed = 0;
unsigned GUILayout::x_State1VsSpeed = 0, GUILayout::y_State1VsSpeed = 0, GUILayout::w_State1VsSpeed = 0;
unsigned GUILayout::x_CharPath1 = 0, GUILayout::y_CharPath1 = 0, GUILayout::w_CharPath1 = 0;
unsigned GUILayout::x_CharPath2 = 0, GUILayout::y_CharPath2 = 0, GUILayout::w_CharPath2 = 0;
unsigned GUILayout::x_ParamSpace = 0, GUILayout::y_ParamSpace = 0, GUILayout::w_ParamSpace = 0,
         GUILayout::h_ParamSpace = 0;
unsigned GUILayout::x_StateSpace = 0, GUILayout::y_StateSpace = 0, GUILayout::w_StateSpace = 0,
         GUILayout::h_StateSpace = 0;
unsigned GUILayout::x_WaveManifold = 0, GUILayout::y_WaveManifold = 0, GUILayout::w_WaveManifold = 0;
unsigned GUILayout::w_SmallWindows = 0, GUILayout::h_SmallWindows = 0;
unsigned GUILayout::y_TabsBottom = 0;

void GUILayout::compute(unsigned W, unsigned H, unsigned B, unsigned R, unsigned P) {
  unsigned const T = (W - 2 * B) / 2;
  x_SplitTabsSettings = B, y_SplitTabsSettings = B, w_SplitTabsSettings = T, h_SplitTabsSettings = 16 * R;
  x_SplitTabsCommands = B + T, y_SplitTabsCommands = B, w_SplitTabsCommands = T, h_SplitTabsCommands = 16 * R;

  unsigned const Y = 16 * R + B;
  y_TabsBottom = Y;
  // With W=1920, H=1080, B=10, R=20, P=30: Y is 330, S is 720, each small window is 180 high and
  // 242 wide. The differences are unsigned, so the frame must be high enough for S, and hs must be
  // at least P.
  unsigned const S = H - 2 * B - Y - B;
  unsigned const hs = S / 4;
  h_SmallWindows = hs;
  // The golden ratio of the panel-free height.
  unsigned const ws = static_cast<unsigned>(static_cast<double>(hs - P) * 1.6180339887);
  w_SmallWindows = ws;

  x_State0VsSpeed = B, y_State0VsSpeed = Y, w_State0VsSpeed = ws;
  x_State1VsSpeed = B, y_State1VsSpeed = Y + hs, w_State1VsSpeed = ws;
  x_CharPath1 = B, y_CharPath1 = Y + 2 * hs, w_CharPath1 = ws;
  x_CharPath2 = B, y_CharPath2 = Y + 3 * hs, w_CharPath2 = ws;
  // Same origin as the second characteristic-path window, whose cell it shares.
  x_ParamSpace = B, y_ParamSpace = Y + 3 * hs, w_ParamSpace = ws, h_ParamSpace = hs;

  unsigned const evenWidth = (W - 2 * B) & ~1u;
  // The side is limited by the free height or by half the width left beside the small column,
  // whichever is smaller. In the example it is min(720, 829) = 720, so e is 690, the state space
  // starts at x = 252 and the wave manifold at 942.
  unsigned const s = std::min(S, (evenWidth - ws) / 2);
  unsigned const e = s - P;
  x_StateSpace = B + ws, y_StateSpace = Y, w_StateSpace = e, h_StateSpace = e;
  x_WaveManifold = B + ws + e, y_WaveManifold = Y, w_WaveManifold = e;
}

bool GUILayout::init() {
  using plenar::GUI;
  compute(GUI::default_frame_width, GUI::default_frame_height, GUI::default_border_thickness,
          GUI::default_height_one_row, GUI::default_panel_height);
  // These defaults come from the members, so they can be set only after compute().
  GUI::default_tabswin_width = w_SplitTabsSettings;
  GUI::default_tabswin_height = h_SplitTabsSettings;
  return true;
}

ParamWindowSize paramWindowSize(unsigned cellWidth, unsigned cellHeight, double aspect) {
  ParamWindowSize size{cellWidth, cellHeight, 0};
  // A cell relatively taller than the domain keeps its full width and loses height; otherwise the
  // width shrinks and half the spare becomes the indent. With aspect 1, a 100 x 200 cell gives 100
  // x 100 with indent 0, and a 200 x 100 cell gives 100 x 100 with indent 50. The cell width and
  // the aspect must be positive.
  if (static_cast<double>(cellHeight) / static_cast<double>(cellWidth) >= aspect) {
    size.height = static_cast<unsigned>(static_cast<double>(cellWidth) * aspect);
  } else {
    size.width = static_cast<unsigned>(static_cast<double>(cellHeight) / aspect);
    size.indent = static_cast<int>(static_cast<double>(cellWidth - size.width) * 0.5);
  }
  return size;
}
