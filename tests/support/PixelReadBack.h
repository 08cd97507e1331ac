#pragma once
// The picture that a GL window has drawn, read back from its context before
// the buffers are swapped (with the matrices and viewport it was drawn
// with), and the colour at a world point of it.
#include <FL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

struct PixelReadBack {
  // From the current context: buffer is GL_BACK for a double-buffered
  // canvas, else GL_FRONT.
  void read(unsigned width, unsigned height, GLenum buffer) {
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    pixelsWide = width;
    pixels.assign(std::size_t(width) * height * 4, 0);
    glReadBuffer(buffer);
    glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  // The colour at a world point.
  std::array<int, 3> rgb(double x, double y) const {
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, 0, modelview.data(), projection.data(), viewport.data(), &wx, &wy, &wz);
    const std::size_t i = (std::size_t(std::lround(wy)) * pixelsWide + std::size_t(std::lround(wx))) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  std::vector<unsigned char> pixels;
  std::array<double, 16> modelview{}, projection{};
  std::array<GLint, 4> viewport{};
  unsigned pixelsWide = 0;
};
