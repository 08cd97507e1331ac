#pragma once
// The member templates of Curtain that depend on the point kind: for the
// explicit instantiations of Curtain.cpp and of the point kinds defined
// beside their points (the transitional map's, in orbits).
#include "helia/ErrorLines.h"
#include "helia/StringUtilities.h"
#include "search/Curtain.h"

template <class P, std::size_t N, class R>
void Curtain<P, N, R>::make() {
  search_.make();
  stopped_ = false;
  states_.clear();
  if (!search_.found_)
    ErrorLines::warning("Curtain<P, N>::make(): closest point not found\n");
  else
    for (auto it = search_.solBegin_; it != search_.solEnd_; ++it)
      states_.push_back(search_.interpolatable_.state(*it));
  curveName_ = stripSurroundingWhiteSpace(surfaceCurve_);
}

template <class P, std::size_t N, class R>
plenar::GeomObj Curtain<P, N, R>::geomObj(plenar::Space const&) const {
  // The walk's own copies: a line may remake this very curtain.
  if (stopped_) return plenar::GeomObj();
  std::vector<DVec> const states = states_;
  std::string const name = curveName_;
  if (!CurtainWalk::walk(states, name, pointFrequency_, saveCurtain_)) stopped_ = true;
  return plenar::GeomObj();
}
