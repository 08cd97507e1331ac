/*
 * Sifts polylines by classification type: filter tests each through shouldRemove, which classifies
 * the line and lets keep compare the result with the one type that family and sense select.
 */
#include "riemann/wavecurve/CompositeSelector.h"

#include "loci/Classification.h"

bool CompositeSelector<2>::keep(ViscSignsType type) const {
  bool const forward = sense_ == Sense::Forward;
  if (family_ == Family::Slow)
    return type == (forward ? ViscSignsType::Slow_Left_Sonic : ViscSignsType::Slow_Right_Sonic);
  return type == (forward ? ViscSignsType::Fast_Left_Sonic : ViscSignsType::Fast_Right_Sonic);
}

bool CompositeSelector<2>::shouldRemove(Line const& line) const {
  return !keep(Classification<2, 4, ClassShockPoint<2>>::viscSignsType(line));
}

// Erases list nodes without moving the others, so iterators and references to the surviving
// polylines stay valid.
void CompositeSelector<2>::filter(std::list<Line>& lines) const {
  lines.remove_if([this](Line const& line) { return shouldRemove(line); });
}
