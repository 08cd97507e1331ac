/*
 * Both methods read selected_ through its reference when called, so they use the point as it is
 * then, not as it was at construction.
 */
#include "gui/SelectState.h"

#include "plenar/Point.h"

void SelectState::store(bool) { CurrentStateSpeed<2>::setState(selected_, "SelectState::store"); }

plenar::GeomObj SelectState::geomObj(plenar::Space const& space) const {
  plenar::Point p(space);
  p[0] = selected_[0];
  p[1] = selected_[1];
  return p;
}
