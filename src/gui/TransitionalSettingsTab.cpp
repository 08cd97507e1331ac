/*
 * Shows the settings of TransitionalSettingsPanel as a tab page and adds the model's own widgets
 * below them.
 */
#include "gui/TransitionalSettingsTab.h"

// The rows follow from the newline() calls, made in declaration order: the heading with the
// connection mode, then the three bool toggles, then the correspondence view with the curve
// attributes. A setting inserted between them joins the row open at that point. modelWidgets comes
// last on a fresh row, so whatever the creator adds can't split the settings.
TransitionalSettingsTab::TransitionalSettingsTab(plenar::Tabs& tabs, Notifier<ConnCalcMode>& ssConnCalcModeSetting,
                                                 Notifier<bool>& showSSBisectionStepsSetting,
                                                 Notifier<bool>& showSSNBisectionStepsSetting,
                                                 Notifier<bool>& transitionalGridCalculationSetting,
                                                 Notifier<TransCorrespViewMode>& transCorrespViewModeSetting,
                                                 Notifier<CurveAttributes>& transitionalAttributesSetting,
                                                 ModelTransWidgetsCreator const& creator)
    : plenar::Tab(tabs, "Trans. Settings", plenar::WidgetGroup::Horizontal), head(*this, "06-Transitional_Help"),
      heading(newline(), "", "Transitional Settings:"), ssConnCalcMode(*this, ssConnCalcModeSetting),
      showSSBisectionSteps(newline(), showSSBisectionStepsSetting),
      showSSNBisectionSteps(*this, showSSNBisectionStepsSetting),
      transitionalGridCalculation(*this, transitionalGridCalculationSetting),
      transCorrespViewMode(newline(), transCorrespViewModeSetting),
      transitionalAttributes(*this, transitionalAttributesSetting), modelWidgets(creator.create(newline())) {}
