#pragma once
// A command that reads one value from its arguments into a bound variable.
// A value that cannot be read refuses the line: one "WARNING: " line naming
// the command line, counted as a failed line, and the variable keeps the
// value it had.

#include <iostream>
#include <string>
#include <typeinfo>

#include "helia/Debug.h"
#include "commands/Command.h"
#include "commands/Parser.h"
#include "numerics/basics/FixedVector.h"
#include "commands/CommandsChannels.h"
#include "results/StateSlots.h"

template <class T>
class ChoiceCommand : public ExtractableCommand {
public:
  explicit ChoiceCommand(T& val) : val_(val) {
    if (Debug::debugging(CommandsChannels::command))
      std::cerr << "Entering ChoiceCommand constructor\n"
                << "T = " << typeid(T).name() << '\n'
                << "val_ = " << val_ << '\n'
                << "Leaving ChoiceCommand constructor\n";
  }

  void execute(std::string const& args) override {
    bool const debug = Debug::debugging(CommandsChannels::command);
    if (debug)
      std::cerr << "Entering ChoiceCommand::execute()\n"
                << "args = " << args << '\n'
                << "T = " << typeid(T).name() << '\n';
    ExtractableCommand::execute(args);
    if (debug) std::cerr << "Leaving ChoiceCommand::execute()\n";
  }
  void execute(std::istream& is) override { read(is); }

  // Reads the value; false, with the bound value unchanged, when it cannot
  // be read. A stream that failed before (an earlier value of the same line)
  // has been reported already.
  bool read(std::istream& is) {
    bool const wasGood = !is.fail();
    T value = val_;
    is >> value;
    if (is.fail()) {
      if (wasGood) Parser::reportUnreadableArguments(std::string("ChoiceCommand<") + typeid(T).name() + ">");
      return false;
    }
    val_ = value;
    StateSlots::wrote(val_, "ChoiceCommand");
    return true;
  }

protected:
  T& val_;
};

extern template class ChoiceCommand<double>;
extern template class ChoiceCommand<VecMat::FixedVector<double, 2>>;
extern template class ChoiceCommand<VecMat::FixedVector<double, 3>>;
