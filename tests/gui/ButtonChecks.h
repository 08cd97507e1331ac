#pragma once
// Checks of command buttons on a virtual display: a press with the lines
// it writes, and every button's plain line and help-mode behaviour. Include
// after PanelFixture.h.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "StreamCapture.h"
#include "TestFiles.h"
#include "commands/Parser.h"
#include "gui/CommandButtonWidget.h"
#include "TextWin.h"

namespace {

// Presses one button and returns the lines written; hides a help page the
// press showed.
std::vector<std::string> press(CommandButtonWidget& b) {
  Output out;
  b.proc();
  if (b.help().textWindow()) b.help().textWindow()->hide();
  return runfiles::lines(out.take());
}

// Help pages for the named buttons, in the suite's help folder.
void writeHelpPages(std::filesystem::path const& home, std::vector<std::string> const& names) {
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
void checkButtons(std::filesystem::path const& home, std::vector<Button> const& buttons) {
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
