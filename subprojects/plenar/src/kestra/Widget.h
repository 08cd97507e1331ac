#pragma once
// An FLTK widget placed in a widget group: it takes the group's next free
// place when built, and its size follows its measured label.
#include "GUI.h"
#include "WidgetGroup.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <string>
#include <type_traits>

namespace plenar {

template <class T>
class Widget : public T {
public:
  Widget(WidgetGroup& group, unsigned x, unsigned y, unsigned w, unsigned h, std::string label)
      : T(int(x), int(y), int(w), int(h)), group_(group) {
    // FLTK put the widget into its current group; its owner adds it to the
    // widget group's FLTK group when it is ready.
    if (T::parent()) T::parent()->remove(this);
    T::copy_label(label.c_str());
    initPosition();
    T::user_data(group.defaultLayout());
  }
  ~Widget() override {
    if (T::parent()) T::parent()->remove(this);
  }
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  // Moves to the group's next free place, keeping the size.
  void initPosition() {
    int x = 0, y = 0;
    group_.cursor(x, y);
    T::position(x, y);
  }

  void setLabelProperties(unsigned align) {
    T::labelfont(GUI::default_labelfont);
    T::labelsize(int(GUI::default_labelsize));
    T::labeltype(FL_NORMAL_LABEL);
    T::align(Fl_Align(align));
    GUI::useLabelFont();
  }

  // Measures the label and grows the widget to it (never shrinks it); the
  // widgets after it in its row move along.
  void setLabel(const std::string& text) { sizeToLabel(text, (T::align() & FL_ALIGN_LEFT) != 0); }

  void display_label(const std::string& text)
    requires std::is_base_of_v<Fl_Button, T>
  {
    sizeToLabel(text, T::align() == FL_ALIGN_LEFT);
    if (Fl_Window* w = group_.group().window()) w->redraw();
  }

  // Text areas of the panel messages. The measured text (plus the border)
  // gives the size; the width never falls below the widest text so far, and
  // the widgets after it are not shifted.
  void setTextAreaSize(const std::string& text)
    requires std::is_same_v<T, Fl_Output>
  {
    int w = 0, h = 0;
    if (!text.empty()) {
      GUI::measure(text, w, h);
      w += int(GUI::default_border_thickness);
      h += int(GUI::default_border_thickness);
    }
    w = std::max(w, labelWidth_);
    T::size(w, h);
    labelWidth_ = w;
  }
  // Room for lines of n "X" characters.
  void setTextAreaSize(unsigned n, unsigned lines)
    requires std::is_same_v<T, Fl_Output> || std::is_same_v<T, Fl_Multiline_Output>
  {
    int w = 0, h = 0;
    GUI::measure(std::string(n, 'X'), w, h);
    const int B = int(GUI::default_border_thickness);
    T::size(B + w, B + int(lines) * h);
    labelWidth_ = B + w;
  }

  WidgetGroup& widgetGroup() const { return group_; }

protected:
  void sizeToLabel(const std::string& text, bool labelLeft) {
    int w = 0, h = 0;
    if (!text.empty()) {
      GUI::measure(text, w, h);
      w += int(GUI::default_border_thickness);
      h += int(GUI::default_border_thickness);
    }
    if (labelLeft) {
      const int shift = std::max(w, labelShift_);
      T::position(T::x() + shift - labelShift_, T::y());
      group_.propagate(this, shift - labelShift_);
      labelShift_ = shift;
    } else {
      const int width = std::max(w, labelWidth_);
      T::size(width, h);
      group_.propagate(this, width - labelWidth_);
      labelWidth_ = width;
    }
    T::copy_label(text.c_str());
  }

  int labelWidth_ = 0;
  int labelShift_ = 0;
  WidgetGroup& group_;
};

}  // namespace plenar
