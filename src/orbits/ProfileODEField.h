#pragma once
// The viscous-profile field of a shock as the ODE solvers see it: a
// ProfileODEJet and the Field built over it, owned together so that the
// field's reference to its jet stays valid.
#include "numerics/ode/Field.h"
#include "orbits/ProfileODEJet.h"

template <std::size_t N>
class ProfileODEField;

template <>
class ProfileODEField<2> {
public:
  ProfileODEField(ConsLaw<2> const& law, VecMat::FixedVector<double, 2> const& refState, double const& shockSpeed,
                  ViscosityMatrixType const& viscosityMatrixType, AdjugateChoice const& adjugateChoice)
      : jet_(law, refState, shockSpeed, viscosityMatrixType, adjugateChoice), field_(jet_) {}
  // A copy evaluates the same field through its own jet.
  ProfileODEField(ProfileODEField const& other) : jet_(other.jet_), field_(jet_) {}
  ProfileODEField& operator=(ProfileODEField const&) = delete;
  virtual ~ProfileODEField() = default;

  ProfileODEJet<2>& profileJet() { return jet_; }
  ProfileODEJet<2> const& profileJet() const { return jet_; }
  Field<2> const& profileField() const { return field_; }

private:
  ProfileODEJet<2> jet_;
  Field<2> field_;
};
