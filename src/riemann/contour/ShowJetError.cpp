/*
 * Collects the mapping's reference error at the point and renders it as text there.
 */
#include "riemann/contour/ShowJetError.h"

#include <ios>
#include <sstream>

#include "plenar/Text.h"

void ShowJetError<2, 2>::make() {
  mapping_.collect_reference_error(point_);
  error_ = mapping_.reference_error();
  // Copied, so the label stays at the computed state when the owner rewrites point_.
  drawnPoint_ = point_;
}

plenar::GeomObj ShowJetError<2, 2>::geomObj(plenar::Space const& space) const {
  std::ostringstream os;
  os << std::scientific;
  os.precision(2);
  os << error_;
  plenar::Text text(space, os.str(), plenar::Text::defaultSize(), plenar::Graphics::AboveRight);
  text.origin(0) = drawnPoint_[0];
  text.origin(1) = drawnPoint_[1];
  return text;
}
