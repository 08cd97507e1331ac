/*
 * Builds ModelConsLawWidgets into the caller's group; the returned shared_ptr<void> still destroys
 * it as its real type.
 */
#include "gui/ModelConsLawWidgetsCreator.h"

#include "gui/ModelConsLawWidgets.h"

ModelConsLawWidgetsCreator::~ModelConsLawWidgetsCreator() = default;

std::shared_ptr<void> ModelConsLawWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<ModelConsLawWidgets>(group);
}
