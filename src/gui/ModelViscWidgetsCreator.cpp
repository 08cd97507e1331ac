/*
 * Builds MinimalModelViscWidgets into the caller's group; make_shared needs the complete type,
 * hence the widget header here.
 */
#include "gui/ModelViscWidgetsCreator.h"

#include "gui/MinimalModelViscWidgets.h"

ModelViscWidgetsCreator::~ModelViscWidgetsCreator() = default;

std::shared_ptr<void> ModelViscWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<MinimalModelViscWidgets>(group);
}
