#pragma once
// The places of the plot windows and the two tab windows, computed once at
// start-up from the toolkit's default sizes, before any window exists.
//
// The screen holds a row of two tab windows at the top; below it the left
// column of four small windows (the two state-versus-speed windows and the
// two characteristic-path windows, the parameter window sharing the cell of
// the second), the state-space window and, to its right, the wave-manifold
// windows. Windows without an h_ member take their height from their width.
// The arithmetic is that of unsigned 32-bit integers.

struct GUILayout {
  // Computes every member from the toolkit defaults and writes the toolkit's
  // tab-window defaults; returns true.
  static bool init();
  // The same from given toolkit values (frame width and height, border,
  // height of one row, panel height); writes no toolkit default.
  static void compute(unsigned W, unsigned H, unsigned B, unsigned R, unsigned P);

  static unsigned x_SplitTabsSettings, y_SplitTabsSettings, w_SplitTabsSettings, h_SplitTabsSettings;
  static unsigned x_SplitTabsCommands, y_SplitTabsCommands, w_SplitTabsCommands, h_SplitTabsCommands;
  static unsigned x_State0VsSpeed, y_State0VsSpeed, w_State0VsSpeed;
  static unsigned x_State1VsSpeed, y_State1VsSpeed, w_State1VsSpeed;
  static unsigned x_CharPath1, y_CharPath1, w_CharPath1;
  static unsigned x_CharPath2, y_CharPath2, w_CharPath2;
  static unsigned x_ParamSpace, y_ParamSpace, w_ParamSpace, h_ParamSpace;
  static unsigned x_StateSpace, y_StateSpace, w_StateSpace, h_StateSpace;
  static unsigned x_WaveManifold, y_WaveManifold, w_WaveManifold;
  static unsigned w_SmallWindows, h_SmallWindows;
  static unsigned y_TabsBottom;
};

// The size of the parameter window in its cell of w x h: the aspect ratio
// (height over width) of the parameter domain, top-aligned and centred.
struct ParamWindowSize {
  unsigned width;
  unsigned height;
  int indent;
};
ParamWindowSize paramWindowSize(unsigned cellWidth, unsigned cellHeight, double aspect);
