/*
 * Fills one horizontal tab page: help and the two state buttons first, then the commands and the
 * settings, each group started with newline().
 */
#include "gui/WaveCurvesTab.h"

// The Tab base is complete before the members are built, so they can take *this and call newline()
// on it. The notifiers are passed straight on to the settings widgets in the order their
// constructor expects.
WaveCurvesTab::WaveCurvesTab(plenar::Tabs& tabs, Notifier<Family>& family, Notifier<Sense>& sense,
                             Notifier<Projection>& projection, Notifier<WaveCurveBranchType>& branchType,
                             Notifier<WaveCurveDisplayChoice>& displayChoice,
                             Notifier<bool>& discardInadmissibleComponents,
                             Notifier<AdmissCriteriaEnabled>& admissibilityCriteria,
                             Notifier<unsigned long>& maxWaveCurveSegments, Notifier<ConnCalcMode>& connCalcMode,
                             ModelWaveCurvesWidgetsCreator const& creator)
    : plenar::Tab(tabs, "Wave Curves", plenar::WidgetGroup::Horizontal), help(*this, "10-Wave_Curves_Help"),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline(), creator),
      settings(newline(), family, sense, projection, branchType, displayChoice, discardInadmissibleComponents,
               admissibilityCriteria, maxWaveCurveSegments, connCalcMode) {}
