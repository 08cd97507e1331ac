#pragma once
// The entry of the application library: turns the command line into a run
// on the model of the plug-in that the launcher loaded. Returns the run's
// exit status: the command-line library's code after an option error (0 for
// help and version), 1 when the run could not start, when a named input file
// cannot be opened, when a command line failed or an exception escaped the
// run, and 0 otherwise.
int ZULmain(int argc, char** argv);
