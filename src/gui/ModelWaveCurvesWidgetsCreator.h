#pragma once
// What a model adds to the wave-curve commands, on a new row after their
// buttons. The default builds MinimalModelWaveCurvesWidgets.
#include "gui/DefaultWidgetsCreator.h"

struct MinimalModelWaveCurvesWidgets;
extern template class DefaultWidgetsCreator<MinimalModelWaveCurvesWidgets>;

class ModelWaveCurvesWidgetsCreator : public DefaultWidgetsCreator<MinimalModelWaveCurvesWidgets> {};
