#pragma once
// A marked point with a text that shows a label and the point's coordinates.
// Storing it makes the point the current state, with no current speed.
#include <cstddef>
#include <string>

#include "numerics/basics/FixedVector.h"
#include "results/Result.h"

template <std::size_t N>
class InformativePoint : public Result {
public:
  InformativePoint(VecMat::FixedVector<double, N> const& point, std::string label)
      : point_(point), label_(std::move(label)) {}
  void store(bool keep) override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  VecMat::FixedVector<double, N> const& point_;
  std::string label_;
};

extern template class InformativePoint<2>;
extern template class InformativePoint<3>;
