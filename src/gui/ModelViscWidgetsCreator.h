#pragma once
// What a model adds to the viscosity settings, after their heading. The
// default builds MinimalModelViscWidgets.
#include "gui/DefaultWidgetsCreator.h"

struct MinimalModelViscWidgets;
extern template class DefaultWidgetsCreator<MinimalModelViscWidgets>;

class ModelViscWidgetsCreator : public DefaultWidgetsCreator<MinimalModelViscWidgets> {};
