/*
 * Builds the plot windows from the application's scenes, spaces and settings, and fits the
 * parameter window to the shape of its domain. The constructor does this within its initialiser
 * list, where two initialisers also change the toolkit's global scaling factor between windows.
 */
#include "plot/PlotWindows.h"

#include "Frame.h"
#include "GUI.h"
#include "app/ZUL.h"
#include "plot/GUILayout.h"

namespace {
// Halves the toolkit's scaling factor (which recomputes its default sizes)
// and returns the factor it had.
double halveScalingFactor() { return plenar::GUI::scalingFactor(plenar::GUI::scalingFactor() / 2); }
}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so that
// declaration order must keep the sequence: state-space window at the full factor, halving, the
// two speed windows, restoring. A factor of 2 thus goes to 1 for the speed windows and back to 2.
PlotWindows::PlotWindows(ZUL& app)
    : app_(app), paramSpaceWidth_(0), paramSpaceHeight_(0), paramSpaceIndent_(0),
      stateSpaceWindow_(app.stateScene, app.stateSpaceMap, app.consLaw.varNames(), app.viewSetting,
                        app.rightWaveManifoldWorkAreaSetting, app.axesLabelsToggleGroup, plenar::Frame::root(),
                        GUILayout::x_StateSpace, GUILayout::y_StateSpace, GUILayout::w_StateSpace,
                        GUILayout::h_StateSpace),
      savedScalingFactor_(halveScalingFactor()),
      state0VsSpeedWindow_(app.stateVsSpeedScene, app.stateVsSpeedSpace, app.state0VsSpeedSpace,
                           app.consLaw.speedName(), app.consLaw.varNames(), 0, app.stateSpeedWorkAreaSetting,
                           app.axesLabelsToggleGroup, plenar::Frame::root(), GUILayout::x_State0VsSpeed,
                           GUILayout::y_State0VsSpeed, GUILayout::w_State0VsSpeed),
      state1VsSpeedWindow_(app.stateVsSpeedScene, app.stateVsSpeedSpace, app.state1VsSpeedSpace,
                           app.consLaw.speedName(), app.consLaw.varNames(), 1, app.stateSpeedWorkAreaSetting,
                           app.axesLabelsToggleGroup, plenar::Frame::root(), GUILayout::x_State1VsSpeed,
                           GUILayout::y_State1VsSpeed, GUILayout::w_State1VsSpeed),
      paramSpaceSizesCalculated_(calculateParamSpaceSizes()),
      restoredScalingFactor_(plenar::GUI::scalingFactor(savedScalingFactor_)) {}

// The result is a dummy that lets the call initialise a member. The width, height and indent must
// be initialised before it, or their zeros would overwrite the sizes.
bool PlotWindows::calculateParamSpaceSizes() {
  Domain<2> const& domain = app_.paramDomain;
  // Height over width: a domain 4 wide and 2 high gives 0.5. The first parameter's range must not
  // be empty.
  double const aspect = (domain.upper_[1] - domain.lower_[1]) / (domain.upper_[0] - domain.lower_[0]);
  ParamWindowSize const size = paramWindowSize(GUILayout::w_ParamSpace, GUILayout::h_ParamSpace, aspect);
  paramSpaceWidth_ = size.width;
  paramSpaceHeight_ = size.height;
  paramSpaceIndent_ = size.indent;
  return true;
}

// The speed name comes last and without the suffix: u and v with "L" give uL, vL, speed name.
std::vector<std::string> PlotWindows::stateSpeedVarNames(std::string const& suffix) const {
  std::vector<std::string> names;
  for (std::string const& name : app_.consLaw.varNames()) names.push_back(name + suffix);
  names.push_back(app_.consLaw.speedName());
  return names;
}
