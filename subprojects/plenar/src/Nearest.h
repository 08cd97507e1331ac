#pragma once
// The result of a nearest-object search, and the distance from a point to
// the nearest of a flat list of points.
#include <cstdint>
#include <vector>

namespace plenar {

class GeomObj;

class Nearest {
public:
  bool found = false;
  // From the given point to the object, in the map's range space.
  double distance = 0;
  // The handle of the object found (not owning).
  GeomObj* object = nullptr;
  // The coordinate vector inside the body of a point-set object found (not
  // owning); null for every other kind.
  std::vector<double>* coordinates = nullptr;
  // The nearest vertex and the number of coordinates per vertex.
  std::uint64_t index = 0;
  std::uint64_t dimension = 0;

  // Not found, every field zero.
  void clear() { *this = Nearest(); }
  // The coordinates of the nearest vertex, or `dimension` zeros without a
  // coordinates pointer.
  std::vector<double> point() const;
  // Erases the nearest vertex from the object's coordinates, in the body
  // itself: every handle sharing the body loses it. Nothing happens without
  // a coordinates pointer or when the vertex is no longer there.
  void remove_point() const;
};

// The smallest Euclidean distance from p to the points of c (each p.size()
// numbers long); the square root of the largest finite double when c holds
// no whole point.
double distance(const std::vector<double>& p, std::vector<double> c);

}  // namespace plenar
