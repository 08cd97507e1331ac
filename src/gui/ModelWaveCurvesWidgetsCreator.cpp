/*
 * Builds MinimalModelWaveCurvesWidgets into the caller's group; the returned pointer owns all its
 * buttons, so dropping it removes them together.
 */
#include "gui/ModelWaveCurvesWidgetsCreator.h"

#include "gui/MinimalModelWaveCurvesWidgets.h"

ModelWaveCurvesWidgetsCreator::~ModelWaveCurvesWidgetsCreator() = default;

std::shared_ptr<void> ModelWaveCurvesWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<MinimalModelWaveCurvesWidgets>(group);
}
