/*
 * Looks up the map sample nearest to a state by a linear pass over both sample lists. make()
 * leaves its result in one optional copy, which the warnings and the picture read, so before
 * make() the picture is an empty scene.
 */
#include "orbits/transitional/TransitionalCorrespondence.h"

#include <limits>

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"

void TransitionalCorrespondence<2>::make() {
  // Without this reset, a run over an emptied map would keep showing the sample of the run before.
  found_.reset();
  // Both searches share this distance, so an interior sample has to beat the best boundary sample.
  // A distance that is NaN fails the comparison and is not chosen.
  double best = std::numeric_limits<double>::max();
  auto const search = [&](std::list<TransMapPoint<2>> const& list) {
    for (TransMapPoint<2> const& p : list) {
      double const d = VecMat::norm(state_ - p.refState_);
      if (d < best) best = d, found_ = p;
    }
  };
  for (auto const& curve : curves_) search(curve);
  search(points_);
}

void TransitionalCorrespondence<2>::store(bool keep) {
  // Nothing to pick is an ordinary outcome before the map is made; a drag
  // (no keep) passes over it without a word at every step.
  if (!keep) return;
  if (!found_)
    ErrorLines::warning("TransitionalCorrespondence<N>::store(): there are no transitional map points\n");
  else if (!found_->connection_)
    ErrorLines::warning("TransitionalCorrespondence<N>::store(): the transitional map point nearest to ", state_,
                        " has no connection\n");
}

std::string const& TransitionalCorrespondence<2>::name() const {
  static std::string const text = "TransitionalCorrespondence";
  return text;
}

plenar::GeomObj TransitionalCorrespondence<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (found_ && found_->connection_) scene.add(found_->connection_->geomObj(space));
  return scene;
}
