#pragma once
// "Quit": calls the callable it was bound to (the event loop's stop).

#include <functional>
#include <string>

#include "commands/Command.h"

class QuitCommand : public Command {
public:
  explicit QuitCommand(std::function<void()> quit) : quit_(std::move(quit)) {}
  void execute(std::string const&) override {
    if (quit_) quit_();
  }

private:
  std::function<void()> quit_;
};
