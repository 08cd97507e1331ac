#pragma once
// The common form of the creators through which a model puts widgets of its
// own into the application's panels and tabs: `create` builds them into a
// group and returns what owns them; the window that asked keeps that for its
// own lifetime. Unless a model overrides it, a creator builds its default
// widgets `Widgets` (most of them add nothing). Instantiated in its source
// for the default widgets of each kind.
#include <memory>

namespace plenar {
class WidgetGroup;
}

template <class Widgets>
class DefaultWidgetsCreator {
public:
  DefaultWidgetsCreator() = default;
  DefaultWidgetsCreator(DefaultWidgetsCreator const&) = delete;
  DefaultWidgetsCreator& operator=(DefaultWidgetsCreator const&) = delete;
  virtual ~DefaultWidgetsCreator();

  // Builds the widgets into the group; the result owns them.
  virtual std::shared_ptr<void> create(plenar::WidgetGroup& group) const;
};
