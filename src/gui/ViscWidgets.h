#pragma once
// The settings of the viscosity: a heading and the model's own widgets.
#include <memory>
#include <string>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/ModelViscWidgetsCreator.h"

struct ViscWidgets {
  ViscWidgets(plenar::WidgetGroup& group, std::string const& heading, ModelViscWidgetsCreator const& creator);

  plenar::MessageWidget heading;
  std::shared_ptr<void> model;
};
