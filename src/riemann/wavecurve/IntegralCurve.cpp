/*
 * Computes an integral curve by running one inner rarefaction curve twice, with the sense Forward
 * and then Backward, and copying its results after each run. make first refuses a non-hyperbolic
 * state, then takes the snapshot and empties the old results, and only then checks the domain and
 * fills the halves. The inner curve shares the caller's settings, apart from the sense, which it
 * reads from a member of this class.
 */
#include "riemann/wavecurve/IntegralCurve.h"

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "results/CurrentStateSpeed.h"

// bothSense_, noCriteria_ and noFlag_ live in a base class listed first, so they exist before
// FundamentalCurve and inner_ take references to them.
IntegralCurve<2>::IntegralCurve(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                                OrbitConfig<2> const& config, Interval const& interval, DVec const& state,
                                Family const& family, CurveAttributes const& attributes,
                                Projection const& projection)
    : FundamentalCurve<2>(law, state, family, bothSense_, attributes, projection, WaveCurveType::Rarefaction),
      boundary_(boundary),
      scales_(scales),
      config_(config),
      interval_(interval),
      inner_(law, boundary, scales, config, interval, state, family, innerSense_, attributes, projection, noCriteria_,
             noFlag_) {}

// inner_ is constructed anew over this object's innerSense_, as a copied one would stay tied to
// the sense of other. The results themselves are copied.
IntegralCurve<2>::IntegralCurve(IntegralCurve const& other)
    : IntegralCurve_pbase<2>(other),
      FundamentalCurve<2>(other, bothSense_),
      boundary_(other.boundary_),
      scales_(other.scales_),
      config_(other.config_),
      interval_(other.interval_),
      innerSense_(other.innerSense_),
      inner_(other.law_, other.boundary_, other.scales_, other.config_, other.interval_, other.refState_,
             other.family_, innerSense_, other.control_.curveAttributes, other.control_.projection, noCriteria_,
             noFlag_),
      forwardStates_(other.forwardStates_),
      forwardSpeeds_(other.forwardSpeeds_),
      backwardStates_(other.backwardStates_),
      backwardSpeeds_(other.backwardSpeeds_),
      lCurveList_(other.lCurveList_),
      speedListList_(other.speedListList_) {}

std::string const& IntegralCurve<2>::name() const {
  static std::string const n = "Integral Curve";
  return n;
}

void IntegralCurve<2>::make() {
  // This refusal comes before the clearing, so the previous curve survives it; the refusal for a
  // state outside the domain comes after, and leaves the curve empty.
  if (refusedAsNotHyperbolic("IntegralCurve<N>", "No integral curve goes through there")) return;
  FundamentalCurve<2>::make();
  forwardStates_.clear();
  forwardSpeeds_.clear();
  backwardStates_.clear();
  backwardSpeeds_.clear();
  lCurveList_.clear();
  speedListList_.clear();
  rhCurve_.clear();
  forgetPictures();
  if (refusedOutside(boundary_, "IntegralCurve<N>", "No integral curve goes through there")) return;
  makeHalf(Sense::Forward, forwardStates_, forwardSpeeds_);
  makeHalf(Sense::Backward, backwardStates_, backwardSpeeds_);
  forgetPictures();
}

// The sense must be set before inner_.make(), which reads it. The results are copied out because
// the next half reuses the same inner curve.
void IntegralCurve<2>::makeHalf(Sense sense, std::vector<DVec>& states, std::vector<double>& speeds) {
  innerSense_ = sense;
  inner_.make();
  states = inner_.states();
  speeds.assign(inner_.speeds().begin(), inner_.speeds().end());
  lCurveList_.push_back(inner_.stateList());
  speedListList_.push_back(inner_.speeds());
  // An inner curve without a polyline adds nothing here, so rhCurve_ may hold fewer than two
  // entries.
  if (!inner_.rhCurve().empty()) rhCurve_.push_back(inner_.rhCurve().back());
}

// The current state is set and the speed unset even when keep is false; keep decides only about
// the recorded copy.
void IntegralCurve<2>::store(bool keep) {
  CurrentStateSpeed<2>::setState(actualRefState_, "IntegralCurve::store");
  CurrentStateSpeed<2>::unsetSpeed("IntegralCurve::store");
  if (!keep) return;
  auto copy = std::make_shared<IntegralCurve<2>>(*this);
  record("Integral Curve at point: ", copy, nlohmann::json(*copy));
}

void to_json(nlohmann::json& j, IntegralCurve<2> const& c) {
  j = nlohmann::json::object();
  j["lCurveList_"] = c.lCurveList();
  j["speedListList_"] = c.speedListList();
}
