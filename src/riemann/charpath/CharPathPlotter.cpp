/*
 * Traces the family one path at a time: setup_next picks a start, trace fills the storage, and
 * get_intersection looks at the path's last point to see whether it left a gap that needs a fill,
 * which the following setup_next calls then serve. Nonzero topFillCount_ and leftFillCount_ mark a
 * fill in progress, so the three calls must keep this order, after a reset.
 */
#include "riemann/charpath/CharPathPlotter.h"

#include <cmath>

namespace {
// Positions closer than this to the origin or the t axis count as on it.
constexpr float charPathOriginTolerance = 1e-5f;
} // namespace

// The tables and the point storage are held as spans and must outlive the plotter; the callback is
// copied.
CharPathPlotter::CharPathPlotter(float f1, float f2, float f3, float f4, int n, std::span<float const> speeds,
                                 std::span<float const> charSpeeds, Callback const& callback,
                                 std::span<float> xs, std::span<float> ts, float f5, float f6)
    : CharPathTracer(f5, f6, f1, 0.0f, f2 - f1, f3, xs, ts), interpolator_(n, speeds, charSpeeds),
      spacing_(f4), callback_(callback) {}

// Scaling by height_ makes xi the x at which the ray through (x, t) meets the top edge: with
// height 2, the point (1, 0.5) gives xi = 4. At t = 0 the quotient is undefined, so the window's
// end on that side stands in.
float CharPathPlotter::slope(float x, float t) const {
  float xi;
  if (t > 0.0f)
    xi = x / t * height_;
  else
    xi = x > 0.0f ? xmax_ : xmin_;
  return interpolator_.eval(xi);
}

// The last crossings start at the top left corner, so the first path to leave is measured against
// the corner.
void CharPathPlotter::reset() {
  topFillCount_ = 0;
  leftFillCount_ = 0;
  bottomX_ = xmin_;
  lastTopCrossingX_ = xmin_;
  lastLeftCrossingT_ = tmax_;
}

void CharPathPlotter::gen_family() {
  reset();
  while (setup_next()) {
    trace();
    get_intersection();
    if (count_ > 1)
      callback_(count_);
  }
}

// The negated comparison also rejects NaN, and isfinite rejects the infinite decrement that a zero
// slope produces. On refusal the fill members keep their values.
bool CharPathPlotter::startLeftFill(int k, float t, float limit, float decrement) {
  // A non-positive decrement (characteristic speed <= 0 at speed 0) would
  // start paths that leave at once and never reach the limit.
  if (!(decrement > 0.0f) || !std::isfinite(decrement))
    return false;
  leftFillCount_ = k;
  leftFillT_ = t;
  leftFillLimit_ = limit;
  leftFillDecrement_ = decrement;
  return true;
}

bool CharPathPlotter::setup_next() {
  if (leftFillCount_ != 0) {
    leftFillT_ -= leftFillDecrement_;
    if (leftFillT_ > leftFillLimit_) {
      start(0.0f, leftFillT_, 1.0f, 1.0f);
      return true;
    }
    leftFillCount_ = 0;
    lastLeftCrossingT_ = leftFillLimit_ - leftFillDecrement_;
  }
  if (topFillCount_ != 0) {
    topFillX_ += topFillIncrement_;
    if (topFillX_ < topFillLimit_) {
      start(topFillX_, tmax_, 0.0f, -1.0f);
      return true;
    }
    topFillCount_ = 0;
    lastTopCrossingX_ = topFillLimit_ + topFillIncrement_;
  }
  if (leftFillCount_ != 0 || topFillCount_ != 0)
    return false;
  if (bottomX_ >= xmax_)
    return false;
  // Steps over the origin, where x / t has no value: from xmin_ = -1 with spacing 0.5 the starts
  // are -0.5, 0.5 and so on. The spacing must be positive for the row to end.
  do
    bottomX_ += spacing_;
  while (std::fabs(bottomX_) < charPathOriginTolerance);
  if (bottomX_ < xmax_) {
    start(bottomX_, 0.0f, 0.0f, 1.0f);
    return true;
  }
  if (lastTopCrossingX_ < xmax_) {
    topFillCount_ = 1;
    topFillX_ = lastTopCrossingX_;
    topFillLimit_ = xmax_;
    topFillIncrement_ = spacing_;
    if (setup_next())
      return true;
  }
  if (std::fabs(xmin_) >= charPathOriginTolerance || lastLeftCrossingT_ <= charPathOriginTolerance)
    return false;
  // The spacing is a distance in x; dividing by dx/dt turns it into one in t, so spacing 0.1 at
  // slope 2 gives heights 0.05 apart.
  if (!startLeftFill(1, lastLeftCrossingT_, 0.0f, spacing_ / slope(0.0f, lastLeftCrossingT_)))
    return false;
  return setup_next();
}

void CharPathPlotter::get_intersection() {
  if (count_ <= 0)
    return;
  float const xn = xs_[static_cast<std::size_t>(count_ - 1)];
  float const tn = ts_[static_cast<std::size_t>(count_ - 1)];
  if (topFillCount_ == 0) {
    if (tn >= tmax_) {
      lastTopExitX_ = xn;
      float const gap = xn - lastTopCrossingX_;
      if (gap > 2.0f * spacing_) {
        // For a gap of 1 and spacing 0.3, k is 3 and the increment 0.25, giving starts at 0.25,
        // 0.5 and 0.75 into the gap. The limit half an increment before xn keeps rounding from
        // adding a start on the existing path or losing the last one.
        int const k = static_cast<int>(gap / spacing_);
        topFillCount_ = k;
        topFillX_ = lastTopCrossingX_;
        topFillIncrement_ = gap / static_cast<float>(k + 1);
        topFillLimit_ = xn - 0.5f * topFillIncrement_;
      }
      lastTopCrossingX_ = xn;
    }
    return;
  }
  if (std::fabs(xmin_) < charPathOriginTolerance && xn <= xmin_) {
    lastLeftExitT_ = tn;
    float const gap = lastLeftCrossingT_ - tn;
    if (gap > 2.0f * spacing_) {
      // k heights evenly spaced between the two crossings, as the top fill
      // spaces its starts along the top edge.
      float const axisSlope = slope(0.0f, tn);
      if (axisSlope > 0.0f) {
        int const k = static_cast<int>(gap / (spacing_ / axisSlope));
        float const decrement = gap / static_cast<float>(k + 1);
        startLeftFill(k, lastLeftCrossingT_, tn + 0.5f * decrement, decrement);
      }
    }
    lastLeftCrossingT_ = tn;
  }
}
