#include "Tab.h"

#include "Frame.h"
#include "GUI.h"
#include "Tabs.h"

#include <vector>

namespace plenar {

namespace {
// The address kept in a page's FLTK user data that marks it as a Tab.
int pageMarker = 0;
}  // namespace

Tab::Tab(Tabs& tabs, std::string label, WidgetGroup::Layout layout)
    : Flow(0, tabs.clientY(), tabs.clientWidth(), int(tabs.pageHeight())), tabs_(&tabs), layout_(layout) {
  Flow::end();
  Flow::resizable(nullptr);
  if (Flow::parent()) Flow::parent()->remove(static_cast<Flow*>(this));
  tabs.add(static_cast<Flow*>(this));
  tabs.resizable(static_cast<Flow*>(this));
  Flow::labelsize(int(GUI::default_labelsize));
  Flow::labelfont(GUI::default_labelfont);
  Flow::labeltype(FL_NORMAL_LABEL);
  Flow::box(FL_THIN_UP_BOX);
  Flow::user_data(&pageMarker);
  display_label(label);
  Flow::hide();
}

Tab::~Tab() {
  separators_.clear();
  detachChildren(*this);
}

Tab* Tab::of(Fl_Widget& page) {
  if (page.user_data() != &pageMarker) return nullptr;
  // Only a Tab marks its flow this way.
  return static_cast<Tab*>(static_cast<Flow*>(static_cast<Fl_Group*>(&page)));
}

void Tab::show() {
  if (showing()) return;
  arrange();
  Flow::show();
}

void Tab::hide() {
  if (showing()) Flow::hide();
}

bool Tab::showing() const { return Flow::visible() != 0; }

void* Tab::defaultLayout() const { return layoutMarker(layout_); }

WidgetGroup& Tab::newline() {
  separators_.push_back(std::make_shared<HorizontalSeparator>(*this, false));
  return *this;
}

WidgetGroup& Tab::no_newline() { return *this; }

Fl_Group& Tab::group() const { return const_cast<Tab&>(*this); }

void Tab::arrange() {
  // Giving a rule makes the widget the flow's last child: the list of
  // children is taken first.
  std::vector<Fl_Widget*> widgets;
  for (int i = 0; i < Flow::children(); ++i) widgets.push_back(Flow::child(i));
  clear_rules();
  for (Fl_Widget* w : widgets) rule(w, where_map(w->user_data()));
}

void Tab::display_label(const std::string& text) {
  Flow::copy_label(text.c_str());
  Flow::redraw();
}

std::string Tab::display_label() const { return Flow::label() ? Flow::label() : ""; }

}  // namespace plenar
