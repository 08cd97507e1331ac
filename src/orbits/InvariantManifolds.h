#pragma once
// The stable and unstable manifolds of the equilibria of the viscous-profile
// field: the candidates for viscous profiles.
//
// A branch starts at an equilibrium moved by delta along an eigenvector and
// is integrated forward (unstable side) or backward (stable side) with a
// profile orbit; which, is read from the field at the two moved points (its
// component along the left eigenvector), not from the eigenvalue alone.
//
// `InvariantManifold<2>` keeps the branches made so far (one per `make`)
// with their start, colour and arrows; `ProfileODEInvariantManifold<2>` is
// that result joined to its own profile orbit. `InvariantManifoldsBase<2>`
// studies the eigen-directions of a set of equilibria and runs every branch
// of every direction from a queue that derived searches may edit.
// `InvariantManifolds<2>` does it for a list of equilibria or the two states
// of a shock, `ConnectedInvManifolds<2>` keeps only branches that end at an
// equilibrium, `InvariantManifoldsLine<2>` stops every branch at a section
// line, and `ChangePointInvManifolds<2>` is that at a change point.
//
// When one side of an eigen-direction leaves the domain (an equilibrium on
// the boundary), the other side's branch starts at its own moved point with
// its own time sign.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "doral/Color.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ShockWave.h"
#include "orbits/ArrowSetup.h"
#include "orbits/EigenvectorsResult.h"
#include "orbits/ProfileODEOrbit.h"
#include "results/LineResult.h"
#include "results/MultiSpaceResult.h"
#include "settings/OrbitEnums.h"
#include "settings/FlagSets.h"

template <std::size_t N>
struct ManifoldSetUp;

template <>
struct ManifoldSetUp<2> {
  VecMat::FixedVector<double, 2> equilibrium;
  std::vector<Eigenpair<2>> eigenpairs;
  std::uint64_t evIndex = 0;
  ManifoldDirection direction = ManifoldDirection::Bidirectional;
};

template <std::size_t N>
class InvariantManifold;

template <>
class InvariantManifold<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Eigenpairs = std::vector<Eigenpair<2>>;

  InvariantManifold(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                    CurveAttributes const& attributes, Orbit<2>& orbit, double const& delta, int const& stepSign,
                    double const& stepSize);
  // The branches of another manifold, integrated from now on by `orbit`.
  InvariantManifold(InvariantManifold const& other, Orbit<2>& orbit);
  InvariantManifold& operator=(InvariantManifold const&) = delete;

  // Integrates one branch from `equilibrium_` + delta `eigenvector_`; a start
  // outside the boundary adds nothing.
  void make() override;
  // Empties the lists unless `keepOrbits_`; records nothing.
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  // The eigenpairs of the field's Jacobian at U, and U as the equilibrium.
  virtual void setEquilibrium(DVec const& U);

  // out = equilibrium + delta v; whether out is inside the boundary.
  bool perturbedPoint(DVec const& equilibrium, DVec const& v, double delta, DVec& out) const;
  // Whether the last branch ended at least as near to its equilibrium as it
  // started (weighted norm); false without points.
  bool orbitReturnedToEquilibrium() const;
  void clear() const;
  void clearOrbits();
  void pop_back();

  std::vector<DVec> const& startEquilibria() const { return startEquilibria_; }
  std::vector<DVec> const& startEigenvectors() const { return startEigenvectors_; }
  std::vector<std::vector<DVec>> const& orbitList() const { return orbitList_; }
  std::vector<plenar::Color> const& colorList() const { return colorList_; }
  std::vector<std::vector<ArrowSetup<2>>> const& arrowLists() const { return arrowLists_; }
  Eigenpairs const& eigenpairs() const { return eigenpairs_; }
  Orbit<2>& integrator() { return orbit_; }

  mutable bool showArrows_ = true;
  bool keepOrbits_ = false;
  DVec equilibrium_{0.0};
  DVec eigenvector_{0.0};
  plenar::Color color_;

protected:
  ConsLaw<2> const& law_;
  Boundary<2> const& boundary_;
  Scales<2> const& scales_;
  CurveAttributes const& attributes_;
  Orbit<2>& orbit_;
  double const& delta_;
  int const& stepSign_;
  double const& stepSize_;
  mutable std::vector<DVec> startEquilibria_;
  mutable std::vector<DVec> startEigenvectors_;
  mutable std::vector<std::vector<DVec>> orbitList_;
  mutable std::vector<plenar::Color> colorList_;
  mutable std::vector<std::vector<ArrowSetup<2>>> arrowLists_;
  Eigenpairs eigenpairs_;
};

template <std::size_t N>
class ProfileODEInvariantManifold;

template <>
class ProfileODEInvariantManifold<2> : private ProfileODEOrbit<2>, public InvariantManifold<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  ProfileODEInvariantManifold(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                              Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                              CurveAttributes const& attributes, DVec const& refState, double const& speed,
                              Orbit<2>::CriteriaList const& extra, int const& stepSign);
  // Integrates the same field with an orbit of its own.
  ProfileODEInvariantManifold(ProfileODEInvariantManifold const& other);

  // The eigenpairs of the true field (the inverse of a variable viscosity).
  void setEquilibrium(DVec const& U) override;

  ProfileODEOrbit<2>& profileOrbit() { return *this; }
  ProfileODEOrbit<2> const& profileOrbit() const { return *this; }
  using InvariantManifold<2>::make;
};

template <std::size_t N>
class InvariantManifoldsBase;

