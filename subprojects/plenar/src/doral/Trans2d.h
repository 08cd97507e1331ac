#pragma once
// The transformation of a 2-D graphics window.
#include "Bounds2d.h"
#include "Trans.h"

namespace plenar {

class Trans2d : public Trans {
public:
  // The offsets move the world region within the view (a positive offset
  // towards the upper right), in units of the half extents.
  Trans2d(double offset_x, double offset_y);

  // Sets up the home view of the bounds: they fill 85 % of the view, and
  // drawing is clipped to them widened by a thousandth of the half extents.
  void bounds(const Bounds2d& b);
  const Bounds2d& bounds() const { return bounds_; }

  // Model-view back to the home view: scale by the zoom, then translate by
  // minus the centre.
  void identity_vdc();
  // Gestures in device-normalised units around the centre of the view.
  void translate_vdc(double dx, double dy);
  void scale_vdc(double s);
  void rotate_vdc(double radians);
  void map_vdc_to_wc(double vx, double vy, double& x, double& y) const;

  double aspect() const { return half_width_ / half_height_; }
  double zoom() const { return zoom_; }
  double centre_x() const { return centre_x_; }
  double centre_y() const { return centre_y_; }
  double half_width() const { return half_width_; }
  double half_height() const { return half_height_; }

private:
  Bounds2d bounds_{-1, -1, 1, 1};
  double translation_scale_x_ = 1, translation_scale_y_ = 1;
  double half_width_ = 1, half_height_ = 1;
  double centre_x_ = 0, centre_y_ = 0;
  double zoom_ = 1;
  double offset_x_, offset_y_;
};

}  // namespace plenar
