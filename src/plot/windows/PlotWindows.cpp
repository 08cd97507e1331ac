/*
 * Builds the plot windows from the application's scenes, maps and settings, then moves the large
 * ones right if the small column turns out too wide for the layout. Much of the work happens in
 * the constructor's initializer list, where helper calls placed between the windows change toolkit
 * state or fill in sizes that later initializers read. The scaling factor and the GUILayout
 * positions are shared state outside the object: the factor is put back before the constructor
 * body runs, while shifted positions stay shifted.
 */
#include "plot/windows/PlotWindows.h"

#include <algorithm>
#include <initializer_list>

#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "app/ZUL.h"
#include "plot/GUILayout.h"

namespace {
// Halves the toolkit's scaling factor (which recomputes its default sizes)
// and returns the factor it had.
double halveScalingFactor() { return plenar::GUI::scalingFactor(plenar::GUI::scalingFactor() / 2); }
}  // namespace

// The three large windows come before the halving and so are built at the full factor; the
// parameter window, like the four small plots, is built before the factor is restored. With a
// factor of 1.0, the small windows see 0.5 and the last initializer sets 1.0 again. Moving a
// window member across either of these two steps changes the scale it is built at.
PlotWindows::PlotWindows(ZUL& app)
    : app_(app), paramSpaceWidth_(0), paramSpaceHeight_(0), paramSpaceIndent_(0),
      stateSpaceWindow_(app.stateScene, app.stateSpaceMap, app.consLaw.varNames(), app.viewSetting,
                        app.rightWaveManifoldWorkAreaSetting, app.axesLabelsToggleGroup, plenar::Frame::root(),
                        GUILayout::x_StateSpace, GUILayout::y_StateSpace, GUILayout::w_StateSpace,
                        GUILayout::h_StateSpace),
      leftWaveManifoldWindow_(app.leftWaveManifoldScene, app.leftWaveManifoldProjection, app.leftWaveManifoldMap,
                              stateSpeedVarNames("_-"), app.leftWaveManifoldWorkAreaSetting,
                              app.axesLabelsToggleGroup, app.rightAreaPlot, plenar::Frame::root(),
                              GUILayout::x_WaveManifold, GUILayout::y_WaveManifold, GUILayout::w_WaveManifold),
      rightWaveManifoldWindow_(app.rightWaveManifoldScene, app.rightWaveManifoldProjection,
                               app.rightWaveManifoldMap, stateSpeedVarNames("_+"),
                               app.rightWaveManifoldWorkAreaSetting, app.axesLabelsToggleGroup, app.rightAreaPlot,
                               plenar::Frame::root(), GUILayout::x_WaveManifold, GUILayout::y_WaveManifold,
                               GUILayout::w_WaveManifold),
      savedScalingFactor_(halveScalingFactor()),
      state0VsSpeedWindow_(app.stateVsSpeedScene, app.stateVsSpeedSpace, app.state0VsSpeedSpace,
                           app.consLaw.speedName(), app.consLaw.varNames(), 0, app.stateSpeedWorkAreaSetting,
                           app.axesLabelsToggleGroup, plenar::Frame::root(), GUILayout::x_State0VsSpeed,
                           GUILayout::y_State0VsSpeed, GUILayout::w_State0VsSpeed),
      state1VsSpeedWindow_(app.stateVsSpeedScene, app.stateVsSpeedSpace, app.state1VsSpeedSpace,
                           app.consLaw.speedName(), app.consLaw.varNames(), 1, app.stateSpeedWorkAreaSetting,
                           app.axesLabelsToggleGroup, plenar::Frame::root(), GUILayout::x_State1VsSpeed,
                           GUILayout::y_State1VsSpeed, GUILayout::w_State1VsSpeed),
      charPath1Window_(app.charPath1Scene, app.consLaw.speedName(), app.consLaw.timeName(),
                       app.speedIntervalSetting, app.timeIntervalSetting, app.axesLabelsToggleGroup,
                       plenar::Frame::root(), GUILayout::x_CharPath1, GUILayout::y_CharPath1, GUILayout::w_CharPath1),
      charPath2Window_(app.charPath2Scene, app.consLaw.speedName(), app.consLaw.timeName(),
                       app.speedIntervalSetting, app.timeIntervalSetting, app.axesLabelsToggleGroup,
                       plenar::Frame::root(), GUILayout::x_CharPath2, GUILayout::y_CharPath2, GUILayout::w_CharPath2),
      paramSpaceSizesCalculated_(calculateParamSpaceSizes()),
      // Top-aligned in its cell, centred horizontally.
      paramSpaceWindow_(app.paramScene, app.paramSpaceMap, app.consLaw.paramSpaceVarNames(), app.paramWorkAreaSetting,
                        app.axesLabelsToggleGroup, plenar::Frame::root(),
                        static_cast<unsigned>(static_cast<int>(GUILayout::x_ParamSpace) + paramSpaceIndent_),
                        GUILayout::y_ParamSpace, paramSpaceWidth_, paramSpaceHeight_),
      restoredScalingFactor_(plenar::GUI::scalingFactor(savedScalingFactor_)) {
  // Runs last because it reads the final widths of the small windows and moves windows that must
  // already exist.
  placeBesideTheSmallWindows();
}

