#pragma once
// Assigns a source value to a destination; the arguments are ignored. Bound
// to a setting, the command writes the setting's stored value directly (no
// journal line, no widget update). Between shock waves, the destination may
// be the shock-wave part of a larger record (a point of the transitional
// map), which so receives the source shock.

#include <string>

#include "commands/Command.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/StateSlots.h"

template <class S, class D>
class CopyCommand : public Command {
public:
  CopyCommand(S& source, D& destination) : source_(source), destination_(destination) {}
  void execute(std::string const&) override {
    destination_ = source_;
    StateSlots::wrote(destination_, "CopyCommand");
  }

private:
  S& source_;
  D& destination_;
};

extern template class CopyCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
extern template class CopyCommand<ShockWave<2>, ShockWave<2>>;
