#pragma once
// Counts the lines written to standard output, so that a mouse listener can
// tell whether anything else has been written since its own last line.
//
// A listener's echo lines are continuation lines of the line that armed it:
// read back, they join the last line before them that is not itself a
// continuation. When something else was written in between (a setting's
// journal line, an automatic save, another listener), the listener must
// write its arming line again before its next echo.
//
// The counter is a relay buffer on standard output (IO.h), installed on
// first use below any other relay there: it passes every character on and
// counts the line feeds. A redirection of standard output reaches the buffer
// it relays to, so the count goes on across redirections, and a relay above
// it that goes gives standard output back to the counter.
#include <cstdint>

namespace OutputLines {
// Installs the counter if it is not installed yet; the number of lines
// written to standard output since.
std::uint64_t count();
}  // namespace OutputLines
