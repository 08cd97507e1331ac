#pragma once
// The scaling maps of the plots: they take the current data range onto the
// plot's fixed drawing box, coordinate by coordinate,
//   out[t] = factor[t] * (in[t] - origin[t]),
// so that the lower corner of the range goes to the origin of the box.
#include "Map.h"

#include <doral/Bounds2d.h>
#include <doral/Bounds3d.h>

#include <array>

namespace plenar {

// The golden ratio: the width of the default box over its height.
inline constexpr double golden_ratio = 1.6180339887;

// Onto [0, aspect] x [0, 1].
class Plot2dScalingMap : public Map {
public:
  Plot2dScalingMap(const Space& domain, const Space& range, double aspect);
  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  bool affine(std::array<double, 16>& m) const override;
  // Equal bounds make a factor infinite: callers that want that (a collapsed
  // range) are free to, the range widgets refuse it.
  void set_range(const Bounds2d& r);
  const Bounds2d& get_range() const { return range_; }
  double aspect() const { return aspect_; }

private:
  double aspect_;
  Bounds2d range_{0, 0, 1, 1};
  std::array<double, 2> origin_{0, 0};
  std::array<double, 2> factor_{golden_ratio, 1};
};

// Onto [0, 1] x [0, 1] x [0, h], h being 1 for a box (cube) and the golden
// ratio otherwise.
class Plot3dScalingMap : public Map {
public:
  Plot3dScalingMap(const Space& domain, const Space& range, bool box);
  void apply(std::span<const double> in, std::span<double> out) const override;
  void apply_inverse(std::span<const double> in, std::span<double> out) const override;
  bool affine(std::array<double, 16>& m) const override;
  void set_range(const Bounds3d& r);
  const Bounds3d& get_range() const { return range_; }
  bool box() const { return box_; }

private:
  bool box_;
  Bounds3d range_{0, 0, 0, 1, 1, 1};
  std::array<double, 3> origin_{0, 0, 0};
  std::array<double, 3> factor_{1, 1, 1};
};

// Coordinate i of the lower and upper corner of a range.
inline double& lower(Bounds2d& b, std::size_t i) { return i == 0 ? b.xmin : b.ymin; }
inline double& upper(Bounds2d& b, std::size_t i) { return i == 0 ? b.xmax : b.ymax; }
inline double& lower(Bounds3d& b, std::size_t i) { return i == 0 ? b.xmin : i == 1 ? b.ymin : b.zmin; }
inline double& upper(Bounds3d& b, std::size_t i) { return i == 0 ? b.xmax : i == 1 ? b.ymax : b.zmax; }
inline double lower(const Bounds2d& b, std::size_t i) { return lower(const_cast<Bounds2d&>(b), i); }
inline double upper(const Bounds2d& b, std::size_t i) { return upper(const_cast<Bounds2d&>(b), i); }
inline double lower(const Bounds3d& b, std::size_t i) { return lower(const_cast<Bounds3d&>(b), i); }
inline double upper(const Bounds3d& b, std::size_t i) { return upper(const_cast<Bounds3d&>(b), i); }
inline constexpr std::size_t dimension(const Bounds2d&) { return 2; }
inline constexpr std::size_t dimension(const Bounds3d&) { return 3; }

}  // namespace plenar
