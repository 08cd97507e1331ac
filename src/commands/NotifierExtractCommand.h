#pragma once
// The command of a setting: replays a settings line. Registered under the
// setting's name, so that a journal line (the name, ":" and the values) runs
// it: the values are read from the argument text and the setting publishes
// them (journal, JSON mirror, info line, widgets). A line that the setting
// refuses (values out of bounds) changes and publishes nothing. A line that
// writes a shared state slot is traced (results/StateSlots.h).

#include <span>
#include <sstream>
#include <string>

#include "commands/Command.h"
#include "results/StateSlots.h"
#include "settings/Notifier.h"
#include "settings/SettingValueTypes.h"

template <class T>
class NotifierExtractCommand : public Command {
public:
  explicit NotifierExtractCommand(Notifier<T>& notifier) : notifier_(notifier) {}
  void execute(std::string const& args) override {
    std::istringstream is(args);
    if (notifier_.replay(is)) StateSlots::wroteValues(std::span<T const>(notifier_.values_), "settings line");
  }

private:
  Notifier<T>& notifier_;
};

#define ZUL_NOTIFIER_EXTRACT_COMMAND_EXTERN(T) extern template class NotifierExtractCommand<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_EXTRACT_COMMAND_EXTERN)
#undef ZUL_NOTIFIER_EXTRACT_COMMAND_EXTERN
