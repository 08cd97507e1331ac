/*
 * Scales each coordinate on its own so that a chosen data range fills the fixed box of a plot.
 * set_range derives an origin and a factor per axis; apply, apply_inverse and affine then work
 * from these two arrays, so they follow the latest range.
 */
#include "PlotScalingMaps.h"

namespace plenar {

namespace {

template <std::size_t N>
void scale(const std::array<double, N>& origin, const std::array<double, N>& factor, std::span<const double> in,
           std::span<double> out) {
  // Both runs need at least N entries. Entry t of out depends only on entry t of in, so the two
  // may be the same run.
  for (std::size_t t = 0; t < N; ++t) out[t] = factor[t] * (in[t] - origin[t]);
}

template <std::size_t N>
void unscale(const std::array<double, N>& origin, const std::array<double, N>& factor, std::span<const double> in,
             std::span<double> out) {
  for (std::size_t t = 0; t < N; ++t) out[t] = in[t] / factor[t] + origin[t];
}

// Origin at the lower bound, factor: the box's extent over the range's.
template <class Bounds, std::size_t N>
void fit(const Bounds& r, const std::array<double, N>& extent, std::array<double, N>& origin,
         std::array<double, N>& factor) {
  for (std::size_t t = 0; t < N; ++t) {
    origin[t] = lower(r, t);
    // A range of 10 to 30 on an extent of 1.5 gives the factor 0.075, so 20 goes to 0.075 * (20 -
    // 10) = 0.75. Bounds in reverse order give a negative factor, which mirrors the axis.
    factor[t] = extent[t] / (upper(r, t) - lower(r, t));
  }
}

// The matrix of out[t] = factor[t] * (in[t] - origin[t]).
template <std::size_t N>
void scaleMatrix(const std::array<double, N>& origin, const std::array<double, N>& factor,
                 std::array<double, 16>& m) {
  m.fill(0.0);
  m[15] = 1.0;
  for (std::size_t t = 0; t < N; ++t) {
    // Steps of 5 walk down the diagonal, and entries 12 to 14 are the translation column. Origin
    // 10 with factor 0.075 gives -0.75 there. For N = 2 the third row stays zero.
    m[t * 5] = factor[t];
    m[12 + t] = -factor[t] * origin[t];
  }
}

}  // namespace

// Stores only the box's width; the factors that fit a range to it come from set_range.
Plot2dScalingMap::Plot2dScalingMap(const Space& domain, const Space& range, double aspect)
    : Map(domain, range), aspect_(aspect) {}

void Plot2dScalingMap::apply(std::span<const double> in, std::span<double> out) const {
  scale(origin_, factor_, in, out);
}

void Plot2dScalingMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  unscale(origin_, factor_, in, out);
}

bool Plot2dScalingMap::affine(std::array<double, 16>& m) const {
  scaleMatrix(origin_, factor_, m);
  return true;
}

void Plot2dScalingMap::set_range(const Bounds2d& r) {
  range_ = r;
  fit(r, std::array<double, 2>{aspect_, 1}, origin_, factor_);
}

Plot3dScalingMap::Plot3dScalingMap(const Space& domain, const Space& range, bool box)
    : Map(domain, range), box_(box) {}

void Plot3dScalingMap::apply(std::span<const double> in, std::span<double> out) const {
  scale(origin_, factor_, in, out);
}

void Plot3dScalingMap::apply_inverse(std::span<const double> in, std::span<double> out) const {
  unscale(origin_, factor_, in, out);
}

bool Plot3dScalingMap::affine(std::array<double, 16>& m) const {
  scaleMatrix(origin_, factor_, m);
  return true;
}

void Plot3dScalingMap::set_range(const Bounds3d& r) {
  range_ = r;
  // Only the z extent depends on the box flag; x and y fill a unit length.
  fit(r, std::array<double, 3>{1, 1, box_ ? 1 : golden_ratio}, origin_, factor_);
}

}  // namespace plenar
