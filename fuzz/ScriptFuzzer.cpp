// Fuzz target: an input script run by the command loop through the parser,
// as "Read Ignoring Pauses" runs the input file: line splitting, pause, quit,
// comment, debug and panel lines, continuations, header and label lines,
// table listings and replayed lines passed over, and read lines. The command
// store holds a few commands that record what they receive, a command that
// throws, and the read command itself over the same input, so no line does
// real work: the target fuzzes what reads the lines, not what they compute.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "helia/IO.h"
#include "plenar/SourceSceneRefList.h"
#include "commands/Command.h"
#include "commands/CommandStore.h"
#include "results/Factory.h"
#include "commands/Parser.h"
#include "commands/ReadCommand.h"
#include "settings/AppEnums.h"
#include "settings/NumericsEnums.h"
#include "settings/InfoMessage.h"

// The info line shows the echoed lines in the GUI; a script run without
// one shows them nowhere. (The settings that carry the info line cannot be
// built by clang 14, see CMakeLists.txt.)
void InfoMessage::display_message(std::string) {}

namespace {

class Recording : public Command {
public:
  void execute(std::string const& args) override { received += args.size(); }
  static inline std::size_t received = 0;
};

class Throwing : public Command {
public:
  void execute(std::string const& args) override { throw std::out_of_range("no such word '" + args + "'"); }
};

struct Language {
  Language() {
    factory.enroll<Recording>("Quit");
    factory.enroll<Recording>("Hugoniot");
    factory.enroll<Recording>("Hugoniot at point");
    factory.enroll<Recording>("Family");
    factory.enroll<Throwing>("Throw");
    factory.enroll<ReadCommand>("Read", scenes, label, stopAtPauses);
    factory.enroll<ReadCommand>("Read Ignoring Pauses", scenes, label, ignorePauses);
    Parser::setup(store, inputMode, ignorePanels);
  }
  CommandFactory factory;
  CommandStore store{factory};
  InputMode inputMode = InputMode::Mouse;
  bool ignorePanels = false;
  plenar::SourceSceneRefList scenes;
  std::string label = "# Tamsin Model";
  bool stopAtPauses = false;
  bool ignorePauses = true;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The echo and the warnings would flood the fuzzer's output.
  std::cout.setstate(std::ios::badbit);
  std::cerr.setstate(std::ios::badbit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  static Language language;
  std::istringstream input(std::string(reinterpret_cast<char const*>(data), size));
  // The script is the redirected standard input, as an input file is.
  IO::redirect_input(input);
  Parser::parse_line("Read Ignoring Pauses", true, false);
  IO::restore_input();
  std::cout.clear(std::ios::badbit);
  return 0;
}
