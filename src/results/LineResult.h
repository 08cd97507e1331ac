#pragma once
// A straight line through two points of the state space, and the results
// that draw and store it (the rubber-band lines of the plot windows fill
// their two points from clicks).

#include <cstddef>
#include <string>

#include "numerics/basics/FixedVector.h"
#include "results/Result.h"

template <std::size_t N>
class Line;

// The line through two points: the set of X with normal . X + constant = 0.
template <>
class Line<2> {
public:
  using Vec = VecMat::FixedVector<double, 2>;

  // Recomputes direction, normal and constant from the two points. Defined
  // here, so that the model plug-in compiles these three from this header.
  void make() {
    direction_ = second_ - first_;
    normal_[0] = -direction_[1];
    normal_[1] = direction_[0];
    constant_ = -(normal_ * first_);
  }
  // first + s * direction.
  Vec getPoint(double s) const { return first_ + s * direction_; }
  // ((U - first) . direction) / (direction . direction).
  double getParameter(Vec const& U) const {
    return ((U - first_) * direction_) / (direction_ * direction_);
  }

  Vec first_;
  Vec second_;
  Vec direction_;
  Vec normal_;
  double constant_ = 0.0;
};

template <std::size_t N>
class LineResult;

// A line as a result. Its picture is the segment (and, if asked, its two end
// points); while the only-first-point flag is set, the next picture is the
// first point alone (and the drawing clears the flag).
// store(true) keeps a copy under the line that drew it (name + " LineResult
// at points" when no line runs); unlike most results it leaves the current
// state alone.
template <>
class LineResult<2> : public Line<2>, public Result {
public:
  LineResult(std::string name, bool showEndPoints);
  LineResult(LineResult const& other);
  LineResult& operator=(LineResult const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  Vec& startingPoint_;
  Vec& endingPoint_;
  std::string name_;
  mutable bool onlyFirstPoint_ = false;
  bool showEndPoints_;
};

template <std::size_t N>
class SegmentResult;

// A segment as a result, with a switch that says whether orbits stop where
// they cross it (the Poincare section of the profile orbits).
template <>
class SegmentResult<2> : public LineResult<2> {
public:
  using LineResult<2>::LineResult;

  bool enabled_ = false;
};

// The JSON form: the two points under "startingPoint_" and "endingPoint_".
void to_json(nlohmann::json& j, LineResult<2> const& line);
