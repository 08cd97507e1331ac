#pragma once
// The transformation of a 3-D graphics window.
#include "Bounds3d.h"
#include "Trans.h"

namespace plenar {

class Trans3d : public Trans {
public:
  Trans3d();

  // Sets up the home view of the bounds: the zoom is 0.65 times the ratio of
  // the smallest to the largest extent, and drawing is clipped to the bounds
  // widened by 0.001 on every side.
  void bounds(const Bounds3d& b);
  const Bounds3d& bounds() const { return bounds_; }

  void identity_vdc();
  void translate_vdc(double dx, double dy, double dz);
  void scale_vdc(double s);
  // Rotation by a radians about the horizontal and b radians about the
  // vertical axis of the view.
  void rotate_vdc(double a, double b);
  void map_vdc_to_wc(double vx, double vy, double& x, double& y, double& z) const;

  double zoom() const { return zoom_; }
  double centre_x() const { return centre_x_; }
  double centre_y() const { return centre_y_; }
  double centre_z() const { return centre_z_; }

private:
  Bounds3d bounds_{-1, -1, -1, 1, 1, 1};
  double zoom_ = 1;
  double centre_x_ = 0, centre_y_ = 0, centre_z_ = 0;
  double translation_scale_x_ = 1, translation_scale_y_ = 1, translation_scale_z_ = 1;
  double half_x_ = 1, half_y_ = 1, half_z_ = 1;
};

}  // namespace plenar
