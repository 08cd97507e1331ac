#pragma once
// The registration object of the application: binds names to commands in
// the command registry (and, for the file dialogs, panels in the panel
// registry). Its creators keep references to what they are given, which
// must outlive the registries.
#include <string>

#include "commands/CommandStore.h"
#include "commands/NotifierExtractCommand.h"
#include "commands/PanelCreatorCommand.h"
#include "commands/SendReceiveCommand.h"
#include "settings/Monitor.h"
#include "settings/Notifier.h"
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

  CommandFactory& commandFactory_;
  PanelFactory& panelFactory_;
};
