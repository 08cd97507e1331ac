#pragma once
// What a model adds to the settings of the conservation law: its own widgets,
// built after "Select Flux Params". A window keeps what the creator built for
// its own lifetime. The default builds ModelConsLawWidgets.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelConsLawWidgetsCreator {
public:
  ModelConsLawWidgetsCreator() = default;
  ModelConsLawWidgetsCreator(ModelConsLawWidgetsCreator const&) = delete;
  ModelConsLawWidgetsCreator& operator=(ModelConsLawWidgetsCreator const&) = delete;
  virtual ~ModelConsLawWidgetsCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
