/*
 * Builds a row of buttons, sizes them to their names and converts between their states and a bit
 * mask. allocate_items() must run before initialize(), which styles and measures the buttons it
 * made. A press reaches toggled(), which reads the whole mask and passes it to proc(). Only the
 * first 32 buttons take part in the mask.
 */
#include "ToggleWidget.h"

#include "GUI.h"

#include <FL/Fl_Check_Button.H>

#include <algorithm>

namespace plenar {

// n_ is declared before names_, so the size is read before the vector is moved from.
ToggleWidget::ToggleWidget(WidgetGroup& group, std::vector<std::string> names, std::string label, bool check)
    : LabeledWidget(group, 0, 0),
      pack_(0, 0, int(GUI::default_width / 6), int(GUI::default_height / 6)),
      label_(std::move(label)),
      n_(names.size()),
      names_(std::move(names)),
      check_(check) {
  pack_.end();
  adoptInner(pack_);
  allocate_items();
  initialize();
  group.group().add(this);
}

// Each name becomes a std::string, so none of the pointers may be null.
ToggleWidget::ToggleWidget(WidgetGroup& group, std::span<const char* const> names, std::string label, bool check)
    : ToggleWidget(group, std::vector<std::string>(names.begin(), names.end()), std::move(label), check) {}

ToggleWidget::~ToggleWidget() {
  // The buttons are owned here, not by the pack.
  while (pack_.children() > 0) pack_.remove(pack_.children() - 1);
}

void ToggleWidget::allocate_items() {
  const int s = int(GUI::adjustable_size);
  Fl_Group* current = Fl_Group::current();
  // FLTK puts new widgets into the current group. With none set, the buttons join only the pack,
  // and the caller's group is restored after the loop.
  Fl_Group::current(nullptr);
  for (std::size_t i = 0; i < n_; ++i) {
    std::shared_ptr<Fl_Button> b;
    if (check_) {
      b = std::make_shared<Fl_Check_Button>(0, 0, s, s);
    } else {
      b = std::make_shared<Fl_Button>(0, 0, s, s);
      b->type(FL_TOGGLE_BUTTON);
    }
    pack_.add(b.get());
    buttons_.push_back(std::move(b));
  }
  Fl_Group::current(current);
}

void ToggleWidget::initialize() {
  setUpLabel(label_);
  pack_.type(Fl_Pack::HORIZONTAL);
  const int B = int(GUI::default_border_thickness);
  int x = 0, tallest = 0;
  for (std::size_t i = 0; i < n_; ++i) {
    Fl_Button& b = *buttons_[i];
    b.user_data(this);
    b.callback(toggled);
    // FLTK keeps this pointer without copying the text, so names_ must not change while the
    // buttons exist.
    b.label(names_[i].c_str());
    b.labelfont(GUI::default_labelfont);
    b.labelsize(int(GUI::default_labelsize));
    b.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    int w = 0, h = 0;
    GUI::measure(names_[i], w, h);
    // A check button gets one text height more for its box: with a border of 4 and a text of 30x14
    // it is 48 wide, a toggle button 34.
    const int width = B + w + (check_ ? h : 0);
    b.resize(x, 0, width, B + h);
    tallest = std::max(tallest, B + h);
    x += width;
    if (i + 1 < n_) x += int(GUI::default_horizontal_space);
  }
  // The final height is known only after every name has been measured.
  for (auto& b : buttons_) b->size(b->w(), tallest);
  pack_.box(FL_EMBOSSED_FRAME);
  pack_.color(FL_BACKGROUND_COLOR);
  pack_.size(x, tallest);
  widgetSize(x, tallest);
  setUpGroup(&pack_);
}

void ToggleWidget::toggled(Fl_Widget* w, void*) {
  auto* self = static_cast<ToggleWidget*>(w->user_data());
  self->proc(self->value());
}

void ToggleWidget::value(unsigned bits) {
  for (int i = 0; i < pack_.children(); ++i) {
    auto* b = static_cast<Fl_Button*>(pack_.child(i));
    // Shifting by 32 or more is undefined, so later buttons are switched off instead. Bits 5 turns
    // on buttons 0 and 2.
    b->value(i < 32 && ((bits >> i) & 1u) != 0);
  }
  redrawWindow();
}

unsigned ToggleWidget::value() const {
  unsigned bits = 0;
  for (int i = 0; i < pack_.children() && i < 32; ++i)
    if (static_cast<const Fl_Button*>(pack_.child(i))->value()) bits |= 1u << i;
  return bits;
}

}  // namespace plenar
