/*
 * Turns button presses into parser lines, steered by two process-wide values: the help mode kept
 * here and the command modifier kept by Command. A state button writes the modifier, and the next
 * command button reads it, runs the bare name or a composed line, and resets it. Both kinds of
 * button ask showHelpInHelpMode() first, so a press that shows help never reaches the modifier.
 */
#include "gui/CommandButtonWidget.h"

#include <iostream>

#include "helia/Debug.h"
#include "commands/Command.h"
#include "commands/Parser.h"
#include "settings/InfoMessage.h"
#include "gui/GuiChannels.h"

// Most modifiers follow the name, but some precede it: "Construction" gives "Redraw Construction"
// under Redraw and "Construction Closest Point" under ClosestPoint. These strings are parser input
// as well as echo, so a changed wording must still parse.
std::string composedCommandLine(std::string const& name, int state) {
  switch (static_cast<CommandState>(state)) {
    case CommandState::Redraw: return "Redraw " + name;
    case CommandState::Unclassified: return "Unclassified " + name;
    case CommandState::Classification: return name + " Classification";
    case CommandState::ClosestPoint: return name + " Closest Point";
    case CommandState::Correspondence: return name + " Correspondence";
    case CommandState::FlowCorrespondence: return name + " Flow Correspondence";
    case CommandState::InvariantManifoldsCorrespondence: return name + " Invariant Manifolds Correspondence";
    case CommandState::Extension: return name + " Extension";
    case CommandState::ExtensionCorrespondence: return name + " Extension Correspondence";
    case CommandState::ExtensionFlowCorrespondence: return name + " Extension Flow Correspondence";
    case CommandState::ExtensionInvariantManifoldsCorrespondence:
      return name + " Extension Invariant Manifolds Correspondence";
    case CommandState::DoubleExtension: return name + " Double Extension";
    case CommandState::DoubleExtensionCorrespondence: return name + " Double Extension Correspondence";
    case CommandState::WorkAreaExtension: return name + " WorkArea Extension";
    case CommandState::CurtainBaseCurve: return name + " Curtain";
    case CommandState::CurtainSurfaceCurve: return "Curtain Surface Curve: " + name;
    case CommandState::ReadFromFile: return "Read " + name + "...";
    case CommandState::SaveToFile: return "Save " + name + "...";
    case CommandState::Attributes: return name + " Attributes";
    case CommandState::PostEraseAdd: return "PostErase Add: " + name;
    case CommandState::PostEraseRemoveMatches: return "PostErase Remove Matches: " + name;
    default: return {};
  }
}

// Buttons store the quiet flag by reference, so this returns a static, which outlives them, rather
// than a temporary.
bool const& alwaysQuiet() {
  static bool const flag = true;
  return flag;
}

bool const& neverQuiet() {
  static bool const flag = false;
  return flag;
}

// A button with help disabled gets false even in help mode, so its press goes on to act as usual.
// The extension is set before show() so that the page matches the current mode.
bool showHelpInHelpMode(HelpWindow const& help, bool helpEnabled) {
  CommandButtonState const mode = CommandButtonWidget::currentState();
  if (!helpEnabled || mode == CommandButtonState::Default) return false;
  help.extension() = mode == CommandButtonState::WhatIs ? ".whatis" : ".nextaction";
  help.show();
  return true;
}

CommandButtonState& CommandButtonWidget::currentState() {
  static CommandButtonState state = CommandButtonState::Default;
  return state;
}

// The base copies name before it is moved into name_. help_ must then read the member, not the
// emptied parameter, which relies on name_ being declared before help_.
CommandButtonWidget::CommandButtonWidget(plenar::WidgetGroup& group, std::string name, bool helpEnabled,
                                         bool const& quiet, bool waitCursor)
    : plenar::ButtonWidget(group, name, waitCursor), name_(std::move(name)), help_(name_),
      helpEnabled_(helpEnabled), quiet_(quiet) {}

namespace {

// The modifier returns to Default when a press ends, however it ends.
class ModifierReset {
public:
  ModifierReset() = default;
  ~ModifierReset() { Command::currentState() = static_cast<int>(CommandState::Default); }
  ModifierReset(ModifierReset const&) = delete;
  ModifierReset& operator=(ModifierReset const&) = delete;
};

}  // namespace

void CommandButtonWidget::proc() {
  if (showHelpInHelpMode(help_, helpEnabled_)) {
    InfoMessage::display_message("Help");
    return;
  }
  // Copied first: the command may destroy this button's panel.
  std::string const name = name_;
  bool const quiet = quiet_;
  int const state = Command::currentState();
  // Created after the help check, so a help press keeps the modifier, and after state is read. The
  // reset waits for the end of proc(), so it comes after the parser call.
  ModifierReset const reset;
  if (state == static_cast<int>(CommandState::Default)) {
    if (!quiet) {
      std::cout << name << std::endl;
      InfoMessage::display_message(name);
    }
    if (Debug::debugging(GuiChannels::commandButtonWidget))
      std::cerr << "CommandButtonWidget::proc(): name = '" << name << "'" << std::endl;
    Parser::parse_line(name, false, true);
  } else {
    // The quiet flag plays no part here. A state with no composed line runs nothing, yet the
    // modifier is still reset.
    std::string const line = composedCommandLine(name, state);
    if (!line.empty()) Parser::parse_line(line, true, true);
  }
}

CommandStateButton::CommandStateButton(plenar::WidgetGroup& group, std::string const& label, CommandState state,
                                       bool helpEnabled)
    : plenar::ButtonWidget(group, label, true), label_(label), help_(label), state_(state),
      helpEnabled_(helpEnabled) {}

// The last press wins: Redraw followed by Closest Point leaves ClosestPoint pending.
void CommandStateButton::proc() {
  if (showHelpInHelpMode(help_, helpEnabled_)) return;
  Command::currentState() = static_cast<int>(state_);
}
