/*
 * Builds MinimalModelTransWidgets into the caller's group; the widgets live until the last copy of
 * the returned pointer goes.
 */
#include "gui/ModelTransWidgetsCreator.h"

#include "gui/MinimalModelTransWidgets.h"

ModelTransWidgetsCreator::~ModelTransWidgetsCreator() = default;

std::shared_ptr<void> ModelTransWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<MinimalModelTransWidgets>(group);
}
