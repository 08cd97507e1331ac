#include "results/RunningLine.h"

#include "commands/Parser.h"

std::string const& RunningLine::text() { return Parser::currentLine(); }

std::string RunningLine::keyOr(std::string const& otherwise) { return text().empty() ? otherwise : text(); }
