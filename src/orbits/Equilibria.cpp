/*
 * Turns a Hugoniot locus and a shock speed into a list of states headed by the reference state,
 * and builds a shock from one of them. Searching polylines or a speed table yields bare
 * coordinates, and both routes end in the same filter, which fills equilibriumList_ and copies it
 * to the bound output. Inputs are held by reference, so a make() reads their values of that moment
 * and the caller must keep them alive. SecondEquilibrium takes the front entry of its list as the
 * reference state, so that list has to be made before it runs.
 */
#include "orbits/Equilibria.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "doral/Color.h"
#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "loci/ShockSearch.h"
#include "orbits/OrbitsChannels.h"

namespace {

// The sense of the searches: the speed of shocks from the reference state.
Sense const& forwardSense() {
  // Static, so that the returned reference stays valid after the call, even if the search keeps
  // it.
  static Sense const sense = Sense::Forward;
  return sense;
}

VecMat::FixedVector<double, 2> const& stateOf(ConsPoint<2> const& p) { return p.coords_; }
VecMat::FixedVector<double, 2> const& stateOf(ClassPoint<2> const& p) { return p.coords_; }

}  // namespace

template <class P>
Equilibria<2, P>::Equilibria(ConsLaw<2> const& law, Scales<2> const& scales, Selector const& selector,
                             DVec const& refState, double const& speed, std::vector<P>& output)
    : law_(law), scales_(scales), selector_(selector), refState_(refState), speed_(speed), output_(output) {}

template <class P>
Equilibria<2, P>::Equilibria(ConsLaw<2> const& law, Scales<2> const& scales, Selector const& selector,
                             ShockWave<2> const& shock, std::vector<P>& output)
    : Equilibria(law, scales, selector, shock.refState_, shock.shockSpeed_, output) {}

template <class P>
void Equilibria<2, P>::make() {
  makeFrom(selector_.selected());
}

template <class P>
void Equilibria<2, P>::makeFrom(Polylines const& polylines) {
  ShockSearch<2, P> search(law_, scales_, polylines, refState_, speed_, forwardSense());
  search.make();
  std::vector<DVec> found;
  // The crossings of the separate lines are flattened into one list, in line order; only their
  // coordinates go on to the filter.
  for (auto const& line : search.solutions_)
    for (P const& p : line) found.push_back(stateOf(p));
  makeFrom(found);
}

template <class P>
void Equilibria<2, P>::makeFrom(ShockSpeedTable const& table) {
  std::vector<DVec> found;
  // The reference state is not passed, so the table must come from the locus of refState_: the
  // filter measures its distances from that state.
  table.search(law_, scales_, speed_, found);
  makeFrom(found);
}

template <class P>
void Equilibria<2, P>::makeFrom(std::vector<DVec> const& found) {
  // With max_n_points_ = 100 the threshold is 0.5 / 100 = 0.005: a crossing 0.003 away is dropped,
  // one 0.006 away is kept. The max with 1 avoids a division by zero.
  double const dMin = 0.5 / static_cast<double>(std::max<unsigned long>(scales_.max_n_points_, 1));
  equilibriumList_.clear();
  P reference{};
  reference.coords_ = refState_;
  // Must go in before any crossing, because store() publishes the front entry as the reference
  // state.
  equilibriumList_.push_back(reference);
  for (DVec const& U : found)
    if (VecMat::norm(U - refState_) >= dMin) {
      P p{};
      p.coords_ = U;
      equilibriumList_.push_back(p);
    }
  if (Debug::debugging(OrbitsChannels::equilibria)) {
    std::cerr << "Equilibria<N, P>::make(): equilibriumList_ = \n";
    for (P const& p : equilibriumList_) std::cerr << p << '\n';
  }
  output_ = equilibriumList_;
}

template <class P>
void Equilibria<2, P>::store(bool) {
  // Size 1 means the reference state alone, size 0 that make() has not run; both unset the state,
  // while the speed is published regardless.
  if (equilibriumList_.size() > 1)
    CurrentStateSpeed<2>::setState(stateOf(equilibriumList_.front()), "Equilibria::store");
  else
    CurrentStateSpeed<2>::unsetState("Equilibria::store");
  CurrentStateSpeed<2>::setSpeed(speed_, "Equilibria::store");
}

template <class P>
std::string const& Equilibria<2, P>::name() const {
  static std::string const text = "Equilibria";
  return text;
}

template <class P>
plenar::GeomObj Equilibria<2, P>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (P const& p : equilibriumList_) {
    plenar::Point point(space);
    point[0] = stateOf(p)[0];
    point[1] = stateOf(p)[1];
    scene.add(point);
  }
  return scene;
}

template class Equilibria<2, ConsPoint<2>>;
template class Equilibria<2, ClassPoint<2>>;

ShockWaveEquilibria<2>::ShockWaveEquilibria(ConsLaw<2> const& law, Scales<2> const& scales,
                                            CalcModeSelectorResult<Hugoniot<2>>& hugoniot, ShockWave<2> const& shock,
                                            std::vector<ClassPoint<2>>& output)
    : HugoniotCurves{{hugoniot.general().plCurve(), hugoniot.model().plCurve(), hugoniot.calcMode()}},
      Equilibria<2, ClassPoint<2>>(law, scales, hugoniotCurves_, shock, output),
      hugoniot_(hugoniot) {}

void ShockWaveEquilibria<2>::make() {
  // Any mode other than Model makes the general locus. This has to precede the base make(), which
  // searches the selected curves as they are.
  CalcMode const mode = hugoniot_.calcMode();
  (mode == CalcMode::Model ? hugoniot_.model() : hugoniot_.general()).make();
  Equilibria<2, ClassPoint<2>>::make();
}

SecondEquilibrium<2>::SecondEquilibrium(ConsLaw<2> const& law, Scales<2> const& scales,
                                        std::vector<ClassPoint<2>> const& equilibria, DVec const& chosenPoint,
                                        Family const& family, Sense const& sense, ShockWave<2>& output)
    : law_(law),
      scales_(scales),
      equilibria_(equilibria),
      chosenPoint_(chosenPoint),
      family_(family),
      sense_(sense),
      output_(output) {}

void SecondEquilibrium<2>::make() {
  // Without equilibria, output_ and shockWave_ keep their earlier contents.
  if (equilibria_.empty()) return;
  std::size_t nearest = 0;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < equilibria_.size(); ++i) {
    double const d = VecMat::norm(equilibria_[i].coords_ - chosenPoint_);
    // The strict comparison keeps the first of equal distances: 0.3, 0.1, 0.1 choose index 1. A
    // NaN distance never wins.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  DVec const& ref = equilibria_.front().coords_;
  // Reference state, sense and opposite state are set before the set_from_ calls, which receive
  // only law, scales and family as arguments.
  shockWave_.refState_ = ref;
  shockWave_.sense_ = sense_;
  if (nearest == 0) {
    shockWave_.oppState_ = ref;
    shockWave_.set_from_ref_family_sense(law_, family_);
  } else {
    shockWave_.oppState_ = equilibria_[nearest].coords_;
    shockWave_.set_from_ref_opp_sense(law_, scales_, family_);
  }
  output_ = shockWave_;
}

std::string const& SecondEquilibrium<2>::name() const {
  static std::string const text = "SecondEquilibrium";
  return text;
}

plenar::GeomObj SecondEquilibrium<2>::geomObj(plenar::Space const& space) const {
  plenar::Point point(space);
  point[0] = shockWave_.oppState_[0];
  point[1] = shockWave_.oppState_[1];
  point.color() = plenar::Color::MAGENTA;
  return point;
}
