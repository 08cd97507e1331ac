/*
 * Builds a model's default widgets into a group and returns them as a type-erased owner.
 */
#include "gui/DefaultWidgetsCreator.h"

#include "gui/MinimalModelTransWidgets.h"
#include "gui/MinimalModelTransitionalPanel.h"
#include "gui/MinimalModelViscWidgets.h"
#include "gui/MinimalModelWaveCurvesWidgets.h"
#include "gui/ModelConsLawWidgets.h"

template <class Widgets>
DefaultWidgetsCreator<Widgets>::~DefaultWidgetsCreator() = default;

template <class Widgets>
std::shared_ptr<void> DefaultWidgetsCreator<Widgets>::create(plenar::WidgetGroup& group) const {
  // The shared_ptr<void> keeps the deleter of Widgets, so the last owner to let go still destroys
  // the real type.
  return std::make_shared<Widgets>(group);
}

// The member bodies live in this source, so a further default kind needs its own line here or its
// users fail to link.
template class DefaultWidgetsCreator<ModelConsLawWidgets>;
template class DefaultWidgetsCreator<MinimalModelTransWidgets>;
template class DefaultWidgetsCreator<MinimalModelTransitionalPanel>;
template class DefaultWidgetsCreator<MinimalModelViscWidgets>;
template class DefaultWidgetsCreator<MinimalModelWaveCurvesWidgets>;
