/*
 * A handle on a shared ActualPolygon, whose writers go through own() first.
 */
#include "Polygon.h"

namespace plenar {

Polygon::Polygon(const Space& space, std::size_t n) : GeomObj(std::make_shared<ActualPolygon>(space, n)) {}

Polygon::Polygon(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualPolygon>(space, is)) {}

Polygon::Polygon(const Map& map, const Polygon& p) : GeomObj(map, p) {}

Color& Polygon::color() { return own<ActualPolygon>().colors().change(); }

Color& Polygon::fill_color() {
  ActualPolygon& body = own<ActualPolygon>();
  // Set by hand, since the fill colour is reached outside ColorState::change().
  body.colors().changed = true;
  return body.fill_color();
}

std::span<double> Polygon::operator[](std::size_t i) {
  const std::size_t d = space().dim();
  // i must be below n_points(); subspan does not check it.
  return std::span<double>(own<ActualPolygon>().coords()).subspan(i * d, d);
}

}  // namespace plenar
