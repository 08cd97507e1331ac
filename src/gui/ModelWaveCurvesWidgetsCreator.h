#pragma once
// What a model adds to the wave-curve commands: its own widgets, built on a
// new row after the wave-curve command buttons. A window keeps what the
// creator built for its own lifetime. The default builds
// MinimalModelWaveCurvesWidgets.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelWaveCurvesWidgetsCreator {
public:
  ModelWaveCurvesWidgetsCreator() = default;
  ModelWaveCurvesWidgetsCreator(ModelWaveCurvesWidgetsCreator const&) = delete;
  ModelWaveCurvesWidgetsCreator& operator=(ModelWaveCurvesWidgetsCreator const&) = delete;
  virtual ~ModelWaveCurvesWidgetsCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
