#pragma once
// A pixel rectangle in canvas device coordinates (origin top left, y down)
// and its mapping onto device-normalised coordinates ([-1, 1] on both axes,
// y up).
#include <cstdint>

namespace plenar {

struct Viewport {
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;

  // Both edges inclusive.
  bool contains(int px, int py) const {
    return px >= x && py >= y && px <= x + std::int64_t(width) && py <= y + std::int64_t(height);
  }
  void map_dc_to_vdc(double& px, double& py) const {
    const double hw = width / 2.0, hh = height / 2.0;
    px = (px - (x + hw)) / hw;
    py = -(py - (y + hh)) / hh;
  }
  void map_vdc_to_dc(double& px, double& py) const {
    const double hw = width / 2.0, hh = height / 2.0;
    px = x + hw + px * hw;
    py = y + hh - py * hh;
  }
};

}  // namespace plenar
