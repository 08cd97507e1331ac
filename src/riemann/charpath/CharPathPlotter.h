#pragma once
// The family of characteristic paths of a self-similar solution in the
// window [x1, x2] x [0, h]: paths x(t) with dx/dt = lambda(x h / t), where
// lambda(xi) is the family's characteristic speed of the state the
// solution takes at similarity speed xi, given as a table over speed.
//
// Start points cover the window evenly:
//   - the bottom row: one path up from every multiple of the spacing above
//     x1 (none within 1e-5 of the origin);
//   - top fills: where two paths leave through the top edge more than two
//     spacings apart, k = gap / spacing paths, evenly spaced, are traced
//     down from the top edge between them; after the bottom row the rest of
//     the top edge is filled alike;
//   - left fills, when the window starts at speed 0: paths started on the
//     t axis, below the last path that left through it, k evenly spaced
//     heights in a gap left by downward paths, and after the bottom row down
//     to t = 0 at the spacing the slope there gives. A path from the t axis
//     moves right only where the characteristic speed at speed 0 is
//     positive: with a speed of zero or below the t axis has no left fill.
//
// Each finished path with more than one point is handed to the callback
// with its number of points; the points are in the storage spans.
#include <functional>
#include <span>

#include "riemann/charpath/CharPathTracer.h"
#include "riemann/charpath/Interpolator.h"

class CharPathPlotter : private CharPathTracer {
public:
  using Callback = std::function<void(int)>;

  // x from f1 to f2, t from 0 to f3, path spacing f4; n table entries of
  // speeds and characteristic speeds; sub-step f5 (relative) and vertex
  // spacing f6 (at least f6 / f5 sub-steps between vertices).
  CharPathPlotter(float f1, float f2, float f3, float f4, int n, std::span<float const> speeds,
                  std::span<float const> charSpeeds, Callback const& callback, std::span<float> xs,
                  std::span<float> ts, float f5, float f6);

  void gen_family();
  float slope(float x, float t) const override;

  void reset();
  bool setup_next();
  void get_intersection();

  using CharPathTracer::count;
  using CharPathTracer::trace;

private:
  // Starts a left fill from height t down to the limit with the given
  // decrement; false (no fill) when the decrement is not positive.
  bool startLeftFill(int k, float t, float limit, float decrement);

  Interpolator interpolator_;
  int topFillCount_ = 0;
  float topFillX_ = 0.0f, topFillLimit_ = 0.0f, topFillIncrement_ = 0.0f;
  float bottomX_ = 0.0f, lastTopCrossingX_ = 0.0f, lastTopExitX_ = 0.0f;
  int leftFillCount_ = 0;
  float leftFillT_ = 0.0f, leftFillLimit_ = 0.0f, leftFillDecrement_ = 0.0f;
  float lastLeftCrossingT_ = 0.0f, lastLeftExitT_ = 0.0f;
  float spacing_;
  Callback callback_;
};
