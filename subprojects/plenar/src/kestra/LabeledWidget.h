#pragma once
// One row element of a widget group: a label on the left and one inner FLTK
// widget on its right, in one FLTK group whose size is measured from the
// label text and from counts of characters or lines. The widget group is
// told how much the row grew at every layout, so that the widgets after it
// move along.
#include "WidgetGroup.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Output.H>

#include <string>

namespace plenar {

class LabeledWidget : public Fl_Group {
public:
  LabeledWidget(WidgetGroup& group, unsigned x, unsigned y);
  ~LabeledWidget() override;
  LabeledWidget(const LabeledWidget&) = delete;
  LabeledWidget& operator=(const LabeledWidget&) = delete;

  // Moves to the group's next free place, keeping the size.
  void initPosition();
  // Shows the label text and measures it (0 x 0 for an empty text, else the
  // text plus the border); the inner widget goes right of it.
  void setUpLabel(const std::string& text);
  // Size of n "0" characters (number fields).
  static void calculateTextSize(unsigned n, int& w, int& h);
  // Size of n "m" characters, the height times lines.
  static void calculateTextSize(unsigned n, unsigned lines, int& w, int& h);
  // The inner widget's size from a count of "m" characters or a sample text.
  void setUpWidget(unsigned n, unsigned lines);
  void setUpWidget(const std::string& sample, unsigned lines);
  // Lays out label and inner widget (a null widget keeps the one set before)
  // and tells the widget group how much the row grew.
  void setUpGroup(Fl_Widget* widget);
  void display_label(const std::string& text);
  // Lets the user change the widget, or greys it out and ignores the user.
  void active(bool on);
  using Fl_Group::active;

  WidgetGroup& widgetGroup() const { return group_; }
  const Fl_Output& labelField() const { return labelField_; }
  Fl_Widget* innerWidget() const { return widget_; }
  unsigned border() const { return border_; }
  int labelWidth() const { return labelW_; }
  int labelHeight() const { return labelH_; }
  int widgetWidth() const { return widgetW_; }
  int widgetHeight() const { return widgetH_; }

protected:
  // Takes the inner widget (built outside any FLTK group) into the labelled
  // group, with the GUI label font and size for its label, centred.
  void adoptInner(Fl_Widget& widget);
  // Redraws the window of the widget group's FLTK group, when there is one.
  void redrawWindow() const;
  // The inner widget's size, set directly.
  void widgetSize(int w, int h) {
    widgetW_ = w;
    widgetH_ = h;
  }

private:
  WidgetGroup& group_;
  Fl_Output labelField_;
  Fl_Widget* widget_ = nullptr;
  unsigned laidOutWidth_ = 0;
  unsigned border_;
  int labelX_ = 0, labelY_ = 0, labelW_ = 0, labelH_ = 0;
  int widgetX_ = 0, widgetY_ = 0, widgetW_ = 0, widgetH_ = 0;
};

}  // namespace plenar
