#pragma once
// Saving a result to a file and reading it back.
//
// Save: the file name is the argument text trimmed, with the extension that
// the output style picks (".zul" internal, ".txt" Octave/Matlab data, ".m"
// Octave/Matlab program). An existing file is never overwritten: the name
// gets a counter (curve.zul, curve1.zul, curve2.zul, ...). In the internal
// style a companion file name + ".in" receives the run's journal so far (the
// copy of standard output), and the counter is raised until both the file
// and its companion are free, so that the pair belongs together. A name
// whose check fails other than for want of the file (too long, a loop of
// symbolic links, a folder that may not be searched) is refused with one
// error line naming the file and the reason, and nothing is written. A
// result without a text form in the chosen style says so on a counted
// warning line, and no file is written either.
//
// Read: the file name is the argument text trimmed, as it stands; the result
// is read with its extract and is neither made, drawn nor stored.

#include <sstream>
#include <stdexcept>
#include <string>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "commands/Command.h"

class SaveToFileCommand : public Command {
public:
  SaveToFileCommand(Insertable& result, std::ostringstream& journal)
      : result_(result), journal_(journal) {}
  void execute(std::string const& args) override;

  // A name whose existence cannot be told: its text names the file and the
  // reason.
  class Unusable : public std::runtime_error {
  public:
    Unusable(std::string const& name, std::string const& reason);
  };

  // The name of the file a save with this base name writes now; throws
  // Unusable when the check of a candidate fails.
  static std::string fileName(std::string const& base);

private:
  Insertable& result_;
  std::ostringstream& journal_;
};

class ReadFromFileCommand : public Command {
public:
  explicit ReadFromFileCommand(Extractable& result) : result_(result) {}
  void execute(std::string const& args) override;

private:
  Extractable& result_;
};
