/*
 * Tries the correspondence on every extension with a separate shock wave for each, then keeps the
 * result whose first state is nearest to the guess. Only after that choice is the shared output
 * shock written and the dependent result made for it.
 */
#include "extension/CurvesExtensionCorrespResult.h"

#include <limits>
#include <utility>
#include <vector>

#include "helia/ErrorLines.h"
#include "plenar/Scene.h"

namespace {

// The projection of the inner correspondence results: both sides.
Projection const& bothSides() {
  static Projection const both = Projection::Both;
  return both;
}

}  // namespace

void CurvesExtensionCorrespResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>::make() {
  // The result is built over *shock, so it is declared after it and therefore destroyed before it.
  struct Kept {
    std::unique_ptr<ShockWave<2>> shock;
    std::unique_ptr<Chosen> result;
    DVec first;
  };
  std::vector<Kept> kept;
  // Each extension's correspondence says itself when it finds nothing.
  if (extension_.extensions().empty())
    ErrorLines::warning("CurvesExtensionCorrespResult::make(): there is no extension to search (it is not made)\n");
  for (ExtensionClassified const& e : extension_.extensions()) {
    auto shock = std::make_unique<ShockWave<2>>();
    auto result = std::make_unique<Chosen>(law_, scales_, e.correspondence(), sense_, bothSides(), attributes_, guess_,
                                           *shock, dependent_);
    result->make();
    if (!result->found_) continue;
    DVec const first = shock->refState_;
    kept.push_back({std::move(shock), std::move(result), first});
  }
  if (kept.empty()) return;
  double best = std::numeric_limits<double>::infinity();
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    double const d = norm(kept[i].first - guess_);
    // An equal distance does not replace the earlier choice.
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  // The old result is released before the old shock it was built over; the reverse order would
  // leave it briefly without one.
  chosenResult_ = std::move(kept[chosen].result);
  chosenShock_ = std::move(kept[chosen].shock);
  shockWave_ = chosenResult_->shockWave_;
  outShock_ = shockWave_;
  // Must follow the assignment to outShock_, since the trials above last made the dependent result
  // for whichever shock came last.
  dependent_.make();
}

plenar::GeomObj CurvesExtensionCorrespResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>::geomObj(
    plenar::Space const& space) const {
  if (!chosenResult_) return plenar::Scene(space);
  return chosenResult_->geomObj(space);
}
