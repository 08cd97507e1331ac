#pragma once
// The finite-difference error of a jet's derivative entry at one state,
// shown as a number beside the state. Making it also makes that error the
// reference error of the shared error mapping, so that an error field
// drawn later with the same mapping shows errors relative to this state.
#include <cstddef>

#include "numerics/basics/FixedVector.h"
#include "results/Result.h"
#include "riemann/contour/JetErrorMapping.h"

template <std::size_t N, std::size_t M>
class ShowJetError;

template <>
class ShowJetError<2, 2> : public Result {
public:
  // Keeps both references: the owner writes the point before each make.
  ShowJetError(JetErrorMapping<2, 2>& mapping, VecMat::FixedVector<double, 2> const& point)
      : mapping_(mapping), point_(point) {}

  void make() override;
  // The error in scientific notation with two decimals, above and to the
  // right of the state it was made at.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  double error() const { return error_; }
  VecMat::FixedVector<double, 2> const& drawnPoint() const { return drawnPoint_; }

private:
  JetErrorMapping<2, 2>& mapping_;
  VecMat::FixedVector<double, 2> const& point_;
  double error_ = 0.0;
  VecMat::FixedVector<double, 2> drawnPoint_;
};
