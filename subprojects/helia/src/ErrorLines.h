#pragma once
// The failures of a run, counted where they are reported.
//
// Every "ERROR: " line written on standard error marks a failure, and a batch
// run that wrote one ends with status 1. The command layer counts the lines
// it reports itself (a command that threw, a file that cannot be opened);
// code below it that writes an error line of its own and goes on (a singular
// pivot, a failed integration step, an exception caught in a solver's
// callback or on a worker thread) writes it through report(), which counts it
// in the same place. The count is shared by all threads.
#include <atomic>
#include <cstddef>
#include <string>

namespace ErrorLines {

// The number of failures reported since the program started.
std::atomic<std::size_t>& count();

// Writes the text (whole lines, the first beginning "ERROR: ") on standard
// error in one piece, so that lines of several threads do not mix, and
// counts one failure.
void report(std::string const& text);

}  // namespace ErrorLines
