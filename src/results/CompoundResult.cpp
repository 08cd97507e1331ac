/*
 * Forwards each operation to the members in list order, and merges their pictures into one scene.
 */
#include "results/CompoundResult.h"

#include "plenar/Scene.h"

void CompoundResult::make() {
  for (Result* r : members_) r->make();
}

void CompoundResult::store(bool keep) {
  for (Result* r : members_) r->store(keep);
}

std::string const& CompoundResult::name() const {
  static std::string const n = "Compound Result";
  return n;
}

plenar::GeomObj CompoundResult::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (Result const* r : members_) {
    plenar::GeomObj obj = r->geomObj(space);
    // Empty pictures are skipped; if no member has one, the result is still a scene object, just
    // with nothing added.
    if (!obj.empty()) scene.add(obj);
  }
  return scene;
}

void CompoundResult::drawnUnseen(plenar::Space const& space) const {
  for (Result const* r : members_) r->drawnUnseen(space);
}
