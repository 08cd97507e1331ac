/*
 * Searches for a saddle-saddle connection along the polyline of a Hugoniot locus whose closest
 * point is computed elsewhere and held by reference. The base make() calls setInitialShockWave()
 * and then makeSearch(), which copies the points from solBegin_ to solEnd_ into a list and lets
 * makeSearchBase() look there for a bracket. The trials write into the shared shockWave_, so
 * make() builds the final shock again from middlePoint_. store() publishes whatever shockWave_
 * holds and therefore belongs after make().
 */
#include "orbits/connections/SSConnection.h"

#include <iostream>
#include <iterator>
#include <typeinfo>
#include <vector>

#include "helia/Debug.h"
#include "results/CurrentStateSpeed.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

namespace {
bool debugging() { return Debug::debugging(OrbitsChannels::ssConnection); }
}  // namespace

SSConnection<2>::SSConnection(ProfileODEOrbit<2>::ResultFactory const& factory,
                              ClassStateClosestPoint<2> const& closestPoint, ConsLaw<2> const& law,
                              DVec const& refState, Sense const& sense, Scales<2> const& scales,
                              Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                              CurveAttributes const& attributes, Line<2> const& sectionLine,
                              ShockWave<2>& shockWave)
    : SSConnectionBase<2>(factory, law, scales, boundary, config, attributes, refState, sense, sectionLine,
                          shockWave),
      hugoniotClosestPoint_(closestPoint) {}

void SSConnection<2>::setInitialShockWave() {
  if (debugging())
    std::cerr << "SSConnection::setInitialShockWave():\n"
              << "refState_ = " << connRefState_ << '\n'
              << "guess_ = " << hugoniotClosestPoint_.guess() << '\n';
  // Without a closest point shockWave_ keeps its former content. makeSearch() tests found_ again
  // and returns, so the status stays at the BisectionIsNotPossible set by the base make().
  if (!hugoniotClosestPoint_.found_) {
    ErrorLines::warning("SSConnection<N>::setInitialShockWave(): closest point not found\n");
    return;
  }
  shockWave_.refState_ = connRefState_;
  shockWave_.oppState_ = hugoniotClosestPoint_.closestPoint();
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
  if (debugging()) std::cerr << "sense_ = " << shockWave_.sense_ << '\n'
                             << "oppState_ = " << shockWave_.oppState_ << '\n';
}

void SSConnection<2>::makeSearch() {
  auto const& cp = hugoniotClosestPoint_;
  if (!cp.found_ || cp.solBegin_ == cp.solEnd_) return;
  auto it = cp.solIterator;
  // The branch type is read from a point after the first one where there is one. In a range of a
  // single point this step reaches solEnd_ and the next line steps back to that point.
  if (it == cp.solBegin_) ++it;
  if (it == cp.solEnd_) --it;
  if (it == cp.solEnd_ || it->viscSignsType() != ViscSignsType::Transitional) {
    if (debugging() && it != cp.solEnd_)
      std::cerr << "\nSSConnection<N>::makeSearch: Error: closest point is not at a transitional branch\n"
                << "*itInterior: " << it->coords_ << '\n'
                << "hugoniotClosestPoint::type: " << typeid(cp).name() << '\n';
    return;
  }
  std::vector<DVec> states;
  // K stays 0 if solIterator is solEnd_, so the search then starts at the first point.
  std::size_t K = 0;
  for (auto p = cp.solBegin_; p != cp.solEnd_; ++p) {
    if (p == cp.solIterator) K = states.size();
    states.push_back(p->coords_);
  }
  makeSearchBase(states, K);
  // In Search mode no bisection follows, and this point is the one from which make() builds the
  // shock.
  if (status_ == TransitionalStatus::BisectionIsPossible) middlePoint_ = calculateMiddlePoint(prev_, next_);
}

// Halves the bracket in shock speed, not in position: speeds 0.2 to a and 0.6 to b give 0.4, and
// the opposite state with that speed is then solved for from the guess 0.5 * (a + b). The plain
// average of two points would in general lie off a curved locus. shockWave_ is overwritten on the
// way.
SSConnection<2>::DVec SSConnection<2>::calculateMiddlePoint(DVec const& a, DVec const& b) {
  auto speedTo = [&](DVec const& x) {
    shockWave_.refState_ = connRefState_;
    shockWave_.oppState_ = x;
    shockWave_.sense_ = sense_;
    shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
    return shockWave_.shockSpeed_;
  };
  double const sa = speedTo(a);
  double const sb = speedTo(b);
  shockWave_.refState_ = connRefState_;
  shockWave_.shockSpeed_ = 0.5 * (sa + sb);
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_speed_sense_guess(ssLaw_, ssScales_, 0.5 * (a + b));
  return shockWave_.oppState_;
}

void SSConnection<2>::make() {
  SSConnectionBase<2>::make();
  // With another status middlePoint_ is no result of this run, and shockWave_ is left as the
  // search left it.
  if (status_ == TransitionalStatus::TransitionalOrbitFound || status_ == TransitionalStatus::BisectionIsPossible) {
    shockWave_.refState_ = connRefState_;
    shockWave_.oppState_ = middlePoint_;
    shockWave_.sense_ = sense_;
    shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
  }
}

void SSConnection<2>::store(bool) {
  CurrentStateSpeed<2>::setState(shockWave_.oppState_, "SSConnection::store");
  CurrentStateSpeed<2>::setSpeed(shockWave_.shockSpeed_, "SSConnection::store");
}