template <>
class InvariantManifoldsBase<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Eigenpairs = std::vector<Eigenpair<2>>;
  using CriteriaList = Orbit<2>::CriteriaList;

  InvariantManifoldsBase(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                         Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                         CurveAttributes const& attributes, DVec const& refState, double const& speed,
                         CriteriaList const& extra);

  // Runs the queue of set-ups (preparing it first unless in progress).
  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  // The branches, and with the "Arrows" attribute the eigen-directions.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  // Both eigen-directions of every point the eigenvector result studied,
  // in both directions.
  void make_init();
  void makeManifold(ManifoldSetUp<2> const& setUp);
  // Every branch of eigen-direction evIndex at the equilibrium.
  virtual void makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs, std::uint64_t evIndex,
                            ManifoldDirection direction);
  // The time signs of the two sides of an eigen-direction: +1 where the flow
  // leaves the equilibrium, -1 where it comes back, 0 outside the domain
  // or where the flow has no component along the left eigenvector.
  void configOrbit(DVec const& equilibrium, Eigenpair<2> const& eigenpair, std::uint64_t evIndex,
                   int& step_sign_minus, int& step_sign_plus);
  // One side: the branch from equilibrium + delta stepSign v with the time
  // sign stepSign, unless the direction excludes it.
  void makeManifold(int stepSign, DVec const& v, ManifoldDirection direction, bool unreliable);
  void constructOrbit(int stepSign, DVec const& v);

  ProfileODEInvariantManifold<2>& manifold() { return manifold_; }
  ProfileODEInvariantManifold<2> const& manifold() const { return manifold_; }
  ProfileODEEigenvectorsResult<2>& eigenvectorsResult() { return eigenvectorsResult_; }
  std::deque<ManifoldSetUp<2>>& setUps() { return setUps_; }
  bool inProgress() const { return inProgress_; }

protected:
  ConsLaw<2> const& law_;
  Boundary<2> const& boundary_;
  Scales<2> const& scales_;
  ProfileODEConfig<2> const& config_;
  CurveAttributes const& attributes_;
  DVec const& refState_;
  double const& speed_;
  double const& equilibriumPerturbation_;
  int stepSign_ = 1;
  ProfileODEEigenvectorsResult<2> eigenvectorsResult_;
  ProfileODEInvariantManifold<2> manifold_;
  plenar::Color negativeColor_;
  plenar::Color positiveColor_;
  bool inProgress_ = false;
  std::deque<ManifoldSetUp<2>> setUps_;
};

namespace manifolds_detail {
// The extra criteria of a manifold result, built before the base that
// hands them to its orbit.
struct OwnCriteria {
  Orbit<2>::CriteriaList ownCriteria_;
};
}  // namespace manifolds_detail

template <std::size_t N>
class InvariantManifolds;

template <>
class InvariantManifolds<2> : private manifolds_detail::OwnCriteria, public InvariantManifoldsBase<2> {
public:
  InvariantManifolds(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                     Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                     CurveAttributes const& attributes, DVec const& refState, double const& speed,
                     std::vector<ClassPoint<2>> const& equilibria);
  // The two states of the shock instead of the list.
  InvariantManifolds(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                     Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                     CurveAttributes const& attributes, ShockWave<2> const& shock,
                     std::vector<ClassPoint<2>> const& equilibria);

  void make() override;
  void store(bool keep) override;
  using InvariantManifoldsBase<2>::makeManifold;

protected:
  std::vector<ClassPoint<2>> const& equilibria_;
  ShockWave<2> const* shock_ = nullptr;
  // Whether the last make started no branch inside the domain (its store
  // with keep says so).
  bool startsNowhere_ = false;
};

template <std::size_t N>
class ConnectedInvManifolds;

template <>
class ConnectedInvManifolds<2> : public InvariantManifolds<2> {
public:
  using InvariantManifolds<2>::InvariantManifolds;

  // The stable branches, then the unstable ones, each group kept only when
  // one of its branches ends at an equilibrium of the list.
  void makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs, std::uint64_t evIndex,
                    ManifoldDirection direction) override;
  using InvariantManifolds<2>::makeManifold;
  // Whether one of the last `count` branches ends nearer to an equilibrium
  // than max(equilibrium perturbation, minimum increment).
  bool isConnectedToEquilibrium(unsigned long count) const;
};

template <std::size_t N>
class InvariantManifoldsLine;

template <>
class InvariantManifoldsLine<2> : private manifolds_detail::OwnCriteria, public InvariantManifoldsBase<2> {
public:
  InvariantManifoldsLine(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                         Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                         CurveAttributes const& attributes, ShockWave<2> const& shock, Line<2> const& section);

  void make() override;
  // The last point, among the last `count` branches, nearest to the section
  // line; the zero vector without branches.
  DVec getIntersectionPoint(unsigned long count) const;
  bool crossed() const { return crossed_; }

protected:
  ShockWave<2> const& shock_;
  Line<2> const& section_;
  bool crossed_ = false;
};

template <std::size_t N>
class ChangePointInvManifolds;

template <>
class ChangePointInvManifolds<2> : public InvariantManifoldsLine<2> {
public:
  ChangePointInvManifolds(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                          Boundary<2> const& boundary, Scales<2> const& scales, ProfileODEConfig<2> const& config,
                          CurveAttributes const& attributes, Line<2> const& section, ShockWave<2> const& shock,
                          std::vector<ClassPoint<2>> const& equilibria)
      : InvariantManifoldsLine<2>(factory, law, boundary, scales, config, attributes, shock, section),
        equilibria_(equilibria) {}

private:
  std::vector<ClassPoint<2>> const& equilibria_;
};
