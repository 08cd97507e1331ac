#pragma once
// The settings of the conservation law: its flux parameters, the command
// that picks them in the parameter space, the model's own widgets and the
// command that fits the speed interval to the domain.
#include <memory>
#include <string>

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/ModelConsLawWidgetsCreator.h"
#include "gui/NotifierWidget.h"

struct ConsLawWidgets {
  // The panels' quiet flag is taken but not used: no button here opens a
  // panel.
  ConsLawWidgets(plenar::WidgetGroup& group, std::string const& heading, Notifier<double>& fluxParams,
                 ModelConsLawWidgetsCreator const& creator, bool const& quiet);

  plenar::MessageWidget heading;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> fluxParams;
  CommandButtonWidget selectFluxParams;
  std::shared_ptr<void> model;
  CommandButtonWidget optimizeSpeedRange;
};
