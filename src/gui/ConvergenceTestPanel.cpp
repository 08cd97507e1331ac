/*
 * Builds the convergence-test window in three rows and then shows it. The six command buttons pass
 * their names to the parser, while the widgets below edit settings through notifiers, so a setting
 * is changed before the command that reads it is pressed. The buttons have help disabled and
 * therefore run even in help mode, and neverQuiet() makes a plain press echo the name.
 */
#include "gui/ConvergenceTestPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// The commands on one row, the settings of the testers on the next, the
// step size on a row of its own.
ConvergenceTestPanel::ConvergenceTestPanel(std::string const& title, Notifier<unsigned int>& derivativeOrderSetting,
                                           Notifier<FieldMode>& fieldModeSetting,
                                           Notifier<MatrixEntry>& matrixEntrySetting,
                                           Notifier<TensorEntry>& tensorEntrySetting, Notifier<double>& stepSizeSetting)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      consLawConvergence(panel(), "ConsLaw Convergence", false, neverQuiet(), true),
      consLawConvergenceOnGrid(panel().no_newline(), "ConsLaw Convergence on Grid", false, neverQuiet(), true),
      consLawErrorFlow(panel().no_newline(), "ConsLaw Error Flow", false, neverQuiet(), true),
      showConsLawError(panel().no_newline(), "Show ConsLaw Error", false, neverQuiet(), true),
      profileODEJetConvergence(panel().no_newline(), "Profile ODE Jet Convergence", false, neverQuiet(), true),
      profileODEJetConvergenceOnGrid(panel().no_newline(), "Profile ODE Jet Convergence on Grid", false, neverQuiet(),
                                     true),
      derivativeOrder(panel().newline(), derivativeOrderSetting), fieldMode(panel().no_newline(), fieldModeSetting),
      matrixEntry(panel().no_newline(), matrixEntrySetting), tensorEntry(panel().no_newline(), tensorEntrySetting),
      stepSizeCaption(panel().newline(), "", "Convergence Test Step Size:"),
      stepSize(panel().no_newline(), stepSizeSetting) {
  // The title is used for the window label alone; no heading inside the panel repeats it.
  display_label(title);
  show();
}
