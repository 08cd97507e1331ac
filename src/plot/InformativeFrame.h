#pragma once
// The picture of a work area: the frame of its box in the display shape and,
// in the plane, the coordinates of its corners.
#include <cstddef>

#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Shape.h"
#include "results/Result.h"

template <std::size_t N>
class InformativeFrame : public Result {
public:
  InformativeFrame(VecMat::FixedVector<double, N> const& lower, VecMat::FixedVector<double, N> const& upper,
                   Shape const& shape)
      : lower_(lower), upper_(upper), shape_(shape) {}
  void make() override {}
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  VecMat::FixedVector<double, N> const& lower_;
  VecMat::FixedVector<double, N> const& upper_;
  Shape const& shape_;
};

extern template class InformativeFrame<2>;
extern template class InformativeFrame<3>;
