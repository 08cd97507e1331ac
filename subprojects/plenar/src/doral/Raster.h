#pragma once
// The drawing area of a graphics window: the largest area of a fixed aspect
// that fits its canvas, anchored at the top left.
#include "Viewport.h"

#include <cstdint>

namespace plenar {

class Canvas;

class Raster {
public:
  explicit Raster(Canvas& canvas);
  virtual ~Raster() = default;

  // Measures the canvas again and fits the area into it, then repaint().
  void resize();
  // Sets the GL viewport to the area (counted from the bottom) when the
  // canvas can be drawn.
  void repaint() const;

  const Viewport& viewport() const { return viewport_; }
  Viewport& viewport() { return viewport_; }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  double aspect() const { return aspect_; }
  void aspect(double a) { aspect_ = a; }
  std::int32_t canvas_height() const { return canvas_height_; }
  Canvas& canvas() const { return canvas_; }

private:
  Canvas& canvas_;
  Viewport viewport_;
  std::uint32_t height_ = 1000;
  std::uint32_t width_ = 1000;
  double aspect_ = 1.0;
  std::int32_t canvas_height_ = 1000;
};

}  // namespace plenar
