#pragma once
// The integral curve of one family through a state: both halves of the
// orbit of the family's eigenvector field, the forward half (speed rising)
// and the backward half (speed falling), each with its characteristic
// speeds. Its own sense is always Both; an inner rarefaction curve, whose
// sense is a member set to Forward and then Backward, computes the halves.
//
// store makes the state current and unsets the speed; with keep it records
// a copy and its JSON under "Integral Curve at point: x y". It has no text
// form.
#include <list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "riemann/wavecurve/RarefactionCurve.h"

template <std::size_t N>
struct IntegralCurve_pbase;

// The values the other parts of an integral curve refer to, built first.
template <>
struct IntegralCurve_pbase<2> {
  Sense bothSense_ = Sense::Both;
  Orbit<2>::CriteriaList noCriteria_;
  bool noFlag_ = false;
};

template <std::size_t N>
class IntegralCurve;

template <>
class IntegralCurve<2> : private IntegralCurve_pbase<2>, public FundamentalCurve<2> {
public:
  using StateLists = std::list<std::list<DVec>>;
  using SpeedLists = std::list<std::list<double>>;

  IntegralCurve(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                OrbitConfig<2> const& config, Interval const& interval, DVec const& state, Family const& family,
                CurveAttributes const& attributes, Projection const& projection);
  // Draws and writes the halves of other; its inner curve is fresh.
  IntegralCurve(IntegralCurve const& other);
  IntegralCurve& operator=(IntegralCurve const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;

  // The two halves, forward first, as polylines with their speed lists.
  StateLists const& lCurveList() const { return lCurveList_; }
  SpeedLists const& speedListList() const { return speedListList_; }
  std::vector<DVec> const& forwardStates() const { return forwardStates_; }
  std::vector<double> const& forwardSpeeds() const { return forwardSpeeds_; }
  std::vector<DVec> const& backwardStates() const { return backwardStates_; }
  std::vector<double> const& backwardSpeeds() const { return backwardSpeeds_; }
  Sense innerSense() const { return innerSense_; }

private:
  // One half: the inner curve made with the sense given.
  void makeHalf(Sense sense, std::vector<DVec>& states, std::vector<double>& speeds);

  Boundary<2> const& boundary_;
  Scales<2> const& scales_;
  OrbitConfig<2> const& config_;
  Interval const& interval_;
  Sense innerSense_ = Sense::Unrecognized;
  RarefactionCurve<2> inner_;
  std::vector<DVec> forwardStates_;
  std::vector<double> forwardSpeeds_;
  std::vector<DVec> backwardStates_;
  std::vector<double> backwardSpeeds_;
  StateLists lCurveList_;
  SpeedLists speedListList_;
};

void to_json(nlohmann::json& j, IntegralCurve<2> const& c);
