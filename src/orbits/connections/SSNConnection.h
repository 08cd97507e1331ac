#pragma once
// The saddle to saddle-node connection between two reference states: the
// limit, on the segment from a state whose saddle-saddle connection exists
// to one whose does not, where the connection ends because its opposite
// state becomes a saddle-node. Every trial reference state is examined by a
// stand-alone saddle-saddle connection (the factory's "SSConnection").
//
// Two methods are tried in turn:
// - the SSN method bisects on the side of the saddle-saddle crossing at the
//   change point of each trial state's classified locus nearest to the
//   guess (the change point is where the opposite state turns into a
//   saddle-node);
// - the SS method, when the first does not end with a connection, bisects
//   on whether the saddle-saddle search of a trial state finds a bracket,
//   then runs up to five complete searches next to the limit; only a search
//   that found its connection gives the shock.
//
// A trial whose locus has no change point other than its own reference
// state has no opposite state: it answers BisectionIsNotPossible without
// integrating. After make, status_ is TransitionalOrbitFound when a
// connection was found and shockWave_ (shared with the stand-alone
// connections) holds the limiting shock.
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/TransitionalBisection.h"
#include "results/Result.h"

template <std::size_t N>
class SSNConnection;

template <>
class SSNConnection<2> : public Result, public TransitionalBisection<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Factory = FactoryShared<Result, UnrecognizedResult>;

  SSNConnection(Factory const& factory, ConsLaw<2> const& law, Scales<2> const& scales, Sense const& sense,
                DVec const& prevRefState, DVec const& nextRefState, DVec const& guess,
                ProfileODEConfig<2> const& config, ShockWave<2>& shockWave);

  // The SSN method, then the SS method when it found nothing.
  void make() override;
  std::string const& name() const override;
  // For each kept trial connection: its locus, then its own picture.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The limiting shock after a make that found it.
  ShockWave<2> const& shockWave() const { return shockWave_; }

  void makeUsingSSNMethod();
  void makeUsingSSMethod();
  // One trial of the SSN method at reference state x.
  TransitionalStatus findOrbitIntersections(DVec const& x, DVec& crossVector, double& gap) override;

  Factory const& factory_;
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Sense const& sense_;
  DVec const& guess_;
  ProfileODEConfig<2> const& config_;
  DVec const& prevRefState_;
  DVec const& nextRefState_;
  ShockWave<2>& shockWave_;
  DVec lastChangePoint_{0.0};
  bool recordConnections_ = false;
  // Whether the error line of an SSN method that ends without a connection
  // counts as a failure of the running line: it does for the connections
  // that a command asks for, not for the trials of a search (the
  // transitional boundary's), where no connection is an outcome.
  bool countsFailures_ = true;
  std::list<std::shared_ptr<StandaloneSSConnection<2>>> ssConnections_;

private:
  // A stand-alone connection from the factory, kept in the list; empty when
  // the factory makes another type.
  std::shared_ptr<StandaloneSSConnection<2>> newTrial();
  // A trial of the SS method: the connection's own search at x from guess g
  // in mode m; its status.
  TransitionalStatus ssTrial(DVec const& x, DVec const& g, ConnCalcMode m);
  // The shock from the locus's state of the connection to the change point
  // nearest to lastChangePoint_ (when `nearest`) or to lastChangePoint_.
  void setShockFrom(StandaloneSSConnection<2> const& connection);
  void readTolerances();
};
