#pragma once
// The settings the wave curves read: family, sense, projection and branch
// type beside the heading; display choice, the two admissibility switches,
// the segment limit and the connections' calculation mode on the next row.
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct WaveCurvesSettingsWidgets {
  WaveCurvesSettingsWidgets(plenar::WidgetGroup& group, Notifier<Family>& family, Notifier<Sense>& sense,
                            Notifier<Projection>& projection, Notifier<WaveCurveBranchType>& branchType,
                            Notifier<WaveCurveDisplayChoice>& displayChoice,
                            Notifier<bool>& discardInadmissibleComponents,
                            Notifier<AdmissCriteriaEnabled>& admissibilityCriteria,
                            Notifier<unsigned long>& maxWaveCurveSegments, Notifier<ConnCalcMode>& connCalcMode);

  plenar::MessageWidget heading;
  plenar::NotifierChoice<Family, 0> family;
  plenar::NotifierChoice<Sense, 0> sense;
  plenar::NotifierChoice<Projection, 0> projection;
  plenar::NotifierChoice<WaveCurveBranchType, 0> branchType;
  plenar::NotifierChoice<WaveCurveDisplayChoice, 0> displayChoice;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> discardInadmissibleComponents;
  plenar::NotifierToggleGeneral<AdmissCriteriaEnabled, BitsetConverter<AdmissCriteriaEnabled>> admissibilityCriteria;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> maxWaveCurveSegments;
  plenar::NotifierChoice<ConnCalcMode, 0> connCalcMode;
};
