#pragma once
// The replay of a speed picked on a wave curve: reads the speed like
// AtTypeCommand<double> and makes, draws and stores the result with the
// flag "Set System Via Shock Speed" on, as the pick did (the profile system
// then takes the speed given instead of the reference shock's). The flag is
// back as it was afterwards, also when the make throws.
#include <istream>

#include "commands/AtTypeCommand.h"

class SpeedGivenCommand : public AtTypeCommand<double> {
public:
  SpeedGivenCommand(plenar::SourceScene& scene, double& speed, Result& result, bool& speedGiven)
      : AtTypeCommand<double>(scene, speed, result), speedGiven_(speedGiven) {}

  using AtTypeCommand<double>::execute;
  void execute(std::istream& is) override;

private:
  bool& speedGiven_;
};
