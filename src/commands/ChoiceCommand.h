#pragma once
// A command that reads one value from its arguments into a bound variable.
// A value that cannot be read is reported with one "WARNING: " line naming
// the command line; the variable keeps what the reader left in it.

#include <iostream>
#include <string>
#include <typeinfo>

#include "Debug.h"
#include "commands/Command.h"
#include "commands/Parser.h"
#include "numerics/basics/FixedVector.h"
#include "commands/CommandsChannels.h"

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
  void execute(std::istream& is) override {
    // A stream that failed before (an earlier value of the same line) has
    // been reported already.
    bool const wasGood = !is.fail();
    is >> val_;
    if (wasGood && is.fail())
      Parser::reportUnreadableArguments(std::string("ChoiceCommand<") + typeid(T).name() + ">");
  }

protected:
  T& val_;
};

extern template class ChoiceCommand<double>;
extern template class ChoiceCommand<VecMat::FixedVector<double, 2>>;
extern template class ChoiceCommand<VecMat::FixedVector<double, 3>>;
