#pragma once
// The values f(y) of an orbit's field at the last two points asked, shared
// by the stopping criteria of one orbit that read the field: after the step
// from y0 to y1, "MinNormRHS" asks for f(y1), and after the following step,
// from y1 to y2, it asks for f(y2) before the step-size control
// ("HomogeneousOrbit") asks for f at the current point y1.
//
// A memo made to remember answers a point bit for bit equal to one of the
// last two with the value evaluated for it, without evaluating the jet
// again; that is sound only while the field stays the same between the
// questions, so the owner makes a remembering memo only for an orbit whose
// field is fixed for a whole run (a viscous-profile orbit), and a fresh memo
// for each run. A memo made not to remember evaluates at every question.
#include <cstddef>

#include "concept/Jet.h"

template <std::size_t N>
class FieldValueMemo {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  FieldValueMemo(Jet<N, N> const& jet, bool remembers) : jet_(jet), remembers_(remembers) {}
  FieldValueMemo(FieldValueMemo const&) = delete;
  FieldValueMemo& operator=(FieldValueMemo const&) = delete;

  // f(y).
  DVecN value(DVecN const& y) const;

private:
  Jet<N, N> const& jet_;
  bool remembers_;
  // The points and values asked last, the newer one at `newest_`.
  struct Entry {
    bool known = false;
    DVecN point;
    DVecN value;
  };
  mutable Entry entries_[2];
  mutable unsigned newest_ = 0;
};

extern template class FieldValueMemo<2>;
