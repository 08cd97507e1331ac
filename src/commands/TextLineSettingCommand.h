#pragma once
// The command of a text setting whose value is a whole line of words, such
// as a command name ("Curtain Surface Curve: Rarefaction Curve"): the value
// becomes the argument text with the white space at both ends removed, and
// the setting publishes it. The settings command of other text settings
// reads one word only, which would cut such a name after its first word (a
// file name "my out.txt" would become the file "my").
#include <string>

#include "helia/StringUtilities.h"
#include "commands/Command.h"
#include "settings/Notifier.h"

class TextLineSettingCommand : public Command {
public:
  explicit TextLineSettingCommand(Notifier<std::string>& notifier) : notifier_(notifier) {}
  void execute(std::string const& args) override {
    notifier_.values_[0] = stripSurroundingWhiteSpace(args);
    notifier_.notify();
  }

private:
  Notifier<std::string>& notifier_;
};
