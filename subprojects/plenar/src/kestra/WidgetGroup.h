#pragma once
// Where widgets go. A widget is built inside a widget group, asks it where
// the next widget goes, tells it when it grows so that its neighbours move
// along, and is fitted into the group's window when that window is shown.
//
// A widget's layout is kept in its FLTK user data as the address of one of
// four markers; markers are compared by address only.
#include <string>
#include <vector>

class Fl_Group;
class Fl_Widget;

namespace plenar {

class WidgetGroup {
public:
  enum Layout : int { Vertical = 0, Horizontal = 1, VerticalStretch = 2, HorizontalStretch = 3 };

  virtual ~WidgetGroup() = default;
  virtual bool showing() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Where the next widget goes.
  virtual void cursor(int& x, int& y) const = 0;
  // Widget w grew by dx pixels: move what follows it.
  virtual void propagate(Fl_Widget* w, int dx) const = 0;
  virtual void* defaultLayout() const = 0;
  virtual WidgetGroup& newline() = 0;
  virtual WidgetGroup& no_newline() = 0;
  // The FLTK group that holds the widgets.
  virtual Fl_Group& group() const = 0;

  static void* verticalLayout();
  static void* horizontalLayout();
  static void* verticalStretchLayout();
  static void* horizontalStretchLayout();
  static void* layoutMarker(Layout layout);
  // The flow rule of a marker.
  static std::string where_map(void* marker);
};

// A copy of names without its last entry when that entry is "Unrecognized".
// names must not be empty.
std::vector<std::string> pruned(const std::vector<std::string>& names);

}  // namespace plenar
