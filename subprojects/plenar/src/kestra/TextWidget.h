#pragma once
// A labelled text entry that reports its text when Enter is pressed and
// keeps a history of the texts entered, stepped through with Up and Down.
// A keeping entry leaves the text in the field (file names, ranges); an
// emptying entry clears it after each entry, like a command line, and its
// history ends with a blank slot.
#include "LabeledWidget.h"

#include <FL/Fl_Multiline_Input.H>

#include <list>
#include <string>

namespace plenar {

class TextWidget : public LabeledWidget {
public:
  TextWidget(WidgetGroup& group, std::string label, unsigned characters, unsigned lines, bool keep);

  int handle(int event) override;

  // Shows a text without calling proc.
  void value(const std::string& text);
  std::string value() const;
  void add_to_history(const std::string& text);
  // Loads earlier values into the history.
  void values(const std::list<std::string>& texts);
  // Up and Down step through the history; returns 1 when the key was used.
  int handle_key(int key);
  virtual void proc(const std::string&) {}

  Fl_Multiline_Input& input() { return input_; }
  const std::list<std::string>& history() const { return history_; }
  bool keeps() const { return keep_; }

private:
  void initialize();

  Fl_Multiline_Input input_;
  std::string label_;
  bool keep_;
  std::list<std::string> history_;
  std::list<std::string>::iterator current_;
  std::list<std::string>::iterator newest_;
  unsigned characters_;
  unsigned lines_;
};

// The entry field's callback: reports a non-empty text, stores it in the
// history and empties an emptying entry.
void text_widget_callback(Fl_Widget* widget, void* data);

}  // namespace plenar
