#pragma once
// What a model adds to the transitional panels and tabs, after the
// transitional commands or settings. The default builds
// MinimalModelTransWidgets.
#include "gui/DefaultWidgetsCreator.h"

struct MinimalModelTransWidgets;
extern template class DefaultWidgetsCreator<MinimalModelTransWidgets>;

class ModelTransWidgetsCreator : public DefaultWidgetsCreator<MinimalModelTransWidgets> {};
