#pragma once
// Batch runs of the program on scripts, for the end-to-end tests: each test
// in a folder of its own, the script written there, the program run without
// a display, and its status, standard output and standard error read back.
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "StreamCapture.h"
#include "TestFiles.h"

namespace runfiles {

// The standard error of a run without the warning about the missing model
// line of a hand-written script (its replay has the line).
inline std::string withoutHeaderWarning(std::string err) {
  std::string const header = "WARNING: '# Tamsin Model' line is missing from the input file\n";
  if (err.rfind(header, 0) == 0) err.erase(0, header.size());
  return err;
}

// The keys of the stored-result table as "Display Table" prints them (each
// quoted, followed by the object's address).
inline std::vector<std::string> tableKeys(std::string const& printed) {
  std::vector<std::string> keys;
  for (auto const& l : lines(printed))
    if (!l.empty() && l[0] == '\'') keys.push_back(l.substr(1, l.rfind('\'') - 1));
  return keys;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class BatchRun : public TestFolder {
protected:
  // A batch run of the script, writing the run file `out`.
  Outcome batch(std::vector<std::string> const& script, std::string const& out) {
    std::string text;
    for (auto const& l : script) text += l + "\n";
    writeFile(dir_ / "script", text);
    return runFile("script", out);
  }
  Outcome runFile(std::string const& in, std::string const& out) {
    std::string const command = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                                "/bin/zul' -p batch -i " + in + " -o " + out +
                                " < /dev/null > stdout.txt 2> stderr.txt";
    int const raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir_ / "stdout.txt"), readFile(dir_ / "stderr.txt")};
  }
  // The echoed lines of a run file, after its header and label.
  std::vector<std::string> journal(std::string const& file) {
    std::vector<std::string> all = lines(readFile(dir_ / file));
    if (all.size() < 2) return {};
    return {all.begin() + 2, all.end()};
  }
};

}  // namespace runfiles
