/*
 * Builds the projection, the model-view and the four side clip planes of a flat view. bounds()
 * stores the half extents, centre and zoom before it calls identity_vdc(), which reads them.
 * Gestures then pile up on the model-view until either method rebuilds it.
 */
#include "Trans2d.h"

namespace plenar {

Trans2d::Trans2d(double offset_x, double offset_y) : Trans(false), offset_x_(offset_x), offset_y_(offset_y) {}

void Trans2d::bounds(const Bounds2d& b) {
  bounds_ = b;
  const double hx = (b.xmax - b.xmin) / 2, hy = (b.ymax - b.ymin) / 2;
  translation_scale_x_ = half_width_ = hx;
  translation_scale_y_ = half_height_ = hy;
  // With x from 0 to 10 and an offset of 0.5, the centre becomes 5 - 2.5 = 2.5, so the region
  // appears further right.
  centre_x_ = (b.xmax + b.xmin) / 2 - hx * offset_x_;
  centre_y_ = (b.ymax + b.ymin) / 2 - hy * offset_y_;
  zoom_ = 0.85;
  if (centre_x_ == 0 && centre_y_ == 0) centre_x_ = centre_y_ = -1e-6;
  identity_vdc();
  projection_ = ortho(-hx, hx, -hy, hy, -1, 1);
  planes_[0] = {1, 0, 0, 0.001 * hx - b.xmin};
  planes_[1] = {-1, 0, 0, 0.001 * hx + b.xmax};
  planes_[2] = {0, 1, 0, 0.001 * hy - b.ymin};
  planes_[3] = {0, -1, 0, 0.001 * hy + b.ymax};
}

void Trans2d::identity_vdc() {
  modelview_ = multiply(scaling(zoom_, zoom_, 1), translation(-centre_x_, -centre_y_, 0));
}

void Trans2d::translate_vdc(double dx, double dy) {
  // The projection divides by the half extents, so dx = 1 moves the drawing by half the view's
  // width.
  premultiply(translation(dx * translation_scale_x_, dy * translation_scale_y_, 0));
}

void Trans2d::scale_vdc(double s) { premultiply(scaling(s, s, 1)); }

void Trans2d::rotate_vdc(double radians) { premultiply(rotation(radians * DEGREES, 0, 0, 1)); }

void Trans2d::map_vdc_to_wc(double vx, double vy, double& x, double& y) const {
  double z = 0;
  unproject(vx, vy, x, y, z);
}

}  // namespace plenar
