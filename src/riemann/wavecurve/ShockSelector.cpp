/*
 * Takes one representative type for each polyline and drops the line when the family in force does
 * not keep that type.
 */
#include "riemann/wavecurve/ShockSelector.h"

#include "loci/Classification.h"

bool ShockSelector<2>::keep(ViscSignsType type) const {
  switch (family_) {
    case Family::Slow:
      return type == ViscSignsType::Slow_Shock || type == ViscSignsType::Complex_Slow_Shock;
    case Family::Fast:
      return type == ViscSignsType::Fast_Shock || type == ViscSignsType::Complex_Fast_Shock;
    default:
      return false;
  }
}

bool ShockSelector<2>::shouldRemove(Line const& line) const {
  return !keep(Classification<2, 2, ClassPoint<2>>::viscSignsType(line));
}

// The list unlinks the dropped lines, so references to the remaining ones stay valid.
void ShockSelector<2>::filter(std::list<Line>& lines) const {
  lines.remove_if([this](Line const& line) { return shouldRemove(line); });
}
