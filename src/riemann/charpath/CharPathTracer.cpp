/*
 * trace runs one path from the point and direction set by start: sample advances x_ and t_ in
 * sub-steps through slope and setup_tangent until a vertex is due, and write_point stores it.
 * prevDt_ carries the sense in time between steps, so it has to be set before setup_tangent. Each
 * trace overwrites the storage from index 0, so a path must be used before the next one.
 */
#include "riemann/charpath/CharPathTracer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "helia/ErrorLines.h"

namespace {
// Two slopes closer than this are one; so are a slope and a fan ray's.
constexpr float charPathSlopeTolerance = 1e-5f;
// The storage message is written once per process.
bool charPathStorageMessagePending = true;
} // namespace

CharPathTracer::CharPathTracer(float a, float b, float xlo, float tlo, float w, float h, std::span<float> xs,
                               std::span<float> ts)
    : xs_(xs), ts_(ts), step_(std::min(a, b)), b_(b), xmin_(xlo), xmax_(xlo + w), tmin_(tlo), tmax_(tlo + h),
      width_(w), height_(h), subStepMin_(std::trunc(b / a)) {}

// Steps by a fixed dt_ for slopes within the window's range and by a fixed dx_ beyond it. For x in
// [-1, 1], height 2 and step 0.01, slope 0.25 gives (dx_, dt_) = (0.005, 0.02) and slope 4 gives
// (0.02, 0.005).
void CharPathTracer::setup_tangent(float s) {
  if (xmin_ / height_ <= s && s <= xmax_ / height_) {
    dt_ = height_ * step_;
    dx_ = dt_ * s;
  } else {
    dx_ = width_ * step_;
    dt_ = dx_ / s;
  }
  // Both components flip together, which restores the sense in time without changing the slope.
  if ((prevDt_ > 0.0f && dt_ < 0.0f) || (prevDt_ < 0.0f && dt_ > 0.0f)) {
    dx_ = -dx_;
    dt_ = -dt_;
  }
}

// Strict on every side, so a start on an edge reads as outside; callers therefore test only after
// a sub-step.
bool CharPathTracer::in_bounds() const { return xmin_ < x_ && x_ < xmax_ && tmin_ < t_ && t_ < tmax_; }

void CharPathTracer::write_point(float x, float t) {
  if (static_cast<std::size_t>(count_) < xs_.size()) {
    xs_[static_cast<std::size_t>(count_)] = x;
    ts_[static_cast<std::size_t>(count_)] = t;
    ++count_;
    return;
  }
  if (charPathStorageMessagePending) {
    charPathStorageMessagePending = false;
    ErrorLines::error("CharPathTracer::write_point(): storage limit has been exceeded\n");
  }
}

void CharPathTracer::trace() {
  float const s = slope(x0_, t0_);
  x_ = x0_;
  t_ = t0_;
  // Only the sign of dt0_ matters to setup_tangent: -1 sends a path from the top edge downward.
  prevDx_ = dx0_;
  prevDt_ = dt0_;
  setup_tangent(s);
  prevDx_ = dx_;
  prevDt_ = dt_;
  count_ = 0;
  write_point(x0_, t0_);
  std::size_t const capacity = xs_.size();
  while (static_cast<std::size_t>(count_) < capacity) {
    if (sample() == 1)
      break;
    write_point(x_, t_);
    if (!in_bounds())
      break;
  }
}

int CharPathTracer::sample() {
  float const r = prevDx_ / prevDt_;
  prevX_ = x_;
  prevT_ = t_;
  prevDt_ = dt_;
  for (int i = 0;; ++i) {
    float const s = slope(x_, t_);
    if (t_ > 0.0f && dt_ > 0.0f && std::fabs(s - x_ / t_) < charPathSlopeTolerance)
      return 1;
    setup_tangent(s);
    x_ += dx_;
    t_ += dt_;
    // i counts from 0, so with b / a = 4 the fifth sub-step is the first that can end here.
    if (static_cast<float>(i) >= subStepMin_ && std::fabs(r - s) > charPathSlopeTolerance)
      return 0;
    if (!in_bounds())
      return 0;
  }
}
