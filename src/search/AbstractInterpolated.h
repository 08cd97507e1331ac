#pragma once
// The common view of a point located on a curve of components: the
// component, the index of the segment in its curve's points, the parameter
// on that segment and the interpolated point there. Closest points on wave
// curves and curve intersections offer it.
#include <cstdint>
#include <memory>

using CurveIndex = std::uint64_t;

template <class Pt, class C, class Comp, class R>
class AbstractInterpolated {
public:
  virtual ~AbstractInterpolated() = default;
  virtual CurveIndex index() const = 0;
  virtual double parameter() const = 0;
  virtual std::shared_ptr<Comp> componentPtr() const = 0;
  virtual std::shared_ptr<Pt> interpPointPtr() const = 0;
};
