/*
 * Ties six widgets to the caller's notifiers, two choices and four toggles, in a window that opens
 * on construction.
 */
#include "gui/TransitionalSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// The three bool notifiers stand side by side with one type, so the compiler won't catch a swap:
// showing the SS steps, showing the SSN steps, then the grid calculation. Each widget gets panel()
// without a newline() call, which leaves the placing to the waterfall panel.
TransitionalSettingsPanel::TransitionalSettingsPanel(std::string const& title,
                                                     Notifier<ConnCalcMode>& ssConnCalcModeSetting,
                                                     Notifier<bool>& showSSBisectionStepsSetting,
                                                     Notifier<bool>& showSSNBisectionStepsSetting,
                                                     Notifier<bool>& transitionalGridCalculationSetting,
                                                     Notifier<TransCorrespViewMode>& transCorrespViewModeSetting,
                                                     Notifier<CurveAttributes>& transitionalAttributesSetting)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      ssConnCalcMode(panel(), ssConnCalcModeSetting), showSSBisectionSteps(panel(), showSSBisectionStepsSetting),
      showSSNBisectionSteps(panel(), showSSNBisectionStepsSetting),
      transitionalGridCalculation(panel(), transitionalGridCalculationSetting),
      transCorrespViewMode(panel(), transCorrespViewModeSetting),
      transitionalAttributes(panel(), transitionalAttributesSetting) {
  // The title serves only as the window's label here, as no heading widget repeats it.
  display_label(title);
  show();
}
