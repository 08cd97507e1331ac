#pragma once
// What a model adds to the transitional panels and tabs: its own widgets,
// built in their groups after the transitional commands or settings. A window
// keeps what the creator built for its own lifetime. The default builds
// MinimalModelTransWidgets.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelTransWidgetsCreator {
public:
  ModelTransWidgetsCreator() = default;
  ModelTransWidgetsCreator(ModelTransWidgetsCreator const&) = delete;
  ModelTransWidgetsCreator& operator=(ModelTransWidgetsCreator const&) = delete;
  virtual ~ModelTransWidgetsCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
