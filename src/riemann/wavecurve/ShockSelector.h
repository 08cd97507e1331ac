#pragma once
// Keeps, of the single-signed polylines of a classified Hugoniot locus, the
// Lax shocks of one family: for Slow the types "Slow_Shock_++-+" and
// "Complex_Slow_Shock_+.-+", for Fast "Fast_Shock_-+--" and
// "Complex_Fast_Shock_-+-."; any other family keeps nothing. The sense does
// not decide which shocks are Lax shocks of the family (it only orients the
// curves later) and is not read. The family and sense are the caller's live
// values, read at every call.
#include <cstddef>
#include <list>

#include "numerics/basics/Family.h"
#include "numerics/conslaw/ClassPoint.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ShockSelector;

template <>
class ShockSelector<2> {
public:
  using Line = std::list<ClassPoint<2>>;

  ShockSelector(Family const& family, Sense const& sense) : family_(family), sense_(sense) {}

  bool keep(ViscSignsType type) const;
  // Whether the polyline's type (its first point's with fewer than three
  // points, else its second point's) is not kept.
  bool shouldRemove(Line const& line) const;
  // Removes the polylines not kept, in place, keeping the order of the rest.
  void filter(std::list<Line>& lines) const;

private:
  Family const& family_;
  [[maybe_unused]] Sense const& sense_;
};
