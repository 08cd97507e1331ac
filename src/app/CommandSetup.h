#pragma once
// The registration object of the application: binds names to commands in
// the command registry (and, for the file dialogs, panels in the panel
// registry). Its creators keep references to what they are given, which
// must outlive the registries.
#include <list>
#include <sstream>
#include <string>

#include "commands/CommandStore.h"
#include "commands/FileCommands.h"
#include "commands/NotifierExtractCommand.h"
#include "commands/PanelCreatorCommand.h"
#include "commands/SendReceiveCommand.h"
#include "gui/ReadSaveFileDialog.h"
#include "settings/Monitor.h"
#include "settings/Notifier.h"
#include "results/Result.h"
#include "settings/Primal.h"

class CommandSetup {
public:
  CommandSetup(CommandFactory& commandFactory, PanelFactory& panelFactory)
      : commandFactory_(commandFactory), panelFactory_(panelFactory) {}

  // The settings command of a setting: its search string runs a line of its
  // values (reads them, then publishes the setting). A setting of several
  // values also answers to its name followed by " at parameters".
  template <class T>
  void notifierWidget(Notifier<T>& notifier) {
    std::string name = notifier.search_string();
    commandFactory_.template enroll<NotifierExtractCommand<T>>(name, notifier);
    if (notifier.size_ > 1) commandFactory_.template enroll<NotifierExtractCommand<T>>(name + " at parameters", notifier);
  }
  template <class T>
  void notifierWidget(Primal<T>& setting) {
    notifierWidget(setting.notifier_);
  }
  template <class T>
  void notifierWidget(Monitor<T>& setting) {
    notifierWidget(setting.notifier_);
  }

  // "Send " + name writes the bound value as JSON to a channel, "Receive " +
  // name reads it back (a setting is then published).
  template <class T, class Bound>
  void json(std::string const& name, Bound& bound) {
    commandFactory_.template enroll<SendCommand<T>>("Send " + name, bound);
    commandFactory_.template enroll<ReceiveCommand<T>>("Receive " + name, bound);
  }

  // The save/read group of a result: keeps a copy of the name in the name
  // store, then enrolls "Save " + name + " to file" (writes the result's
  // text, with the run's output so far beside it), "Read " + name +
  // " from file", and the file panels "Save " + name + "..." and "Read " +
  // name + "..." (which redraws the result after reading it), each with a
  // command of its name that makes the panel anew at every run.
  void group(std::string const& name, Result& result, std::ostringstream& output) {
    std::string const& stored = groupNames().emplace_back(name);
    commandFactory_.template enroll<SaveToFileCommand>("Save " + stored + " to file", result, output);
    commandFactory_.template enroll<ReadFromFileCommand>("Read " + stored + " from file", result);
    panelFactory_.template enroll<SaveToFilePanel>("Save " + stored + "...", stored);
    commandFactory_.template enroll<PanelCreatorCommand<SaveToFilePanel>>("Save " + stored + "...", panelFactory_,
                                                                          always());
    panelFactory_.template enroll<ReadFromFilePanel>("Read " + stored + "...", stored, always());
    commandFactory_.template enroll<PanelCreatorCommand<ReadFromFilePanel>>("Read " + stored + "...",
                                                                            panelFactory_, always());
  }
  // The flag of the file panels: recreated at every run, redraw after read.
  static bool const& always() {
    static bool const flag = true;
    return flag;
  }
  // The names of the save/read groups, kept for the whole process.
  static std::list<std::string>& groupNames() {
    static std::list<std::string> names;
    return names;
  }

  CommandFactory& commandFactory_;
  PanelFactory& panelFactory_;
};
