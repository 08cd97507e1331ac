#pragma once
// One component of a two-component field as a scalar jet: its zero set is
// the isocline where the field turns vertical (component 0) or horizontal
// (component 1).
#include <cstdint>

#include "concept/Jet.h"

template <std::size_t N>
class IsoclineJet;

template <>
class IsoclineJet<2> : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;

  IsoclineJet(Jet<2, 2> const& field, std::uint64_t const& component);

  // Component k of the field and, for order 1 or more, row k of its
  // Jacobian; second derivatives are left as they are. An index other than
  // 0 or 1 throws std::out_of_range.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& x, unsigned order) const override;

private:
  Jet<2, 2> const& field_;
  std::uint64_t const& component_;
};
