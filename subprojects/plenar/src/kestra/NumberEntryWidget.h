#pragma once
// A labelled number entry over an FLTK input W that reports its number when
// Enter is pressed. The integer forms (W = Fl_Value_Input) keep the value
// within the input's bounds and carry two arrow buttons that step it by one.
//
// The template is compiled into the library that uses it; libkestra carries
// the floating form NumberEntryWidget<double, Fl_Float_Input>.
#include "GUI.h"
#include "LabeledWidget.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Pack.H>
#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace plenar {

template <class T, class W>
class NumberEntryWidget;

// One of the two arrow buttons of an integer entry.
template <class T, class W>
class NumberEntryAccelWidget : public Fl_Button {
public:
  NumberEntryAccelWidget(NumberEntryWidget<T, W>& entry, Fl_Pack& pack, bool up);
  NumberEntryWidget<T, W>& entry() const { return entry_; }
  bool up() const { return up_; }

private:
  NumberEntryWidget<T, W>& entry_;
  bool up_;
};

// Steps a value by one: up stops at the largest 32-bit integer, down at 0
// for the unsigned forms and at the smallest 32-bit integer otherwise.
template <class T, class W>
void clamp_value(bool up, int& value) {
  if (up) {
    if (value < INT_MAX) ++value;
  } else if constexpr (std::is_unsigned_v<T>) {
    if (value > 0) --value;
  } else {
    if (value > INT_MIN) --value;
  }
}

// A value as a signed 32-bit integer, saturated at its ends.
template <class V>
int toInt32(V v) {
  if constexpr (std::is_floating_point_v<V>) {
    if (!(v == v)) return 0;
    return int(std::clamp<double>(std::round(double(v)), double(INT_MIN), double(INT_MAX)));
  } else if constexpr (std::is_unsigned_v<V>) {
    return v > V(INT_MAX) ? INT_MAX : int(v);
  } else {
    return int(std::clamp<long long>((long long)v, INT_MIN, INT_MAX));
  }
}

// Enter in an integer field: the value is clamped to the bounds, written
// back and reported.
template <class T, class W>
void number_entry_callback(Fl_Widget* widget, void* data) {
  auto* entry = static_cast<NumberEntryWidget<T, W>*>(data);
  auto* input = dynamic_cast<W*>(widget);
  if (entry == nullptr || input == nullptr) return;
  input->value(input->clamp(input->value()));
  entry->proc(entry->value());
}

// Enter in a floating field: the number is read and written back in the
// stream's default format (unreadable text becomes 0) and reported.
void number_entry_callback_double(Fl_Widget* widget, void* data);

// An arrow button: steps the value within the bounds, then runs the field's
// callback as Enter does. The floating form has no step: it writes the
// value back unchanged and runs the callback.
template <class T, class W>
void number_entry_accel_callback(Fl_Widget* widget, void*) {
  auto* arrow = static_cast<NumberEntryAccelWidget<T, W>*>(widget->user_data());
  if (arrow == nullptr) return;
  NumberEntryWidget<T, W>& entry = arrow->entry();
  if constexpr (std::is_floating_point_v<T>) {
    entry.value(entry.value());
  } else {
    int v = toInt32(entry.value());
    clamp_value<T, W>(arrow->up(), v);
    v = toInt32(entry.input().clamp(double(v)));
    entry.value(T(v));
  }
  entry.input().do_callback();
}

template <class T, class W>
class NumberEntryWidget : public LabeledWidget {
  static constexpr bool integral = std::is_integral_v<T>;

public:
  NumberEntryWidget(WidgetGroup& group, std::string label, unsigned digits)
      : LabeledWidget(group, 0, 0),
        pack_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
        input_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
        label_(std::move(label)),
        digits_(digits) {
    if constexpr (integral) {
      up_ = std::make_shared<NumberEntryAccelWidget<T, W>>(*this, pack_, true);
      down_ = std::make_shared<NumberEntryAccelWidget<T, W>>(*this, pack_, false);
    }
    pack_.end();
    adoptInner(pack_);
    initialize();
    group.group().add(this);
    input_.user_data(this);
    if constexpr (integral)
      input_.callback(number_entry_callback<T, W>);
    else
      input_.callback(number_entry_callback_double);
  }
  ~NumberEntryWidget() override {
    // The input and the arrows are owned here, not by the pack.
    while (pack_.children() > 0) pack_.remove(pack_.children() - 1);
  }

