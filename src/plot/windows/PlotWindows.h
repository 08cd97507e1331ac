#pragma once
// The eight plot windows of a run, built once by the application object as
// one of its last members and kept for the whole run: the state-space
// window, the left and right wave-manifold windows (at one place), the two
// state-versus-speed windows, the two characteristic-path windows and the
// parameter-plane window (in the cell of the second characteristic-path
// window). Each is a child of the toolkit's root frame at the place that
// GUILayout computed; which of them are shown is decided by
// ControlPlotWindows.
//
// The members are built in declaration order, and a few plain values among
// them sequence the construction: the small windows of the left column are
// built at half the toolkit's scaling factor (smaller text and panels), and
// the parameter window's size is known before that window is built.
#include <string>
#include <vector>

#include "plot/windows/CharPathPlotWindow.h"
#include "plot/windows/ParamSpacePlotWindow.h"
#include "plot/windows/StateSpacePlotWindow.h"
#include "plot/windows/StateVsSpeedPlotWindow.h"
#include "plot/windows/WaveManifoldPlotWindow.h"

class ZUL;

class PlotWindows {
public:
  explicit PlotWindows(ZUL& app);
  PlotWindows(PlotWindows const&) = delete;
  PlotWindows& operator=(PlotWindows const&) = delete;

  // The parameter window's size in its cell: the aspect ratio of the model's
  // parameter domain, top-aligned and centred horizontally. Returns true.
  bool calculateParamSpaceSizes();
  // Each variable name of the law followed by the suffix, then the law's
  // speed name without it: the axis names of a wave-manifold window.
  std::vector<std::string> stateSpeedVarNames(std::string const& suffix) const;
  // A small window is as wide as its settings panel when that is wider than
  // the layout's column (on screens narrower than about 1700 pixels): the
  // state-space and wave-manifold windows then move right of the widest, and
  // the layout's positions follow, so that no window covers another.
  void placeBesideTheSmallWindows();

  ZUL& app_;
  unsigned paramSpaceWidth_;
  unsigned paramSpaceHeight_;
  int paramSpaceIndent_;
  StateSpacePlotWindow stateSpaceWindow_;
  WaveManifoldPlotWindow leftWaveManifoldWindow_;
  WaveManifoldPlotWindow rightWaveManifoldWindow_;
  // The toolkit's scaling factor before it was halved for the small windows.
  double savedScalingFactor_;
  StateVsSpeedPlotWindow state0VsSpeedWindow_;
  StateVsSpeedPlotWindow state1VsSpeedWindow_;
  CharPathPlotWindow charPath1Window_;
  CharPathPlotWindow charPath2Window_;
  bool paramSpaceSizesCalculated_;
  ParamSpacePlotWindow paramSpaceWindow_;
  // What the toolkit returns when the saved factor is put back (the halved
  // one); nothing reads it.
  double restoredScalingFactor_;
};
