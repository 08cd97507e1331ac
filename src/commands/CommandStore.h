#pragma once
// The commands made so far, by name.
//
// A command is created through the command factory on the first line that
// names it and kept for the rest of the run, so commands may keep state
// between runs. An unregistered name gets the factory's default command
// (after its one warning), which then runs silently.

#include <map>
#include <memory>
#include <string>

#include "commands/Command.h"
#include "results/Factory.h"

using CommandFactory = Factory<Command, UnrecognizedCommand>;

class CommandStore {
public:
  explicit CommandStore(CommandFactory const& factory) : factory_(factory) {}

  // Makes sure that a command object for the name exists.
  void store(std::string name) const;
  // Stores, then runs the command with the argument text.
  void execute(std::string name, std::string args) const;

  CommandFactory const& factory() const { return factory_; }

private:
  CommandFactory const& factory_;
  mutable std::map<std::string, std::unique_ptr<Command>> commandStoreMap_;
};
