#pragma once
// An interval of speeds, times or arclengths: the lower and then the upper
// bound, two adjacent doubles, so that a two-valued setting can be laid over
// both through data() and size().
#include <array>
#include <cstddef>

struct Interval {
  double& lower() { return bounds_[0]; }
  double lower() const { return bounds_[0]; }
  double& upper() { return bounds_[1]; }
  double upper() const { return bounds_[1]; }

  double* data() { return bounds_.data(); }
  double const* data() const { return bounds_.data(); }
  static constexpr std::size_t size() { return 2; }

  std::array<double, 2> bounds_{};
};

static_assert(sizeof(Interval) == 2 * sizeof(double), "an interval is two adjacent doubles");
