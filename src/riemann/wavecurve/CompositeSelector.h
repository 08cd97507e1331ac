#pragma once
// Keeps, of the single-signed polylines of a classified extension, the
// sonic shocks that end composite waves of one family and sense: a forward
// composite wave ends in a left-sonic shock (the characteristic speed of
// the left state equals the shock speed), a backward one in a right-sonic
// shock. Slow with Forward keeps "Slow_Left_Sonic_0+-+", Slow with any
// other sense "Slow_Right_Sonic_++0+"; any other family with Forward keeps
// "Fast_Left_Sonic_-0--", with any other sense "Fast_Right_Sonic_-+-0".
// The family and sense are the caller's live values, read at every call.
#include <cstddef>
#include <list>

#include "numerics/basics/Family.h"
#include "numerics/conslaw/ClassPoint.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class CompositeSelector;

template <>
class CompositeSelector<2> {
public:
  using Line = std::list<ClassShockPoint<2>>;

  CompositeSelector(Family const& family, Sense const& sense) : family_(family), sense_(sense) {}

  bool keep(ViscSignsType type) const;
  // Whether the polyline's type (its first point's with fewer than three
  // points, else its second point's) is not kept.
  bool shouldRemove(Line const& line) const;
  // Removes the polylines not kept, in place, keeping the order of the rest.
  void filter(std::list<Line>& lines) const;

private:
  Family const& family_;
  Sense const& sense_;
};
