#pragma once
// A piecewise-linear table y(x) over ascending abscissas (equal neighbours
// allowed: a jump, where the right-hand entry's value holds at that x).
// Outside the table the end values hold. The table is not copied: the spans
// must outlive the interpolator.
#include <span>
#include <vector>

class Interpolator {
public:
  enum Method { Linear = 0 };

  Interpolator() = default;
  Interpolator(int n, std::span<float const> xs, std::span<float const> ys);
  void load(int n, std::span<float const> xs, std::span<float const> ys);

  void init(Method method);
  float eval(float x) const;
  // -1 below the first abscissa, 1 above the last, 0 within.
  int is_invalid(float x) const;

private:
  int n_ = 0;
  std::span<float const> xs_, ys_;
  float firstX_ = 0.0f, lastX_ = 0.0f;
  int method_ = Linear;
  std::vector<float> slopes_;
};
