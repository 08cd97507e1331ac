#pragma once
// Helpers of the window tests shared by several programs: a tab window of
// the test's own, settings lines and their restoring, and button presses
// with the lines they write, plain and in the help mode. Include after
// PanelFixture.h.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StreamCapture.h"
#include "kestra/TabsWin.h"
#include "kestra/TextWin.h"

namespace {

// A tab window of the test's own for the tabs (the split tab windows come
// later), hidden when the test ends; large enough for the rows of every
// tab here (a page lays its rows out within its window).
struct TestTabs {
  TestTabs() : window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 1600, 1000) {}
  ~TestTabs() { window.hide(); }
  plenar::Tabs& tabs() { return window.tabs(); }
  plenar::TabsWin window;
};

// The settings line of a setting, without its line end.
template <class T>
std::string lineOf(Notifier<T> const& n) {
  std::ostringstream os;
  n.insert(os);
  std::string line = os.str();
  while (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

// A setting of the test given values as its settings command gives them.
template <class T>
void set(Notifier<T>& n, std::string const& values) {
  std::istringstream is(values);
  ASSERT_TRUE(n.replay(is)) << n.name_ << ": " << values;
}

// The settings lines of the application's settings, run again when the test
// ends.
class RestoredLines {
public:
  explicit RestoredLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  ~RestoredLines() {
    Output quiet;
    for (auto const& l : lines_) Parser::parse_line(l, false, false);
  }
  RestoredLines(RestoredLines const&) = delete;
  RestoredLines& operator=(RestoredLines const&) = delete;

private:
  std::vector<std::string> lines_;
};

// Presses one button and returns the lines written; hides a help page the
// press showed.
std::vector<std::string> press(CommandButtonWidget& b) {
  Output out;
  b.proc();
  if (b.help().textWindow()) b.help().textWindow()->hide();
  return runfiles::lines(out.take());
}

// Help pages for the named buttons, in the suite's help folder.
void writeHelpPages(fs::path const& home, std::vector<std::string> const& names) {
  for (auto name : names) {
    std::replace(name.begin(), name.end(), ' ', '_');
    runfiles::writeFile(home / "help" / (name + ".whatis"), "About " + name + ".\n");
  }
}

// A button's name and whether its help mode shows a page instead of running.
struct Button {
  CommandButtonWidget* button;
  std::string name;
  bool helpEnabled;
};

// Every button sends its plain line; in the help mode the help-enabled
// ones show their page and send nothing, the others still send their line.
void checkButtons(fs::path const& home, std::vector<Button> const& buttons) {
  std::vector<std::string> names;
  for (auto const& b : buttons) names.push_back(b.name);
  writeHelpPages(home, names);
  StreamCapture err(std::cerr);
  for (std::string const mode : {"Default", "WhatIs"}) {
    {
      Output quiet;
      Parser::parse_line("Command Button State: " + mode, false, false);
    }
    for (auto const& b : buttons) {
      SCOPED_TRACE(mode + ": " + b.name);
      EXPECT_EQ(b.button->name(), b.name);
      std::vector<std::string> const lines = press(*b.button);
      if (mode == "WhatIs" && b.helpEnabled) {
        EXPECT_TRUE(lines.empty());
      } else {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), b.name);
      }
      Output quiet;
      Parser::parse_line("Erase", false, false);
    }
  }
  Output quiet;
  Parser::parse_line("Command Button State: Default", false, false);
}

// A panel button that opens a panel titled `title`.
struct PanelButton {
  CommandButtonWidget* button;
  std::string title;
};

// Each button opens its panel and closes it again; while "Omit Output
// Panels" is on neither press writes a line, while it is off both write
// the button's name.
inline void checkQuietPanelButtons(std::vector<PanelButton> const& cases) {
  StreamCapture err(std::cerr);
  for (auto const& [button, title] : cases) {
    SCOPED_TRACE(title);
    for (bool const omit : {true, false}) {
      {
        Output quiet;
        Parser::parse_line(std::string("Omit Output Panels: ") + (omit ? "1" : "0"), false, false);
      }
      Output out;
      button->proc();
      EXPECT_NE(shownWindow(title), nullptr);
      button->proc();
      EXPECT_EQ(shownWindow(title), nullptr);
      std::vector<std::string> const expected =
          omit ? std::vector<std::string>{} : std::vector<std::string>{button->name(), button->name()};
      EXPECT_EQ(runfiles::lines(out.take()), expected);
    }
  }
}

// A model's own widgets: one button of the given name.
struct ModelButton {
  ModelButton(plenar::WidgetGroup& group, std::string const& name) : button(group, name, false, neverQuiet(), true) {}
  CommandButtonWidget button;
};

// A creator of a model's widgets of kind `Creator` that builds one button
// and keeps track of what it built: the test counts the calls and sees when
// the window that asked lets the widgets go.
template <class Creator>
class CountingCreator : public Creator {
public:
  explicit CountingCreator(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<void> create(plenar::WidgetGroup& group) const override {
    auto widgets = std::make_shared<ModelButton>(group, name_);
    built.push_back(widgets);
    return widgets;
  }
  mutable std::vector<std::weak_ptr<ModelButton>> built;

private:
  std::string name_;
};

}  // namespace
