#pragma once
// What a closest-point search needs to know of a point type P: the state of
// the state plane in which distances are measured, and the point of type P
// at a parameter t between two consecutive points of a polyline.
//
// The position form is shared by every kind: at the end of a polyline a
// default P, at its last point a copy of that point whatever t is, else the
// kind's interpolation of the point and its successor.
#include <cstddef>
#include <iterator>
#include <list>

#include "numerics/basics/FixedVector.h"

template <class P, std::size_t N>
class Interpolatable {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Iterator = typename std::list<P>::const_iterator;

  virtual ~Interpolatable() = default;

  virtual DVec state(P const& p) const = 0;
  virtual P interpolate(P const& p0, P const& p1, double t) const = 0;
  virtual P interpolate(Iterator it, Iterator end, double t) const {
    if (it == end) return P{};
    Iterator const next = std::next(it);
    if (next == end) return *it;
    return interpolate(*it, *next, t);
  }
};

// a + t (b - a), coordinate by coordinate: exactly a at t = 0.
template <class T, std::size_t M>
VecMat::FixedVector<T, M> linearly(VecMat::FixedVector<T, M> const& a, VecMat::FixedVector<T, M> const& b, double t) {
  return a + t * (b - a);
}
inline double linearly(double a, double b, double t) { return a + (b - a) * t; }
