#include "commands/FileCommands.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include <cerrno>
#include <sys/stat.h>

#include "helia/ErrorLines.h"
#include "helia/SaveFile.h"
#include "helia/StringUtilities.h"
#include "results/Makeable.h"
#include "commands/Parser.h"

namespace {

std::string extension() {
  switch (Makeable::outputStyle()) {
    case OutputStyle::MatlabData: return ".txt";
    case OutputStyle::MatlabProgram: return ".m";
    default: return ".zul";
  }
}

// Whether a file of this name exists. Only "no such file" means free: any
// other failure of the check (a name too long, a loop of symbolic links, a
// folder that may not be searched, a component that is no folder) would
// fail again under every counter, so it ends the search.
bool taken(std::string const& name) {
  struct ::stat st;
  if (::lstat(name.c_str(), &st) == 0) return true;
  if (errno == ENOENT) return false;
  throw SaveToFileCommand::Unusable(name, std::error_code(errno, std::generic_category()).message());
}

}  // namespace

SaveToFileCommand::Unusable::Unusable(std::string const& name, std::string const& reason)
    : std::runtime_error("cannot open '" + name + "': " + reason) {}

std::string SaveToFileCommand::fileName(std::string const& base) {
  std::string const ext = extension();
  bool const companion = Makeable::outputStyle() == OutputStyle::Internal;
  auto free = [&](std::string const& name) {
    return !taken(name) && !(companion && taken(name + ".in"));
  };
  std::string name = base + ext;
  for (unsigned long counter = 1; !free(name); ++counter)
    name = base + std::to_string(counter) + ext;
  return name;
}

void SaveToFileCommand::execute(std::string const& args) {
  std::string name;
  try {
    name = fileName(stripSurroundingWhiteSpace(args));
  } catch (Unusable const& e) {
    Parser::error(e.what());
    return;
  }
  // The name is free, and stays so: a file made under it meanwhile is not
  // overwritten, the save fails instead.
  SaveFile file(name, SaveFile::Replace::never);
  if (!file.is_open()) {
    Parser::error("cannot open '" + name + "'");
    return;
  }
  {
    // A result that has no text form in this style says so on a counted
    // line and writes nothing: its file is abandoned rather than left empty.
    ErrorLines::Collection const refusals;
    file.stream() << result_;
    if (refusals.failures() > 0) return;
  }
  if (!file.commit()) {
    Parser::error("failed to save to '" + name + "'");
    return;
  }
  if (Makeable::outputStyle() != OutputStyle::Internal) return;
  std::cout.flush();
  // Problems with the companion are not reported.
  SaveFile in(name + ".in");
  in.stream() << journal_.str();
  in.commit();
}

void ReadFromFileCommand::execute(std::string const& args) {
  std::string const name = stripSurroundingWhiteSpace(args);
  std::ifstream file(name);
  if (!file) {
    Parser::error("cannot open '" + name + "'");
    return;
  }
  file >> result_;
  if (file.fail()) Parser::error("failed to read from '" + name + "'");
}
