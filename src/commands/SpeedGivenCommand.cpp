/*
 * Sets a shared flag around the inherited execute and restores it through a local destructor.
 */
#include "commands/SpeedGivenCommand.h"

void SpeedGivenCommand::execute(std::istream& is) {
  struct Restore {
    bool& flag;
    bool const was;
    ~Restore() { flag = was; }
  } const restore{speedGiven_, speedGiven_};
  speedGiven_ = true;
  AtTypeCommand<double>::execute(is);
}
