#pragma once
// The map from the flux parameters to the parameter plane of the
// three-phase model: the water and oil viscosities normalised by the sum of
// the three viscosities. A point (x, y) of the plane stands for the
// viscosities x, y, 1 - x - y.
#include <span>

#include "plenar/Proj2dMap.h"

class SaturationMap : public plenar::Proj2dMap {
public:
  SaturationMap(plenar::Space const& domain, plenar::Space const& range);

  // out = (p[1], p[2]) / (p[1] + p[2] + p[3]).
  void apply(std::span<const double> p, std::span<double> out) const override;
  // out[1] = q[0], out[2] = q[1], out[3] = 1 - q[0] - q[1]; the other
  // entries of out keep their values.
  void apply_inverse(std::span<const double> q, std::span<double> out) const override;
};
