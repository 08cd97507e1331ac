#pragma once
// The output file "run.out" of a run in a test's folder, read again by a
// batch run of the program without a display: its exit status, standard
// error and output file ("replay.out").
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "TestFiles.h"

struct BatchReplay {
  int status = -1;
  std::string err;
  std::string out;
};

inline BatchReplay replayInBatch(std::filesystem::path const& dir) {
  std::string const batch = "cd '" + dir.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                            "/bin/zul' -p batch -i run.out -o replay.out < /dev/null > stdout.txt 2> replay.err";
  int const raw = std::system(batch.c_str());
  BatchReplay replay;
  replay.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  replay.err = runfiles::readFile(dir / "replay.err");
  replay.out = runfiles::readFile(dir / "replay.out");
  return replay;
}
