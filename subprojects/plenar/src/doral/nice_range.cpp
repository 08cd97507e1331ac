#include "nice_range.h"

#include <cmath>
#include <utility>

namespace plenar {

namespace {

// A nice number near x: 1, 2, 5 or 10 times a power of ten, either rounded
// to the nearest or the next one up.
double nice(double x, bool rounded) {
  const int e = int(std::floor(std::log10(x)));
  const double p = std::pow(10.0, e);
  const double f = x / p;
  double n;
  if (rounded)
    n = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
  else
    n = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
  return n * p;
}

}  // namespace

void nice_range(double& lo, double& hi, double& step, unsigned& digits, unsigned& ticks) {
  if (lo > hi) std::swap(lo, hi);
  // A range too narrow to label is widened from zero.
  if (lo > 0 && hi - lo < 1e-6 * lo) {
    lo = 0;
    hi = 1.5 * hi;
  } else if (hi < 0 && hi - lo < 1e-6 * -hi) {
    lo = 1.5 * lo;
    hi = 0;
  }
  const double range = nice(hi - lo, false);
  step = nice(range / (ticks - 1.0), true);
  lo = std::floor(lo / step) * step;
  hi = std::ceil(hi / step) * step;
  const double d = -std::floor(std::log10(step));
  digits = d > 0 ? unsigned(d) : 0;
  ticks = unsigned(std::floor((hi - lo) / step + 0.5) + 1);
}

void nice_range(double& lo, double& hi) {
  double step = 0;
  unsigned digits = 0, ticks = 6;
  nice_range(lo, hi, step, digits, ticks);
}

}  // namespace plenar
