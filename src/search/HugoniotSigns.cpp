/*
 * Snaps the picked point to the classified Hugoniot locus and keeps the viscous-sign type found
 * there as text. make does the search and fills the text, which info then places at the ending
 * point.
 */
#include "search/HugoniotSigns.h"

#include <iostream>
#include <sstream>

#include "plenar/Text.h"
#include "search/ClassStateClosestPoint.h"
#include "settings/InfoMessage.h"
#include "helia/ErrorLines.h"

void HugoniotSigns::make() {
  Hugoniot<2> const& locus = hugoniot_.selected();
  // The search writes into a local, so the starting point, which is also its guess, changes only
  // after a success.
  VecMat::FixedVector<double, 2> found;
  ClassStateClosestPoint<2> search("Hugoniot", locus.classification(), scales_, locus.refState(), startingPoint_,
                                   found);
  search.make();
  if (!search.found_) {
    std::string message = std::string(ErrorLines::WARNING_MARKER) + "no closest point was found";
    if (locus.classification().plCurve().empty()) message += "; hugoniot locus is empty";
    // Only standard error gets the line break; the info line shows the bare message.
    ErrorLines::write(message + '\n');
    InfoMessage::display_message(message);
    return;
  }
  startingPoint_ = found;
  std::ostringstream os;
  os << search.solIterator->viscSignsType_;
  text_ = os.str();
}

std::string const& HugoniotSigns::name() const {
  static std::string const n = "Hugoniot Signs";
  return n;
}

plenar::GeomObj HugoniotSigns::info(plenar::Space const& space) const {
  plenar::Text text(space, text_, plenar::Text::defaultSize(), bestTextPosition());
  text.origin(0) = endingPoint_[0];
  text.origin(1) = endingPoint_[1];
  return text;
}
