#pragma once
// The closest point on the lines of one viscous-sign type of a classified
// locus: a segment is a candidate only when the point it starts at has the
// type (the first segment of a polyline only when both of its points have
// it). The initial candidate, the first point of the first polyline, is not
// filtered, so a locus without a segment of the type gives that point.
#include "search/ClassStateClosestPoint.h"

template <std::size_t N>
class ClosestFamilyPoint;

template <>
class ClosestFamilyPoint<2> : public ClassStateClosestPoint<2> {
public:
  ClosestFamilyPoint(std::string name, Classification<2, 2, ClassPoint<2>> const& classification,
                     Scales<2> const& scales, DVec const& refState, DVec const& guess, DVec& outPoint,
                     ViscSignsType familyType)
      : ClassStateClosestPoint<2>(std::move(name), classification, scales, refState, guess, outPoint),
        familyType_(familyType) {}

  bool condition(Iterator begin, Iterator end, Iterator cur, ClassPoint<2> const& Xprev, ClassPoint<2> const& Xcur,
                 ClassPoint<2> const& Xnext, ClassPoint<2>& out) override {
    if (Xcur.viscSignsType_ != familyType_) return false;
    return ClassStateClosestPoint<2>::condition(begin, end, cur, Xprev, Xcur, Xnext, out);
  }
  bool condition_first(Iterator begin, Iterator end, Iterator cur, ClassPoint<2> const& first,
                       ClassPoint<2> const& second, ClassPoint<2>& out) override {
    if (second.viscSignsType_ != familyType_) return false;
    return ClassStateClosestPoint<2>::condition_first(begin, end, cur, first, second, out);
  }
  bool condition_last(Iterator begin, Iterator end, Iterator cur, ClassPoint<2> const& Xprev,
                      ClassPoint<2> const& Xlast, ClassPoint<2>& out) override {
    if (Xprev.viscSignsType_ != familyType_) return false;
    return ClassStateClosestPoint<2>::condition_last(begin, end, cur, Xprev, Xlast, out);
  }

  ViscSignsType familyType_;
};
