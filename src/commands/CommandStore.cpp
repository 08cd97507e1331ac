/*
 * Creates commands on demand and runs them by name; a later line with the same name reaches the
 * same object.
 */
#include "commands/CommandStore.h"

#include <iostream>

#include "helia/Debug.h"
#include "commands/CommandsChannels.h"

void CommandStore::store(std::string name) const {
  if (commandStoreMap_.find(name) == commandStoreMap_.end()) {
    std::unique_ptr<Command> command = factory_.create(name);
    // The factory runs first, so if it throws, no entry is left behind. The move empties only this
    // function's copy; execute() still looks up its own name.
    commandStoreMap_.emplace(std::move(name), std::move(command));
  }
}

void CommandStore::execute(std::string name, std::string args) const {
  store(name);
  Command& command = *commandStoreMap_.at(name);
  command.execute(args);
  if (Debug::debugging(CommandsChannels::commandStore))
    std::cerr << "CommandStore::store(): name = '" << name << "', args = '" << args << "'\n"
              << "commandStoreMap_[name].get() = " << static_cast<void const*>(&command) << '\n';
}
