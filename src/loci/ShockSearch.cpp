/*
 * Finds shocks of a given speed by watching a speed function for sign changes along polylines.
 * make fixes G and F of the reference state before the base search runs, because speedFunction
 * reads them. condition carries the last value from one pair to the next, so pairs must arrive in
 * polyline order.
 */
#include "loci/ShockSearch.h"

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/SpaceType.h"

// minDistance_ is computed here once, so a later change of max_n_points_ does not reach it; 300
// points give 0.01.
template <class P>
ShockSearch<2, P>::ShockSearch(ConsLaw<2> const& law, Scales<2> const& scales, Polylines const& polylines,
                               DVec const& refState, double const& speed, Sense const& sense)
    : Search<P, MultiSpaceResult>(polylines), law_(law), scales_(scales), refState_(refState), speed_(speed),
      sense_(sense), minDistance_(3.0 / static_cast<double>(scales.max_n_points_)) {}

template <class P>
void ShockSearch<2, P>::make() {
  isPrevSet_ = false;
  accumulationAndFlux(law_, refState_, G0_, F0_);
  this->make_init();
  Search<P, MultiSpaceResult>::make();
}

// The product form needs no division by d, which vanishes when G equals G0_. With n = 6 and d = 2
// it is zero at speed 3.
template <class P>
double ShockSearch<2, P>::speedFunction(DVec const& U) const {
  DVec G, F;
  law_.evaluate(G, DG_, D2G_, F, DF_, D2F_, U, 0);
  double n = 0.0, d = 0.0;
  ShockExpression<2>::get(G0_, G, F0_, F, n, d);
  return n - speed_ * d;
}

template <class P>
bool ShockSearch<2, P>::condition(Iterator begin, Iterator, Iterator current, P const& previous, P const& point,
                                  P const&, P& out) {
  bool const first = current == begin;
  if (first) isPrevSet_ = false;
  // This return leaves valuePrev_ untouched, so after a skip in mid-line the next pair is compared
  // with the last value computed.
  if (scales_.weightedNorm(previous.coords_ - refState_) < minDistance_) return false;
  if (first || !isPrevSet_) {
    valuePrev_ = speedFunction(previous.coords_);
    isPrevSet_ = true;
  }
  double const v = speedFunction(point.coords_);
  // Values 2, 0, -1 give two hits, since both products are zero.
  bool const found = v * valuePrev_ <= 0;
  valuePrev_ = v;
  if (!found) return false;
  ShockWave<2> const W(law_, scales_, refState_, speed_, sense_, 0.5 * (previous.coords_ + point.coords_));
  out = P{};
  out.coords_ = W.oppState_;
  return true;
}

template <class P>
plenar::GeomObj ShockSearch<2, P>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  bool const wave = SpaceType::isWaveManifold(space.name());
  for (auto const& line : this->solutions_)
    for (auto const& p : line) {
      plenar::Point q(space);
      q[0] = p.coords_[0];
      q[1] = p.coords_[1];
      if (wave) {
        // Decided at compile time, so point types without shockSpeed_ still compile.
        if constexpr (requires { p.shockSpeed_; })
          q[2] = p.shockSpeed_;
        else
          q[2] = 0.0;
      }
      scene.add(q);
    }
  return scene;
}

template class ShockSearch<2, ClassPoint<2>>;
template class ShockSearch<2, ConsPoint<2>>;
