#pragma once
// Helpers of the window tests shared by several programs: a tab window of
// the test's own, settings lines and their restoring, and button presses
// with the lines they write, plain and in the help mode. Include after
// PanelFixture.h.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "StreamCapture.h"
#include "TabsWin.h"
#include "TextWin.h"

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

}  // namespace
