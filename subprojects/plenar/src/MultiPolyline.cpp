#include "MultiPolyline.h"

#include <Prims.h>

#include <stdexcept>

namespace plenar {

void ActualMultiPolyline::draw(Prims& prims) const {
  update_cache();
  if (arrays_.empty()) return;
  prims.multipolyline(arrays_, colors_);
}

MultiPolyline::MultiPolyline(const Space& space) : GeomObj(std::make_shared<ActualMultiPolyline>(space)) {}

MultiPolyline::MultiPolyline(const Space& space, std::istream& is)
    : GeomObj(std::make_shared<ActualMultiPolyline>(space, is)) {}

MultiPolyline::MultiPolyline(const Map& map, const MultiPolyline& m) : GeomObj(map, m) {}

void MultiPolyline::add(const Polyline& polyline) {
  if (!(polyline.space() == space())) throw std::domain_error("incompatible spaces");
  own<ActualMultiPolyline>().add(polyline);
}

void MultiPolyline::clear() { own<ActualMultiPolyline>().clear(); }

}  // namespace plenar
