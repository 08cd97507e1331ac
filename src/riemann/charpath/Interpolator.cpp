/*
 * load binds the first n entries of both spans and init precomputes one slope per interval, which
 * eval then applies. Values changed behind the spans leave the slopes stale until init or load
 * runs again.
 */
#include "riemann/charpath/Interpolator.h"

Interpolator::Interpolator(int n, std::span<float const> xs, std::span<float const> ys) { load(n, xs, ys); }

// n must not be negative or exceed either span's size, as first requires.
void Interpolator::load(int n, std::span<float const> xs, std::span<float const> ys) {
  n_ = n;
  xs_ = xs.first(static_cast<std::size_t>(n));
  ys_ = ys.first(static_cast<std::size_t>(n));
  init(Linear);
}

void Interpolator::init(Method method) {
  method_ = method;
  slopes_.clear();
  if (n_ <= 0)
    return;
  firstX_ = xs_[0];
  lastX_ = xs_[static_cast<std::size_t>(n_ - 1)];
  slopes_.resize(static_cast<std::size_t>(n_ - 1));
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(n_); ++k) {
    float const dx = xs_[k + 1] - xs_[k];
    // A zero-width interval (a jump) is never evaluated inside.
    slopes_[k] = dx > 0.0f ? (ys_[k + 1] - ys_[k]) / dx : 0.0f;
  }
}

float Interpolator::eval(float x) const {
  if (n_ <= 0)
    return 0.0f;
  std::size_t const last = static_cast<std::size_t>(n_ - 1);
  if (x <= xs_[0])
    return ys_[0];
  if (x >= xs_[last])
    return ys_[last];
  // Passes over equal abscissas: for 0, 1, 1, 2 and x = 1 it stops at k = 2, the right-hand entry
  // of the jump.
  std::size_t k = 0;
  while (!(xs_[k + 1] > x))
    ++k;
  return ys_[k] + slopes_[k] * (x - xs_[k]);
}

int Interpolator::is_invalid(float x) const {
  if (x < firstX_)
    return -1;
  if (x > lastX_)
    return 1;
  return 0;
}
