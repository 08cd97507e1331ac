/*
 * Wraps an FLTK list as a labelled widget and passes the datum of a selected line to proc(). The
 * static callback gets only the inner list, so the list's user data points back to the wrapper.
 * The constructor sets that pointer before initialize() installs the callback.
 */
#include "BrowserWidget.h"

#include "GUI.h"

namespace plenar {

BrowserWidget::BrowserWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines)
    : LabeledWidget(group, 0, 0),
      browser_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      label_(std::move(label)),
      characters_(characters),
      lines_(lines) {
  browser_.end();
  browser_.user_data(this);
  adoptInner(browser_);
  initialize();
  group.group().add(this);
}

void BrowserWidget::initialize() {
  setUpLabel(label_);
  browser_.textfont(GUI::default_labelfont);
  browser_.textsize(int(GUI::default_labelsize));
  // This form of callback() leaves the user data alone; passing a second argument would overwrite
  // the pointer that selected() needs.
  browser_.callback(selected);
  setUpWidget(characters_, lines_);
  setUpGroup(&browser_);
}

void BrowserWidget::selected(Fl_Widget* w, void*) {
  auto* self = static_cast<BrowserWidget*>(w->user_data());
  const int line = self->browser_.value();
  if (line <= 0) return;
  // A line added with a null datum can be selected, but proc() is not called for it.
  if (void* d = self->browser_.data(line)) self->proc(d);
}

void BrowserWidget::add(const std::string& text, void* data) { browser_.add(text.c_str(), data); }

void BrowserWidget::remove(const std::string& text) {
  for (int i = 1; i <= browser_.size(); ++i) {
    const char* t = browser_.text(i);
    if (t != nullptr && text == t) {
      browser_.remove(i);
      return;
    }
  }
}

void BrowserWidget::value(int line) {
  browser_.value(line);
  redrawWindow();
}

int BrowserWidget::value() const { return browser_.value(); }

void* BrowserWidget::data(int line) const { return browser_.data(line); }

}  // namespace plenar
