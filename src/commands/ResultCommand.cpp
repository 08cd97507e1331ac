/*
 * Hands a bound result the scene list of its binding, making it before drawing and storing it.
 */
#include "commands/ResultCommand.h"

void ResultCommand::execute(std::string const&) {
  result_.make();
  result_.draw(scenes_.sceneList(), false);
  result_.store(true);
}

void RedrawCommand::execute(std::string const&) { result_.draw(scenes_.sceneList(), false); }
