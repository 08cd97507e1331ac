#pragma once
// Assigns a source value to a destination; the arguments are ignored. Bound
// to a setting, the command writes the setting's stored value directly (no
// journal line, no widget update).

#include <string>

#include "commands/Command.h"
#include "numerics/basics/FixedVector.h"

template <class S, class D>
class CopyCommand : public Command {
public:
  CopyCommand(S& source, D& destination) : source_(source), destination_(destination) {}
  void execute(std::string const&) override { destination_ = source_; }

private:
  S& source_;
  D& destination_;
};

extern template class CopyCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
