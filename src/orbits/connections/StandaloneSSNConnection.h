#pragma once
// A saddle to saddle-node connection that owns its inputs, made by name from
// the result factory ("SSNConnection"): the user writes the sense and the
// two reference states that bracket the limit and the guess of the opposite
// state (`sense`, `state1`, `state2`, `state3`), then calls make(). store
// records nothing.
#include <cstddef>

#include "orbits/connections/SSNConnection.h"

template <std::size_t N>
struct StandaloneSSNConnectionBase;

template <>
struct StandaloneSSNConnectionBase<2> {
  Sense sense = Sense::Forward;
  VecMat::FixedVector<double, 2> state1{0.0};
  VecMat::FixedVector<double, 2> state2{0.0};
  VecMat::FixedVector<double, 2> state3{0.0};
};

template <std::size_t N>
class StandaloneSSNConnection;

template <>
class StandaloneSSNConnection<2> : public StandaloneSSNConnectionBase<2>, public SSNConnection<2> {
public:
  StandaloneSSNConnection(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
                          Scales<2> const& scales, ProfileODEConfig<2> const& config, ShockWave<2>& shockWave)
      : SSNConnection<2>(factory, law, scales, StandaloneSSNConnectionBase<2>::sense, state1, state2, state3,
                         config, shockWave) {
    // Made by name for the trials of a search: a trial without a connection
    // is no failure of the running line.
    countsFailures_ = false;
  }
  StandaloneSSNConnection(StandaloneSSNConnection const&) = delete;
  StandaloneSSNConnection& operator=(StandaloneSSNConnection const&) = delete;

  void store(bool) override {}
};
