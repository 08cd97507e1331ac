#pragma once
// What a model adds to the settings of the conservation law, after "Select
// Flux Params". The default builds ModelConsLawWidgets.
#include "gui/DefaultWidgetsCreator.h"

struct ModelConsLawWidgets;
extern template class DefaultWidgetsCreator<ModelConsLawWidgets>;

class ModelConsLawWidgetsCreator : public DefaultWidgetsCreator<ModelConsLawWidgets> {};
