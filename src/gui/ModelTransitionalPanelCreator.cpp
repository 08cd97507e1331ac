/*
 * Builds MinimalModelTransitionalPanel from the caller's group and returns it type-erased, so
 * callers need not know its class.
 */
#include "gui/ModelTransitionalPanelCreator.h"

#include "gui/MinimalModelTransitionalPanel.h"

ModelTransitionalPanelCreator::~ModelTransitionalPanelCreator() = default;

std::shared_ptr<void> ModelTransitionalPanelCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<MinimalModelTransitionalPanel>(group);
}
