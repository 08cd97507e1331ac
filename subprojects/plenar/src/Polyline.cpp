/*
 * A handle on a shared ActualPolyline; the writable accessors take their own body first.
 */
#include "Polyline.h"

namespace plenar {

Polyline::Polyline(const Space& space, std::size_t n) : GeomObj(std::make_shared<ActualPolyline>(space, n)) {}

Polyline::Polyline(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualPolyline>(space, is)) {}

Polyline::Polyline(const Map& map, const Polyline& p) : GeomObj(map, p) {}

Color& Polyline::color() { return own<ActualPolyline>().colors().change(); }

std::span<double> Polyline::coords() { return own<ActualPolyline>().coords(); }

std::span<double> Polyline::operator[](std::size_t i) {
  const std::size_t d = space().dim();
  // Points lie one after another: with d = 2, point 3 is numbers 6 and 7.
  return std::span<double>(own<ActualPolyline>().coords()).subspan(i * d, d);
}

}  // namespace plenar
