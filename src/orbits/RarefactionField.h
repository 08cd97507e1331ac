#pragma once
// The oriented eigenvector field of a rarefaction orbit: a RarefactionJet
// and the Field built over it, owned together so that the field's
// reference to its jet stays valid.
#include <cstddef>

#include "numerics/ode/Field.h"
#include "orbits/RarefactionJet.h"

template <std::size_t N>
class RarefactionField;

template <>
class RarefactionField<2> {
public:
  RarefactionField(ConsLaw<2> const& law, VecMat::FixedVector<double, 2> const& direction, Family const& family)
      : jet_(law, direction, family), field_(jet_) {}
  RarefactionField(RarefactionField const&) = delete;
  RarefactionField& operator=(RarefactionField const&) = delete;
  virtual ~RarefactionField() = default;

  RarefactionJet const& rarefactionJet() const { return jet_; }
  Field<2> const& field() const { return field_; }

private:
  RarefactionJet jet_;
  Field<2> field_;
};
