/*
 * Searches the extensions of a curve set one after another and keeps the search whose point is
 * nearest to the guess. The searches share one output variable, so make copies each result out of
 * it and writes the winner back at the end. The choice is remembered as a position in the
 * extension list, which the accessors turn back into an extension.
 */
#include "extension/CurvesExtensionClosestPoint.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "plenar/Scene.h"
#include "results/StateSlots.h"

void CurvesExtensionClosestPoint::make() {
  struct Entry {
    DVec found{0.0};
    std::unique_ptr<Search> search;
  };
  std::vector<Entry> entries;
  for (ExtensionClassified const& e : extension_.extensions()) {
    Entry& entry = entries.emplace_back();
    // The entry stays without a search, so that index i in entries is still position i in the
    // extension list.
    if (e.plCurve().empty()) continue;
    entry.search = std::make_unique<Search>("Curves Extension", e.plCurve(), e.senseSetting(), projection_, scales_,
                                            guess_, outPoint_);
    entry.search->make();
    // Copied now because the next search uses the same outPoint_.
    entry.found = outPoint_;
  }
  // The extension whose closest point lies nearest to the guess; the first
  // of equally near ones.
  double best = std::numeric_limits<double>::infinity();
  std::size_t chosen = entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].search || !entries[i].search->found_) continue;
    double const d = norm(entries[i].found - guess_);
    // The strict comparison keeps the earlier of equals: distances 0.5, 0.2, 0.2 choose index 1.
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  if (chosen == entries.size()) {
    // Also true when there are no extensions at all, as all_of holds for an empty range.
    bool const noLines = std::all_of(entries.begin(), entries.end(), [](Entry const& e) { return !e.search; });
    reportNoClosestPoint(noLines, "; the extensions have no classified line");
    chosenSearch_.reset();
    chosenIndex_ = 0;
    outPoint_ = guess_;
    StateSlots::wrote(outPoint_, "CurvesExtensionClosestPoint::make");
    return;
  }
  chosenIndex_ = chosen;
  chosenSearch_ = std::move(entries[chosen].search);
  // Needed because outPoint_ may still hold the point of a later search that was not chosen.
  outPoint_ = entries[chosen].found;
  StateSlots::wrote(outPoint_, "CurvesExtensionClosestPoint::make");
}

plenar::GeomObj CurvesExtensionClosestPoint::geomObj(plenar::Space const& space) const {
  if (!chosenSearch_) return plenar::Scene(space);
  return chosenSearch_->geomObj(space);
}

std::list<ExtensionClassified>::const_iterator CurvesExtensionClosestPoint::solExtensionIter() const {
  auto const& list = extension_.extensions();
  // If the set has since shrunk to the index or below, this gives end(), so compare before
  // dereferencing.
  return std::next(list.begin(), static_cast<std::ptrdiff_t>(std::min(chosenIndex_, list.size())));
}

std::list<ExtensionClassified>::iterator CurvesExtensionClosestPoint::solExtensionIter() {
  auto& list = extension_.extensions();
  return std::next(list.begin(), static_cast<std::ptrdiff_t>(std::min(chosenIndex_, list.size())));
}

ExtensionClassified const& CurvesExtensionClosestPoint::extensionClassified() const {
  auto const& list = extension_.extensions();
  if (chosenIndex_ < list.size()) return *std::next(list.begin(), static_cast<std::ptrdiff_t>(chosenIndex_));
  // Requires a set with at least one extension.
  return list.front();
}
