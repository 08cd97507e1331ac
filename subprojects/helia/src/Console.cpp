/*
 * Prompts on standard error, then discards one input line.
 */
#include "Console.h"

#include "IO.h"

#include <iostream>
#include <string>
#include <unistd.h>

void ask_to_continue() {
  if (IO::inputIsRedirected() || !isatty(STDIN_FILENO)) return;
  std::cerr << "Press Enter to continue..." << std::flush;
  std::string line;
  std::getline(std::cin, line);
  // End of input here must not make later reads fail.
  std::cin.clear();
}
