#pragma once
// A value copied from one place to another when made. Built from the
// destination, then the source (the order in which the application passes
// them); the source is read at every make.

#include "numerics/basics/FixedVector.h"
#include "results/Result.h"
#include "results/StateSlots.h"

template <class T>
class CopyResult : public Result {
public:
  CopyResult(T& destination, T const& source) : source_(source), destination_(destination) {}
  void make() override {
    destination_ = source_;
    StateSlots::wrote(destination_, "CopyResult");
  }

private:
  T const& source_;
  T& destination_;
};

extern template class CopyResult<double>;
extern template class CopyResult<VecMat::FixedVector<double, 2>>;
