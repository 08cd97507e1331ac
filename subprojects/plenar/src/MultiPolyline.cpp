/*
 * Draws a collection of polylines with one toolkit call, either whole from the cached arrays or
 * thinned for a view. The handle class changes its members through own, which gives it the body to
 * write to.
 */
#include "MultiPolyline.h"

#include <doral/Prims.h>

#include <stdexcept>
#include <vector>

namespace plenar {

void ActualMultiPolyline::draw(Prims& prims) const {
  update_cache();
  if (arrays_.empty()) return;
  prims.multipolyline(arrays_, colors_);
}

LineThinning::Scales ActualMultiPolyline::draw_thinned(Prims& prims, const LineThinning::Scales& scales) const {
  if (members().empty()) return {};
  std::vector<CoordsArray> lines;
  std::vector<Color> colors;
  // Line and colour are appended together, so entry i of both lists belongs to member i. The cache
  // is not used here; the coordinates come straight from the members.
  for (const Polyline& member : members()) {
    const ActualMultiPoint& line = *member.actual_multi_point();
    lines.emplace_back(space().dim(), line.coords());
    colors.push_back(line.colors().color);
  }
  std::vector<std::vector<double>> kept;
  std::vector<CoordsArray> thinned;
  const LineThinning::Scales deviation = LineThinning::thin(lines, scales, kept, thinned);
  prims.multipolyline(thinned, colors);
  return deviation;
}

MultiPolyline::MultiPolyline(const Space& space) : GeomObj(std::make_shared<ActualMultiPolyline>(space)) {}

MultiPolyline::MultiPolyline(const Space& space, std::istream& is)
    : GeomObj(std::make_shared<ActualMultiPolyline>(space, is)) {}

MultiPolyline::MultiPolyline(const Map& map, const MultiPolyline& m) : GeomObj(map, m) {}

void MultiPolyline::add(const Polyline& polyline) {
  // Checked before own, so a refused polyline leaves this handle and its body unchanged.
  if (!(polyline.space() == space())) throw std::domain_error("incompatible spaces");
  own<ActualMultiPolyline>().add(polyline);
}

void MultiPolyline::clear() { own<ActualMultiPolyline>().clear(); }

}  // namespace plenar
