#pragma once
// A page of a tab container whose widgets are placed by a flow layout. Each
// widget carries its layout marker; when the page is shown, every widget
// receives the flow rule of its marker and the flow places them: a marker
// decides where its own widget goes (in a panel it decides where the next
// one goes). Derived pages override proc(), run when the user selects the
// page.
#include "Flow.h"
#include "HorizontalSeparator.h"
#include "WidgetGroup.h"

#include <list>
#include <memory>
#include <string>

namespace plenar {

class Tabs;

class Tab : private Flow, public WidgetGroup {
public:
  Tab(Tabs& tabs, std::string label, WidgetGroup::Layout layout);
  ~Tab() override;
  Tab(const Tab&) = delete;
  Tab& operator=(const Tab&) = delete;

  void show() override;
  void hide() override;
  bool showing() const override;
  // The flow places the widgets: nothing to do here.
  void cursor(int&, int&) const override {}
  void propagate(Fl_Widget*, int) const override {}
  void* defaultLayout() const override;
  // Starts a new row: an invisible separator across the page.
  WidgetGroup& newline() override;
  WidgetGroup& no_newline() override;
  Fl_Group& group() const override;
  // Run when the user selects the page.
  virtual void proc() {}

  // Gives every widget the flow rule of its marker, replacing the rules of
  // an earlier arrangement.
  void arrange();
  void display_label(const std::string& text);
  std::string display_label() const;
  int x() const { return Flow::x(); }
  int y() const { return Flow::y(); }
  int width() const { return Flow::w(); }
  int height() const { return Flow::h(); }
  Tabs& tabs() const { return *tabs_; }
  const Flow& flow() const { return *this; }
  Flow& flow() { return *this; }

  // The page a widget of a tab container is, or null.
  static Tab* of(Fl_Widget& page);

private:
  Tabs* tabs_;
  Layout layout_;
  std::list<std::shared_ptr<HorizontalSeparator>> separators_;
};

}  // namespace plenar
