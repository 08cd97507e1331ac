#pragma once
// A transitional panel of the model's own, which the application itself never
// asks for. The default builds MinimalModelTransitionalPanel.
#include "gui/DefaultWidgetsCreator.h"

struct MinimalModelTransitionalPanel;
extern template class DefaultWidgetsCreator<MinimalModelTransitionalPanel>;

class ModelTransitionalPanelCreator : public DefaultWidgetsCreator<MinimalModelTransitionalPanel> {};
