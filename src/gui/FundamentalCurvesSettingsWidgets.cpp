/*
 * Ties each setting of the fundamental curves to one widget and groups them in rows by kind of
 * curve. Each row opens with a caption that calls newline(), and the widgets after it stay on that
 * row.
 */
#include "gui/FundamentalCurvesSettingsWidgets.h"

// Initialisation follows the fields, not the parameters: the flow resolution is the fifth setting
// passed but the first widget after the heading. Moving a caption's field would therefore break
// the rows, whatever the order here.
FundamentalCurvesSettingsWidgets::FundamentalCurvesSettingsWidgets(
    plenar::WidgetGroup& group, Notifier<Family>& familySetting, Notifier<Sense>& senseSetting,
    Notifier<SignsChoice>& signsChoiceSetting, Notifier<bool>& stepwiseVerifyConnectionSetting,
    Notifier<unsigned long>& rarefactionFlowResolutionSetting, Notifier<CurveAttributes>& rarefactionAttributesSetting,
    Notifier<CurveAttributes>& shockAttributesSetting, Notifier<CurveAttributes>& compositeAttributesSetting)
    : heading(group, "", "Fundamental Curve Settings:"),
      flowResolutionHeading(group.no_newline(), "", "Rarefaction Flow Resolution:"),
      rarefactionFlowResolution(group.no_newline(), rarefactionFlowResolutionSetting),
      rarefactionHeading(group.newline(), "", "Raref. Settings:"), family(group.no_newline(), familySetting),
      sense(group.no_newline(), senseSetting), rarefactionAttributes(group.no_newline(), rarefactionAttributesSetting),
      shockHeading(group.newline(), "", "Shock Settings:"), signsChoice(group.no_newline(), signsChoiceSetting),
      stepwiseVerifyConnection(group.no_newline(), stepwiseVerifyConnectionSetting),
      shockAttributes(group.no_newline(), shockAttributesSetting),
      compositeHeading(group.newline(), "", "Composite Settings:"),
      compositeAttributes(group.no_newline(), compositeAttributesSetting) {}
