#pragma once
// An unclassified Hugoniot locus that owns its reference state instead of
// following a setting: the locus held by stored copies of a classified
// locus, so that a stored copy keeps the reference state it was computed
// for whatever the live setting does later. store does nothing.
#include <cstddef>

#include "loci/UnclassifiedHugoniot.h"

template <std::size_t N>
class StandaloneUnclassifiedHugoniot;

namespace loci_detail {
// Holds the owned state so that it is built before the locus that follows it.
struct OwnedRefState {
  VecMat::FixedVector<double, 2> ownRefState_{0.0};
};
}  // namespace loci_detail

template <>
class StandaloneUnclassifiedHugoniot<2> : private loci_detail::OwnedRefState, public UnclassifiedHugoniot<2> {
public:
  StandaloneUnclassifiedHugoniot() : UnclassifiedHugoniot<2>(ownRefState_) {}
  // A copy follows its own state.
  StandaloneUnclassifiedHugoniot(StandaloneUnclassifiedHugoniot const& other)
      : OwnedRefState(other), UnclassifiedHugoniot<2>(ownRefState_) {
    copyFrom(other);
  }
  // The locus of another result, with its own copy of that reference state
  // and, as every copy of a result, sharing the pictures the other drew.
  explicit StandaloneUnclassifiedHugoniot(UnclassifiedHugoniot<2> const& other)
      : UnclassifiedHugoniot<2>(ownRefState_) {
    ownRefState_ = other.actual_refState_;
    copyFrom(other);
    elemList() = other.elemList();
    swapList() = other.swapList();
  }

  // The same without the other's points: for a stored copy that keeps
  // them in compact form until they are read.
  struct WithoutPoints {};
  StandaloneUnclassifiedHugoniot(UnclassifiedHugoniot<2> const& other, WithoutPoints)
      : UnclassifiedHugoniot<2>(ownRefState_) {
    ownRefState_ = other.actual_refState_;
    actual_refState_ = other.actual_refState_;
    elemList() = other.elemList();
    swapList() = other.swapList();
  }

  void store(bool) override {}

  DVec& ownRefState() { return ownRefState_; }

private:
  void copyFrom(UnclassifiedHugoniot<2> const& other) {
    cCurve_ = other.cCurve_;
    actual_refState_ = other.actual_refState_;
  }
};
