/*
 * Builds one page of a tab window in the constructor's initializer list alone. Help and the three
 * modifier buttons are placed in the tab itself, while the commands and the settings each go into
 * what newline() returns. The notifiers are only handed on to the settings widgets.
 */
#include "gui/FundamentalCurvesTab.h"

// Members are initialized in the header's declaration order, whatever the order written here, so
// moving a field there would also move its newline() call and change the rows.
FundamentalCurvesTab::FundamentalCurvesTab(plenar::Tabs& tabs, Notifier<Family>& family, Notifier<Sense>& sense,
                                           Notifier<SignsChoice>& signsChoice,
                                           Notifier<bool>& stepwiseVerifyConnection,
                                           Notifier<unsigned long>& rarefactionFlowResolution,
                                           Notifier<CurveAttributes>& rarefactionAttributes,
                                           Notifier<CurveAttributes>& shockAttributes,
                                           Notifier<CurveAttributes>& compositeAttributes)
    : plenar::Tab(tabs, "Fund. Curves", plenar::WidgetGroup::Horizontal), help(*this, "03-Fundamental_Curves_Help"),
      unclassified(*this, "Unclassified ->", CommandState::Unclassified, true),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline()),
      settings(newline(), family, sense, signsChoice, stepwiseVerifyConnection, rarefactionFlowResolution,
               rarefactionAttributes, shockAttributes, compositeAttributes) {}
