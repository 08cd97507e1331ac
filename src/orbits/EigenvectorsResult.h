#pragma once
// The eigen-directions of a planar field at its equilibria, drawn as arrows
// whose heads show where the flow runs.
//
// `EigenvectorsResult<2>` studies one point per `make` (`point_`, set by the
// owner) and appends it with the two eigenpairs of the field's Jacobian
// there and the arrows along the eigenvectors. The direction of the flow on
// each side of the point is read from the field itself at the point moved
// by +-delta along each eigenvector (its component along the left
// eigenvector, l . r = 1), not trusted to the eigenvalue's sign alone:
//   complex pair            one spiral, pointing in for Re < 0;
//   distinct |lambda|       the stronger direction double-headed, the weaker
//                           single-headed, heads from the flow test;
//   both |lambda| < eps     shafts without heads;
//   equal |lambda|, one sign, a star node: double heads pointing out when
//                           repelling, single heads pointing in otherwise;
//   equal |lambda|, opposite signs, a saddle: single heads from the flow
//                           test (a star node's rule would draw it
//                           attracting on every side).
// The lists grow until `clear()`.
//
// `ProfileODEEigenvectorsResult<2>` studies its own viscous-profile jet,
// always with the true inverse of the viscosity matrix.
// `InvManifoldsEigenvectors<2>` studies every equilibrium of a list, or the
// two states of a shock, and can print the eigenvalues.
#include <iosfwd>
#include <string>
#include <vector>

#include "concept/Jet.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ShockWave.h"
#include "orbits/ArrowSetup.h"
#include "orbits/ProfileODEConfig.h"
#include "orbits/ProfileODEJet.h"
#include "results/Result.h"
#include "settings/OrbitEnums.h"

template <std::size_t N>
class EigenvectorsResult;

template <>
class EigenvectorsResult<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Eigenpairs = std::vector<Eigenpair<2>>;

  EigenvectorsResult(ConsLaw<2> const& law, Scales<2> const& scales, Jet<2, 2> const& jet, double const& delta,
                     double const& epsilon);
  EigenvectorsResult(EigenvectorsResult const& other) = default;
  EigenvectorsResult& operator=(EigenvectorsResult const&) = delete;

  // Studies `point_` and appends.
  void make() override;
  std::string const& name() const override;
  void clear() const;
  // One flexible arrow per record.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // The eigenpairs of the Jacobian at point - delta direction and at
  // point + delta direction, in that order.
  virtual std::vector<Eigenpairs> surrounding_eigenpairs(DVec const& point, DVec const& direction);

  std::vector<DVec> const& points() const { return points_; }
  std::vector<Eigenpairs> const& eigenpairs() const { return eigenpairs_; }
  std::vector<ArrowSetup<2>> const& arrows() const { return arrows_; }

  DVec point_{0.0};

protected:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Jet<2, 2> const& jet_;
  double const& delta_;
  double const& epsilon_;
  mutable std::vector<DVec> points_;
  mutable std::vector<Eigenpairs> eigenpairs_;
  mutable std::vector<ArrowSetup<2>> arrows_;
};

// The eigenpairs of a 2x2 Jacobian with usable eigenvectors: where every
// vector is an eigenvector (a multiple of the identity) the coordinate axes.
std::vector<Eigenpair<2>> jacobianEigenpairs(VecMat::FixedMatrix<double, 2, 2> const& J);

template <std::size_t N>
class ProfileODEEigenvectorsResult;

template <>
class ProfileODEEigenvectorsResult<2> : private ProfileODEJet<2>, public EigenvectorsResult<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Eigenpairs = EigenvectorsResult<2>::Eigenpairs;
  ProfileODEEigenvectorsResult(ConsLaw<2> const& law, Scales<2> const& scales, DVec const& refState,
                               double const& speed, ProfileODEConfig<2> const& config);
  // Studies the same field through its own jet.
  ProfileODEEigenvectorsResult(ProfileODEEigenvectorsResult const& other);
  ProfileODEEigenvectorsResult& operator=(ProfileODEEigenvectorsResult const&) = delete;

  void make() override;
  std::vector<Eigenpairs> surrounding_eigenpairs(DVec const& point, DVec const& direction) override;

  ProfileODEJet<2> const& profileJet() const { return *this; }

  // Clears what was made, then makes the eigen-directions at both states of
  // `shock` or, without a shock, at every equilibrium of the list.
  void makeAtShockOrEquilibria(ShockWave<2> const* shock, std::vector<ClassPoint<2>> const& equilibria);
};

template <std::size_t N>
class InvManifoldsEigenvectors;

template <>
class InvManifoldsEigenvectors<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  InvManifoldsEigenvectors(ConsLaw<2> const& law, Scales<2> const& scales, DVec const& refState, double const& speed,
                           std::vector<ClassPoint<2>> const& equilibria, ProfileODEConfig<2> const& config,
                           EigenvectorsInfo const& info);
  // Studies the two states of the shock instead of the list.
  InvManifoldsEigenvectors(ConsLaw<2> const& law, Scales<2> const& scales, DVec const& refState, double const& speed,
                           std::vector<ClassPoint<2>> const& equilibria, ProfileODEConfig<2> const& config,
                           EigenvectorsInfo const& info, ShockWave<2> const& shock);

  void make() override;
  // The current state becomes the shock's opposite state, or the reference
  // state of a list of several equilibria (unset otherwise); the current
  // speed the bound speed.
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // Every studied point with its two eigenvalues, to standard error.
  void print() const;
  void print(std::ostream& os) const;

  EigenvectorsResult<2> const& eigenvectors() const { return eigenvectors_; }

private:
  DVec const& refState_;
  double const& speed_;
  std::vector<ClassPoint<2>> const& equilibria_;
  EigenvectorsInfo const& info_;
  ProfileODEEigenvectorsResult<2> eigenvectors_;
  ShockWave<2> const* shock_ = nullptr;
};
