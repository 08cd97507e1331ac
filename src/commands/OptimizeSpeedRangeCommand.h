#pragma once
// "Optimize Speed Range": makes the speed-range optimiser it is bound to (a
// result whose make runs the optimisation); the arguments are ignored.

#include <string>

#include "commands/Command.h"
#include "results/Result.h"

class OptimizeSpeedRangeCommand : public Command {
public:
  explicit OptimizeSpeedRangeCommand(Result& optimiser) : optimiser_(optimiser) {}
  void execute(std::string const&) override { optimiser_.make(); }

private:
  Result& optimiser_;
};
