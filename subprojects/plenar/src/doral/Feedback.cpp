#include "Feedback.h"

#include <FL/gl.h>

namespace plenar {

namespace {

std::vector<float> run(const CoordsArray& points, GLenum mode, std::size_t size) {
  std::vector<float> buffer(std::max<std::size_t>(size, 1));
  glFeedbackBuffer(GLsizei(buffer.size()), points.dimension() == 3 ? GL_3D : GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glBegin(mode);
  points.flush();
  glEnd();
  const GLint count = glRenderMode(GL_RENDER);
  // A negative count means the buffer overflowed: keep what fitted.
  buffer.resize(count < 0 ? buffer.size() : std::size_t(count));
  return buffer;
}

}  // namespace

std::vector<float> Feedback::lines(const CoordsArray& points, unsigned mode) {
  const std::size_t n = points.n_points();
  const std::size_t segments = mode == GL_LINE_LOOP ? n : (n > 0 ? n - 1 : 0);
  return run(points, mode, segments * (1 + 2 * points.dimension()));
}

std::vector<float> Feedback::points(const CoordsArray& points) {
  return run(points, GL_POINTS, points.n_points() * (1 + points.dimension()));
}

std::vector<float> Feedback::polygon(const CoordsArray& points) {
  // Clipping a convex polygon by the six planes of the view adds at most one
  // vertex per plane; OpenGL may return it as a fan of triangles, each with
  // its own record.
  const std::size_t n = points.n_points() + 8;
  return run(points, GL_POLYGON, 3 * n * (2 + points.dimension()) + 2 * n);
}

std::vector<std::vector<float>> Feedback::polygons(const std::vector<float>& buffer, unsigned d) {
  std::vector<std::vector<float>> result;
  std::size_t i = 0;
  while (i + 1 < buffer.size() && buffer[i] == POLYGON_TOKEN) {
    const auto n = std::size_t(buffer[i + 1]);
    i += 2;
    if (i + n * d > buffer.size()) break;
    std::vector<float> polygon;
    for (std::size_t k = 0; k < n; ++k, i += d) {
      polygon.push_back(buffer[i]);
      polygon.push_back(buffer[i + 1]);
    }
    // A fan of triangles (v0, vk, vk+1) continuing the last polygon is one
    // polygon split by OpenGL: join it again so that no inner edge is drawn.
    if (!result.empty() && polygon.size() == 6) {
      std::vector<float>& last = result.back();
      const std::size_t m = last.size();
      if (polygon[0] == last[0] && polygon[1] == last[1] && polygon[2] == last[m - 2] && polygon[3] == last[m - 1]) {
        last.push_back(polygon[4]);
        last.push_back(polygon[5]);
        continue;
      }
    }
    result.push_back(std::move(polygon));
  }
  return result;
}

}  // namespace plenar
