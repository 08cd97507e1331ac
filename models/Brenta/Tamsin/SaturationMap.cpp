/*
 * Reduces flux parameters to two viscosity fractions and back; the common scale is lost, so
 * viscosities 1, 1, 2 return as 0.25, 0.25, 0.5.
 */
#include "SaturationMap.h"

SaturationMap::SaturationMap(plenar::Space const& domain, plenar::Space const& range)
    : plenar::Proj2dMap(domain, range, 1, 2, true) {}

void SaturationMap::apply(std::span<const double> p, std::span<double> out) const {
  double const sum = p[1] + p[2] + p[3];
  out[0] = p[1] / sum;
  out[1] = p[2] / sum;
}

void SaturationMap::apply_inverse(std::span<const double> q, std::span<double> out) const {
  out[1] = q[0];
  out[2] = q[1];
  out[3] = 1.0 - q[0] - q[1];
}
