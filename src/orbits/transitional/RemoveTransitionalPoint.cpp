/*
 * Scans the interior list and the curves for the nearest sample, remembering the list that owns it
 * so that it can be erased there. make must run before store, which builds its key from the state
 * make leaves in point_.
 */
#include "orbits/transitional/RemoveTransitionalPoint.h"

#include <limits>
#include <sstream>

#include "results/ResultTable.h"

void RemoveTransitionalPoint<2>::make() {
  double best = std::numeric_limits<double>::max();
  std::list<TransMapPoint<2>>* owner = nullptr;
  std::list<TransMapPoint<2>>::iterator found;
  std::list<std::list<TransMapPoint<2>>>::iterator foundCurve = curves_.end();
  auto const search = [&](std::list<TransMapPoint<2>>& list, auto curve) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      double const d = VecMat::norm(it->refState_ - point_);
      if (d < best) best = d, owner = &list, found = it, foundCurve = curve;
    }
  };
  // The end iterator marks the interior list, so emptying that list never erases a curve.
  search(points_, curves_.end());
  for (auto curve = curves_.begin(); curve != curves_.end(); ++curve) search(*curve, curve);
  if (owner == nullptr) return;
  // Copied before the erase, which invalidates the iterator.
  point_ = found->refState_;
  owner->erase(found);
  if (foundCurve != curves_.end() && foundCurve->empty()) curves_.erase(foundCurve);
}

void RemoveTransitionalPoint<2>::store(bool keep) {
  if (!keep) return;
  std::ostringstream key;
  key << "Add Transitional Point at point: " << point_;
  ResultTable::erase(key.str());
}

std::string const& RemoveTransitionalPoint<2>::name() const {
  static std::string const text = "RemoveTransitionalPoint";
  return text;
}
