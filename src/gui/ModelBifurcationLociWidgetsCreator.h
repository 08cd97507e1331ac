#pragma once
// What a model adds to the settings of the bifurcation loci: its own
// widgets, built at the end of the settings group and held by the window
// that asked for them for its lifetime. The default builds nothing.
#include <memory>

namespace plenar {
class WidgetGroup;
}

class ModelBifurcationLociWidgetsCreator {
public:
  ModelBifurcationLociWidgetsCreator() = default;
  ModelBifurcationLociWidgetsCreator(ModelBifurcationLociWidgetsCreator const&) = delete;
  ModelBifurcationLociWidgetsCreator& operator=(ModelBifurcationLociWidgetsCreator const&) = delete;
  virtual ~ModelBifurcationLociWidgetsCreator();

  // Builds the widgets into the group; the result owns them (empty when
  // nothing was built).
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
