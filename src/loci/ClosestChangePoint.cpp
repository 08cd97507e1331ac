/*
 * Snaps a state to the nearest change point of the selected Hugoniot locus, overwriting the state
 * in place. The consult applies the same step to its own picked point and then labels it with the
 * type found.
 */
#include "loci/ClosestChangePoint.h"

#include <sstream>

#include "plenar/Point.h"
#include "plenar/Text.h"
#include "settings/EnumIO.h"
#include "results/StateSlots.h"

void ClosestChangePoint::make() {
  HugoniotClassification<2> const& c = selector_.selected().classification();
  changePoint_ = c.closestChangePoint(state_, ViscSignsType::Unrecognized);
  // state_ is a reference, so the owner's vector changes and a second make starts from the snapped
  // point.
  state_ = changePoint_.coords_;
  StateSlots::wrote(state_, "ClosestChangePoint::make");
}

std::string const& ClosestChangePoint::name() const {
  static std::string const n = "Change Point";
  return n;
}

plenar::GeomObj ClosestChangePoint::geomObj(plenar::Space const& space) const {
  plenar::Point p(space);
  p[0] = state_[0];
  p[1] = state_[1];
  return p;
}

void ClosestChangePointConsult::make() {
  Consult::make();
  // closest_ is bound to startingPoint_, so this moves the consult's own starting point.
  closest_.make();
}

plenar::GeomObj ClosestChangePointConsult::info(plenar::Space const& space) const {
  std::ostringstream os;
  os << closest_.changePoint().viscSignsType_;
  plenar::Text text(space, os.str(), plenar::Text::defaultSize(), bestTextPosition());
  text.origin(0) = endingPoint_[0];
  text.origin(1) = endingPoint_[1];
  return text;
}
