#pragma once
// OpenGL feedback passes for the exporters: the primitive is transformed and
// clipped by OpenGL exactly as on the screen, and what comes back are window
// coordinates (pixels from the lower left corner of the canvas, plus the depth
// in 3-D) instead of pixels.
#include "CoordsArray.h"

#include <vector>

namespace plenar {

class Feedback {
public:
  // The tokens of the OpenGL standard, stored as floats in the buffer.
  static constexpr float POINT_TOKEN = 1793.0f;
  static constexpr float LINE_TOKEN = 1794.0f;
  static constexpr float POLYGON_TOKEN = 1795.0f;
  static constexpr float LINE_RESET_TOKEN = 1799.0f;
  // Whether a record starts a line segment (a plain line or the first of a strip).
  static constexpr bool isLineToken(float token) { return token == LINE_TOKEN || token == LINE_RESET_TOKEN; }

  // One line record (token, start, end) per segment of a line strip or loop
  // (mode GL_LINE_STRIP or GL_LINE_LOOP). The context must be current.
  static std::vector<float> lines(const CoordsArray& points, unsigned mode);
  // One point record (token, vertex) per visible point.
  static std::vector<float> points(const CoordsArray& points);
  // The polygon clipped by the view: polygon records (token, vertex count,
  // vertices), possibly several when OpenGL splits it.
  static std::vector<float> polygon(const CoordsArray& points);

  // The polygons of a polygon feedback, each a list of window x, y pairs.
  static std::vector<std::vector<float>> polygons(const std::vector<float>& buffer, unsigned dimension);
};

}  // namespace plenar
