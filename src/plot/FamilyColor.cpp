/*
 * Chooses the colour with one switch, whose default branch also catches values without a case.
 */
#include "plot/FamilyColor.h"

plenar::Color familyToColor(Family family) {
  switch (family) {
    case Family::Slow:
      return plenar::Color::DODGERBLUE;
    case Family::Fast:
      return plenar::Color::RED;
    case Family::Transitional:
      return plenar::Color::LIME;
    default:
      return plenar::Color::WHITE;
  }
}
