/*
 * Both versions list the corners of the outline, choosing three for a triangular shape and four
 * for any other, and repeat the first corner at the end to close the line. The plane version wraps
 * one polyline in a scene; the space version collects its outlines and edges in a multi-polyline.
 */
#include "plot/DomainFrame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"

namespace {
// Copies D coordinates per point, so the space passed in must have at least D dimensions.
template <std::size_t D>
plenar::Polyline polyline(plenar::Space const& space, std::vector<std::array<double, D>> const& points) {
  plenar::Polyline line(space, points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t k = 0; k < D; ++k) line[i][k] = points[i][k];
  return line;
}
}  // namespace

template <>
plenar::GeomObj domainFrame<2>(Domain<2> const& domain, plenar::Space const& space) {
  // Sorting each axis separately lets the corners be given in any order: (3, 0) and (1, 2) yield
  // the box from (1, 0) to (3, 2).
  double const x0 = std::min(domain.lower_[0], domain.upper_[0]), x1 = std::max(domain.lower_[0], domain.upper_[0]);
  double const y0 = std::min(domain.lower_[1], domain.upper_[1]), y1 = std::max(domain.lower_[1], domain.upper_[1]);
  std::vector<std::array<double, 2>> points;
  if (domain.shape_ == Shape::Triangular)
    points = {{x0, y0}, {x1, y0}, {x0, y1}, {x0, y0}};
  else
    points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  plenar::Polyline line = polyline<2>(space, points);
  line.attributes().emplace_back(plenar::Graphics::Thin);
  plenar::Scene scene(space);
  scene.add(line);
  return scene;
}

template <>
plenar::GeomObj domainFrame<3>(Domain<3> const& domain, plenar::Space const& space) {
  double const a = domain.lower_[0], b = domain.lower_[1], c = domain.lower_[2];
  double const d = domain.upper_[0], e = domain.upper_[1], f = domain.upper_[2];
  std::vector<std::array<double, 2>> base;
  if (domain.shape_ == Shape::Triangular)
    base = {{a, b}, {d, b}, {a, e}, {a, b}};
  else
    base = {{a, b}, {d, b}, {d, e}, {a, e}, {a, b}};
  plenar::MultiPolyline frame(space);
  for (double z : {c, f}) {
    std::vector<std::array<double, 3>> ring;
    for (auto const& p : base) ring.push_back({p[0], p[1], z});
    frame.add(polyline<3>(space, ring));
  }
  // Stops before the repeated closing corner, so no vertical edge is drawn twice: four base points
  // give three edges, five give four.
  for (std::size_t i = 0; i + 1 < base.size(); ++i)
    frame.add(polyline<3>(space, {{base[i][0], base[i][1], c}, {base[i][0], base[i][1], f}}));
  return frame;
}
