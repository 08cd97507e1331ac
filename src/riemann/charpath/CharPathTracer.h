#pragma once
// One characteristic path x(t) of a slope field dx/dt = slope(x, t), traced
// in float arithmetic into caller storage from a start point and direction.
//
// The path advances in sub-steps of length step (relative to the window's
// height, or to its width where the slope is too steep for the window's
// aspect) and writes a vertex only after at least b / a sub-steps and when
// the slope has moved away from the slope the path started with, or at the
// window edge. A path that meets a ray of a centred fan (slope = x / t
// while moving up in time) ends at its last written vertex. The tangent
// keeps its sense in time across sign changes of the slope.
//
// Storage holds one path; a path ends when the storage is full. Writing
// into storage that is already full (only empty storage reaches it) reports
// "ERROR: CharPathTracer::write_point(): storage limit has been exceeded"
// once per process and drops the point.
#include <span>

class CharPathTracer {
public:
  CharPathTracer(float a, float b, float xlo, float tlo, float w, float h, std::span<float> xs,
                 std::span<float> ts);
  virtual ~CharPathTracer() = default;

  // dx/dt at (x, t).
  virtual float slope(float x, float t) const = 0;

  void trace();
  // Sub-steps up to the next vertex: 0 when one is due (or the point left
  // the window), 1 when the path has met a fan ray and ends.
  int sample();
  void setup_tangent(float slope);
  bool in_bounds() const;
  void write_point(float x, float t);

  int count() const { return count_; }
  std::span<float> xs() const { return xs_; }
  std::span<float> ts() const { return ts_; }

protected:
  void start(float x, float t, float dx, float dt) {
    x0_ = x;
    t0_ = t;
    dx0_ = dx;
    dt0_ = dt;
  }

  float x0_ = 0.0f, t0_ = 0.0f, dx0_ = 0.0f, dt0_ = 0.0f;
  std::span<float> xs_, ts_;
  int count_ = 0;
  float step_, b_;
  float xmin_, xmax_, tmin_, tmax_, width_, height_;
  float prevX_ = 0.0f, prevT_ = 0.0f, x_ = 0.0f, t_ = 0.0f;
  float prevDx_ = 0.0f, prevDt_ = 0.0f, dx_ = 0.0f, dt_ = 0.0f;
  float subStepMin_;
};
