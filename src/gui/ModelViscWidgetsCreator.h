#pragma once
// What a model adds to the viscosity settings: its own widgets, built after
// the heading. A window keeps what the creator built for its own lifetime. The
// default builds MinimalModelViscWidgets.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelViscWidgetsCreator {
public:
  ModelViscWidgetsCreator() = default;
  ModelViscWidgetsCreator(ModelViscWidgetsCreator const&) = delete;
  ModelViscWidgetsCreator& operator=(ModelViscWidgetsCreator const&) = delete;
  virtual ~ModelViscWidgetsCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
