/*
 * Fills a four-point polyline with three corners of a box, repeating the first to close the
 * outline.
 */
#include "plot/Triangle.h"

Triangle::Triangle(plenar::Space const& space, plenar::Bounds2d const& box) : plenar::Polyline(space, 4) {
  double const points[4][2] = {
      {box.xmin, box.ymin}, {box.xmax, box.ymin}, {box.xmin, box.ymax}, {box.xmin, box.ymin}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto p = (*this)[i];
    p[0] = points[i][0];
    p[1] = points[i][1];
  }
}
