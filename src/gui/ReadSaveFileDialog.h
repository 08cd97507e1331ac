#pragma once
// The small panels that read a result from a file or save it to one: a file
// name typed into the entry, or picked with the chooser, runs the command
// that takes it ("Read N from file: path", "Save N to file: path"), and for
// a read panel then "Redraw N". The panel hides itself once it has run its
// command or when the choice was cancelled.
//
// A path holding ";" or a line break is refused with a warning: the parser
// would run the rest as lines of their own.
#include <string>

#include "kestra/ButtonWidget.h"
#include "kestra/ChooserWin.h"
#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "kestra/TextWidget.h"

class ReadSaveFileDialog;

class ReadSaveFilenameTextWidget : public plenar::TextWidget {
public:
  ReadSaveFilenameTextWidget(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog, std::string label,
                             std::string command);
  ReadSaveFilenameTextWidget(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog, std::string label,
                             std::string command, bool const& runSecond, std::string secondCommand);
  void proc(std::string const& text) override;
  // Runs a picked path (nothing for an empty one) and shows it in the entry.
  void add(std::string path);

  std::string const& command() const { return command_; }
  std::string const& secondCommand() const { return secondCommand_; }

private:
  ReadSaveFileDialog& dialog_;
  bool const noSecond_ = false;
  bool const& runSecond_;
  std::string command_;
  std::string secondCommand_;
};

class ReadSaveChooserButton : public plenar::ButtonWidget {
public:
  ReadSaveChooserButton(plenar::WidgetGroup& group, ReadSaveFileDialog& dialog, std::string label);
  void proc() override;

  plenar::ChooserWin& chooser() { return chooser_; }

private:
  ReadSaveFileDialog& dialog_;
  plenar::ChooserWin chooser_;
};

class ReadSaveFileDialog : public plenar::WaterfallPanelWin {
public:
  ReadSaveFileDialog(plenar::Frame& parent, std::string label, std::string command);
  ReadSaveFileDialog(plenar::Frame& parent, std::string label, std::string command, bool const& runSecond,
                     std::string secondCommand);
  void add(std::string path) { entry_.add(std::move(path)); }

  ReadSaveFilenameTextWidget& entry() { return entry_; }
  ReadSaveChooserButton& chooserButton() { return chooserButton_; }

private:
  ReadSaveFilenameTextWidget entry_;
  ReadSaveChooserButton chooserButton_;
};

// "Read " + name + " from file", then (with redraw) "Redraw " + name.
class ReadFromFilePanel : public ReadSaveFileDialog {
public:
  ReadFromFilePanel(std::string const& name, bool const& redraw, plenar::Frame& parent = plenar::Frame::root());
  std::string const& name() const { return name_; }

private:
  std::string name_;
};

// "Save " + name + " to file".
class SaveToFilePanel : public ReadSaveFileDialog {
public:
  explicit SaveToFilePanel(std::string const& name, plenar::Frame& parent = plenar::Frame::root());
  std::string const& name() const { return name_; }

private:
  std::string name_;
};
