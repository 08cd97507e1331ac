#pragma once
// On a fatal signal (segmentation fault, bus error, illegal instruction,
// floating-point trap, abort) writes the signal and a back trace of the
// failing thread to standard error, then ends the process by that signal.
void init_backtrace(int argc, char** argv);