void PlotWindows::placeBesideTheSmallWindows() {
  // The parameter window counts with its plain width, the other four with their fitted width; the
  // largest right edge wins.
  unsigned right = paramSpaceWindow_.x() + paramSpaceWindow_.width();
  for (plenar::CanvasWin* window :
       std::initializer_list<plenar::CanvasWin*>{&state0VsSpeedWindow_, &state1VsSpeedWindow_, &charPath1Window_,
                                                  &charPath2Window_})
    right = std::max(right, window->x() + window->fittedWidth());
  // This return also keeps the unsigned subtraction below from wrapping. Once a shift is done,
  // x_StateSpace equals the right edge, so a second call with unchanged small windows moves
  // nothing.
  if (right <= GUILayout::x_StateSpace) return;
  // With a right edge of 640 and x_StateSpace at 600 the shift is 40. Both columns move by the
  // same amount, which keeps the distance between them.
  unsigned const shift = right - GUILayout::x_StateSpace;
  GUILayout::x_StateSpace += shift;
  GUILayout::x_WaveManifold += shift;
  stateSpaceWindow_.position(GUILayout::x_StateSpace, GUILayout::y_StateSpace);
  leftWaveManifoldWindow_.position(GUILayout::x_WaveManifold, GUILayout::y_WaveManifold);
  rightWaveManifoldWindow_.position(GUILayout::x_WaveManifold, GUILayout::y_WaveManifold);
}

// Called from the initializer list, so it may use only members declared before
// paramSpaceSizesCalculated_. The three values it sets are declared earlier and already zeroed;
// declared later, their own initializers would overwrite the results.
bool PlotWindows::calculateParamSpaceSizes() {
  Domain<2> const& domain = app_.paramDomain;
  // Height per unit of width: a domain from (0, 0) to (4, 2) gives 2 / 4 = 0.5. The extent on the
  // first axis is the divisor and must not be zero.
  double const aspect = (domain.upper_[1] - domain.lower_[1]) / (domain.upper_[0] - domain.lower_[0]);
  ParamWindowSize const size = paramWindowSize(GUILayout::w_ParamSpace, GUILayout::h_ParamSpace, aspect);
  paramSpaceWidth_ = size.width;
  paramSpaceHeight_ = size.height;
  paramSpaceIndent_ = size.indent;
  return true;
}

// Needs only app_, the first member, so the window initializers can call it. Names "u" and "v"
// with suffix "_-" give "u_-", "v_-" and the speed name. The wave-manifold window labels its axes
// with the first three entries, so the speed lands on the third axis only for a law of two
// variables.
std::vector<std::string> PlotWindows::stateSpeedVarNames(std::string const& suffix) const {
  std::vector<std::string> names;
  for (std::string const& name : app_.consLaw.varNames()) names.push_back(name + suffix);
  names.push_back(app_.consLaw.speedName());
  return names;
}
