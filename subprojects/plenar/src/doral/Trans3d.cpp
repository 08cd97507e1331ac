/*
 * Fits a box into the view with one zoom for all three axes, so its proportions are not changed by
 * the model-view. bounds() must set the centre and zoom before identity_vdc() reads them. Gestures
 * pile up on the model-view until the home view is rebuilt.
 */
#include "Trans3d.h"

#include <algorithm>

namespace plenar {

Trans3d::Trans3d() : Trans(true) {}

void Trans3d::bounds(const Bounds3d& b) {
  bounds_ = b;
  const double dx = b.xmax - b.xmin, dy = b.ymax - b.ymin, dz = b.zmax - b.zmin;
  centre_x_ = (b.xmax + b.xmin) / 2;
  centre_y_ = (b.ymax + b.ymin) / 2;
  centre_z_ = (b.zmax + b.zmin) / 2;
  translation_scale_x_ = half_x_ = dx / 2;
  translation_scale_y_ = half_y_ = dy / 2;
  translation_scale_z_ = half_z_ = dz / 2;
  // Extents of 2, 4 and 8 give 0.65 * 2 / 8 = 0.1625.
  zoom_ = 0.65 * std::min({dx, dy, dz}) / std::max({dx, dy, dz});
  if (centre_x_ == 0 && centre_y_ == 0 && centre_z_ == 0) centre_x_ = centre_y_ = -1e-6;
  identity_vdc();
  projection_ = ortho(-dx / 2, dx / 2, -dy / 2, dy / 2, -dz / 2, dz / 2);
  planes_[0] = {1, 0, 0, 0.001 - b.xmin};
  planes_[1] = {-1, 0, 0, 0.001 + b.xmax};
  planes_[2] = {0, 1, 0, 0.001 - b.ymin};
  planes_[3] = {0, -1, 0, 0.001 + b.ymax};
  planes_[4] = {0, 0, 1, 0.001 - b.zmin};
  planes_[5] = {0, 0, -1, 0.001 + b.zmax};
}

void Trans3d::identity_vdc() {
  modelview_ = multiply(scaling(zoom_, zoom_, zoom_), translation(-centre_x_, -centre_y_, -centre_z_));
}

void Trans3d::translate_vdc(double dx, double dy, double dz) {
  premultiply(translation(dx * translation_scale_x_, dy * translation_scale_y_, dz * translation_scale_z_));
}

void Trans3d::scale_vdc(double s) { premultiply(scaling(s, s, s)); }

void Trans3d::rotate_vdc(double a, double b) {
  // The right-hand factor acts first: the turn by b about the vertical axis precedes the turn by a
  // about the horizontal one.
  premultiply(multiply(rotation(a * DEGREES, 1, 0, 0), rotation(b * DEGREES, 0, 1, 0)));
}

void Trans3d::map_vdc_to_wc(double vx, double vy, double& x, double& y, double& z) const {
  unproject(vx, vy, x, y, z);
}

}  // namespace plenar
