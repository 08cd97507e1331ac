#include "results/RunningLine.h"

#include "commands/Parser.h"

std::string const& RunningLine::text() { return Parser::currentLine(); }
