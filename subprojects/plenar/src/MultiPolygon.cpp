/*
 * Draws the member polygons with a single toolkit call.
 */
#include "MultiPolygon.h"

#include <doral/Prims.h>

namespace plenar {

void ActualMultiPolygon::draw(Prims& prims) const {
  // The emptiness test and the call below both use the arrays, so the update comes first.
  update_cache();
  if (arrays_.empty()) return;
  prims.multipolygon(arrays_, colors_);
}

MultiPolygon::MultiPolygon(const Space& space, std::istream& is)
    : GeomObj(std::make_shared<ActualMultiPolygon>(space, is)) {}

MultiPolygon::MultiPolygon(const Map& map, const MultiPolygon& m) : GeomObj(map, m) {}

void MultiPolygon::clear() { own<ActualMultiPolygon>().clear(); }

}  // namespace plenar
