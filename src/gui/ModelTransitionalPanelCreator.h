#pragma once
// What a model adds as a transitional panel of its own: widgets that the
// application itself never asks for. A window keeps what the creator built for
// its own lifetime. The default builds MinimalModelTransitionalPanel.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelTransitionalPanelCreator {
public:
  ModelTransitionalPanelCreator() = default;
  ModelTransitionalPanelCreator(ModelTransitionalPanelCreator const&) = delete;
  ModelTransitionalPanelCreator& operator=(ModelTransitionalPanelCreator const&) = delete;
  virtual ~ModelTransitionalPanelCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
