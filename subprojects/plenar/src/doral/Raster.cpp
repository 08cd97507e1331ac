#include "Raster.h"

#include <kestra/Canvas.h>

#include <FL/gl.h>

#include <algorithm>

namespace plenar {

Raster::Raster(Canvas& canvas) : canvas_(canvas), viewport_{0, 0, 1000, 1000} {
  width_ = canvas.width();
  height_ = canvas.height();
  viewport_ = Viewport{0, 0, width_, height_};
  canvas_height_ = std::int32_t(height_);
  aspect_ = height_ == 0 ? 1.0 : double(width_) / double(height_);
}

void Raster::resize() {
  const unsigned w = canvas_.width(), h = canvas_.height();
  canvas_height_ = std::int32_t(h);
  if (w > h * aspect_) {
    width_ = std::uint32_t(h * aspect_);
    height_ = h;
  } else {
    width_ = w;
    height_ = std::uint32_t(w / aspect_);
  }
  viewport_.width = width_;
  viewport_.height = height_;
  repaint();
}

void Raster::repaint() const {
  if (!canvas_.drawable()) return;
  // The viewport's own size: it is the whole area except while a
  // multi-window draws one of its sub-windows.
  glViewport(viewport_.x, std::max(0, canvas_height_ - std::int32_t(viewport_.height) - viewport_.y),
             GLsizei(viewport_.width), GLsizei(viewport_.height));
}

}  // namespace plenar
