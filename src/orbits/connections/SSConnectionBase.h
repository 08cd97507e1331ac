#pragma once
// The search for a saddle-saddle (transitional) connection of a fixed
// reference state. Each candidate opposite state gives a shock; from each of
// its two states one branch of the saddle's invariant manifold is followed
// to a section line (left state: its second eigen-direction, right state:
// its first), and the two crossings differ by a gap along the line. Where
// the side of the left crossing changes between two candidates a
// connection lies between them, and the bisection shrinks that bracket.
//
// Derived searches say where the candidates come from (`setInitialShockWave`,
// `makeSearch`). The tolerances of the bisection are read from the profile
// configuration at every search, and the equilibria at which the branches
// stop are set up again for every trial shock.
#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "orbits/InvariantManifolds.h"
#include "orbits/connections/TransitionalBisection.h"
#include "results/LineResult.h"

template <std::size_t N>
class SSConnectionBase;

template <>
class SSConnectionBase<2> : public InvariantManifoldsLine<2>, public TransitionalBisection<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  SSConnectionBase(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                   Boundary<2> const& boundary, ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                   DVec const& refState, Sense const& sense, Line<2> const& sectionLine, ShockWave<2>& shockWave);

  // One search as far as `connCalcMode_` says.
  void make() override;
  void store(bool keep) override;
  // Search mode: the two ends of the bracket (green when a bisection is
  // possible, red otherwise); else the branches.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  TransitionalStatus findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) override;
  virtual void setInitialShockWave() = 0;
  virtual void makeSearch() = 0;

  // The trial shock from the reference state to `state`, its two crossings
  // and the gap; the crossing vector is the unit direction of the section
  // line on the side of the left crossing.
  TransitionalStatus findOrbitIntersectionsBase(DVec const& state, DVec& crossVector, double& gap);
  // The branch of eigen-direction evIndex that reaches the section line;
  // whether one did (then `crossing` is its crossing point).
  bool makeSingleOrbit(DVec const& equilibrium, Eigenpairs const& eigenpairs, std::uint64_t evIndex,
                       DVec& crossing);
  // The bracket search along the states of a polyline from the point K
  // nearest to the guess: a sign change of the crossing side next to K, or
  // else a walk in one direction and then the other; points whose branches
  // do not both reach the line are skipped, an invalid equilibrium ends the
  // walk. Sets `prev_`, `next_` and BisectionIsPossible, or
  // BisectionIsNotPossible.
  void makeSearchBase(std::vector<DVec> const& states, std::size_t K);
  void makeBisection();
  // The tolerances, step size and cap of the bisection, as configured now.
  void readTolerances();
  // The two ends of the bracket: green when a bisection is possible, red
  // otherwise.
  plenar::GeomObj bracketGeomObj(plenar::Space const& space) const;
  CurveAttributes const& curveAttributes() const { return attributes_; }
  // The shock of the last trial, or the connection found.
  ShockWave<2> const& shockWave() const { return shockWave_; }
  void displayMessage(TransitionalStatus status, DVec const& prev, DVec const& next) const;

  std::list<ProfileODEEigenvectorsResult<2>> eigenvectorsSteps_;
  std::list<ProfileODEInvariantManifold<2>> manifoldSteps_;
  bool checkEquilibria_ = true;
  bool recordSteps_ = false;
  ConnCalcMode connCalcMode_ = ConnCalcMode::Calculation;

protected:
  ProfileODEOrbit<2>::ResultFactory const& factory_;
  ConsLaw<2> const& ssLaw_;
  Scales<2> const& ssScales_;
  ProfileODEConfig<2> const& ssConfig_;
  // The reference state of the candidates (the profile field follows the
  // trial shock's own reference state).
  DVec const& connRefState_;
  Sense const& sense_;
  Line<2> const& sectionLine_;
  ShockWave<2>& shockWave_;

private:
  bool haveSetUp_ = false;
  DVec setUpRef_{0.0};
  double setUpSpeed_ = 0.0;
};
