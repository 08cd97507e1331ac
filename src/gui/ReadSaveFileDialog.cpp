/*
 * Turns a file name into a command line and runs it through Parser::parse_line. A typed name and a
 * chosen one both end in ReadSaveFilenameTextWidget::proc; the chooser button gets there through
 * the dialog's add() and the entry's add(). The read and save panels differ in the command text
 * they supply and in the optional second command.
 */
#include "gui/ReadSaveFileDialog.h"

#include <iostream>

#include "kestra/GUI.h"
#include "commands/Parser.h"
#include "gui/NotifierWidget.h"
#include "helia/ErrorLines.h"

ReadSaveFilenameTextWidget::ReadSaveFilenameTextWidget(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog,
                                                       std::string label, std::string command)
    : plenar::TextWidget(group, std::move(label), 3 * plenar::GUI::default_max_n_chars, 1, false), dialog_(dialog),
      runSecond_(noSecond_), command_(std::move(command)) {}

// Binds to the caller's flag instead of copying it, so a later change counts at the next run and
// the flag must outlive the widget.
ReadSaveFilenameTextWidget::ReadSaveFilenameTextWidget(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog,
                                                       std::string label, std::string command,
                                                       bool const& runSecond, std::string secondCommand)
    : plenar::TextWidget(group, std::move(label) + " File", 4 * plenar::GUI::default_max_n_chars, 1, false),
      dialog_(dialog), runSecond_(runSecond), command_(std::move(command)), secondCommand_(std::move(secondCommand)) {}

void ReadSaveFilenameTextWidget::proc(std::string const& text) {
  if (splitsCommandLine(text)) {
    ErrorLines::warning("ReadSaveFilenameTextWidget::proc(): the path '", text,
                        "' holds ';' or a line break, which would split the line of '", command_,
                        "': nothing is run\n");
    // Returns without hiding the dialog, so that another path can be entered.
    return;
  }
  // With the command "Read X from file" and the text "a.dat", the parser gets "Read X from file:
  // a.dat" and then, if the flag is set, "Redraw X". An empty text runs nothing but still hides
  // the dialog.
  if (!text.empty()) {
    Parser::parse_line(command_ + ": " + text, true, true);
    if (runSecond_) Parser::parse_line(secondCommand_, true, true);
  }
  dialog_.hide();
}

void ReadSaveFilenameTextWidget::add(std::string path) {
  if (path.empty()) return;
  // proc() does not report a refusal, so a refused path is shown in the entry as well.
  proc(path);
  value(path);
}

ReadSaveChooserButton::ReadSaveChooserButton(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog,
                                             std::string label)
    : plenar::ButtonWidget(group, "Choose", true), dialog_(dialog),
      chooser_(std::move(label) + " File Chooser", unsigned(plenar::GUI::default_x), unsigned(plenar::GUI::default_y),
               plenar::GUI::adjustable_size, plenar::GUI::adjustable_size) {}

void ReadSaveChooserButton::proc() {
  chooser_.show();
  std::string const path = chooser_.filename;
  // An empty name counts as a cancelled choice: the dialog is hidden here, and the add() that
  // follows does nothing.
  if (path.empty()) dialog_.hide();
  dialog_.add(path);
}

// label is copied into both widgets, so it must not be moved into the first one.
ReadSaveFileDialog::ReadSaveFileDialog(plenar::Frame& parent, std::string label, std::string command)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::default_panel_height),
      entry_(panel(), *this, label, std::move(command)), chooserButton_(panel().no_newline(), *this, label) {}

ReadSaveFileDialog::ReadSaveFileDialog(plenar::Frame& parent, std::string label, std::string command,
                                       bool const& runSecond, std::string secondCommand)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, 2 * plenar::GUI::default_panel_height),
      entry_(panel(), *this, label, std::move(command), runSecond, std::move(secondCommand)),
      chooserButton_(panel().no_newline(), *this, label) {}

// The base is built before name_, so the command texts are made from the parameter, not from the
// member.
ReadFromFilePanel::ReadFromFilePanel(std::string const& name, bool const& redraw, plenar::Frame& parent)
    : ReadSaveFileDialog(parent, "Input file:", "Read " + name + " from file", redraw, "Redraw " + name),
      name_(name) {}

SaveToFilePanel::SaveToFilePanel(std::string const& name, plenar::Frame& parent)
    : ReadSaveFileDialog(parent, "Output file:", "Save " + name + " to file"), name_(name) {}
