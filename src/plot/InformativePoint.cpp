/*
 * Draws the point and its text at the same origin, reading the referenced coordinates at each call
 * so that a moved point shows its new position.
 */
#include "plot/InformativePoint.h"

#include <sstream>

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"

// The argument is ignored. Clearing the speed keeps a value belonging to an earlier state from
// being paired with the new one.
template <std::size_t N>
void InformativePoint<N>::store(bool) {
  CurrentStateSpeed<N>::setState(point_, "InformativePoint::store");
  CurrentStateSpeed<N>::unsetSpeed("InformativePoint::store");
}

template <std::size_t N>
plenar::GeomObj InformativePoint<N>::geomObj(plenar::Space const& space) const {
  std::ostringstream os;
  os << label_ << point_;
  plenar::Text text(space, os.str(), plenar::Text::defaultSize(), plenar::Graphics::BelowRight);
  plenar::Point p(space);
  for (std::size_t i = 0; i < N; ++i) {
    text.origin(i) = point_[i];
    p[i] = point_[i];
  }
  plenar::Scene scene(space);
  scene.add(text);
  scene.add(p);
  return scene;
}

template class InformativePoint<2>;
template class InformativePoint<3>;