  // Shows a number without calling proc.
  void value(T v) {
    if constexpr (integral) {
      input_.value(input_.clamp(double(toInt32(v))));
      redrawWindow();
    } else {
      std::ostringstream out;
      out << v;
      input_.value(out.str().c_str());
      redraw();
    }
  }
  T value() const {
    if constexpr (integral) {
      const double v = std::round(input_.value());
      if (std::is_unsigned_v<T> && v <= 0) return T(0);
      return T(v);
    } else {
      std::istringstream in(input_.value() ? input_.value() : "");
      T v{};
      if (!(in >> v)) return T(0);
      return v;
    }
  }
  // The bodies are discarded for floating types as well: clang 14 still
  // instantiates a member whose constraint fails in an explicit
  // instantiation of the class.
  void min_value(T v)
    requires integral
  {
    if constexpr (integral) {
      input_.minimum(double(toInt32(v)));
      input_.value(input_.clamp(input_.value()));
      input_.redraw();
    }
  }
  void max_value(T v)
    requires integral
  {
    if constexpr (integral) {
      input_.maximum(double(toInt32(v)));
      input_.value(input_.clamp(input_.value()));
      input_.redraw();
    }
  }
  virtual void proc(T) {}

  W& input() { return input_; }
  const W& input() const { return input_; }
  NumberEntryAccelWidget<T, W>* upButton() const { return up_.get(); }
  NumberEntryAccelWidget<T, W>* downButton() const { return down_.get(); }

private:
  void initialize() {
    setUpLabel(label_);
    input_.labelfont(GUI::default_labelfont);
    input_.labelsize(int(GUI::default_labelsize));
    input_.textfont(GUI::default_labelfont);
    input_.textsize(int(GUI::default_labelsize));
    input_.align(FL_ALIGN_LEFT);
    input_.when(FL_WHEN_ENTER_KEY_ALWAYS);
    if constexpr (integral) input_.input.when(FL_WHEN_ENTER_KEY_ALWAYS);
    const int B = int(border());
    calculateTextSize(digits_, inputW_, inputH_);
    inputW_ += B;
    inputH_ += B;
    input_.size(inputW_, inputH_);
    const int w = inputW_, h = inputH_;
    if constexpr (integral) {
      up_->resize(input_.x() + w + B / 2, input_.y(), h, h);
      down_->resize(up_->x() + h + B / 2, input_.y(), h, h);
    }
    pack_.type(Fl_Pack::HORIZONTAL);
    pack_.size(integral ? w + 2 * h : w, h);
    widgetSize(pack_.w(), pack_.h());
    setUpGroup(&pack_);
  }

  Fl_Pack pack_;
  W input_;
  std::string label_;
  unsigned digits_;
  int inputW_ = 0, inputH_ = 0;
  std::shared_ptr<NumberEntryAccelWidget<T, W>> up_;
  std::shared_ptr<NumberEntryAccelWidget<T, W>> down_;
};

template <class T, class W>
NumberEntryAccelWidget<T, W>::NumberEntryAccelWidget(NumberEntryWidget<T, W>& entry, Fl_Pack& pack, bool up)
    : Fl_Button(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)), entry_(entry), up_(up) {
  if (parent()) parent()->remove(this);
  pack.add(this);
  labelfont(GUI::default_labelfont);
  labelsize(int(GUI::default_labelsize));
  labeltype(FL_NORMAL_LABEL);
  label(up ? "@8>" : "@2>");
  int w = 0, h = 0;
  GUI::measure(label(), w, h);
  size(w + int(GUI::default_border_thickness), h + int(GUI::default_border_thickness));
  user_data(this);
  callback(number_entry_accel_callback<T, W>);
}

extern template class NumberEntryWidget<double, Fl_Float_Input>;
extern template void number_entry_accel_callback<double, Fl_Float_Input>(Fl_Widget*, void*);
extern template void clamp_value<int, Fl_Value_Input>(bool, int&);

}  // namespace plenar
