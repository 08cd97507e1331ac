/*
 * Walks from the closest point back to the reference state and turns the visited states into
 * parallel arrays of states and speeds. The walk keeps the present component, its curve, an index
 * on it and a point p, and each kind of component decides how these four move on. Everything is
 * collected in locals, and the members are filled only after the walk has reached the reference
 * state. The closest-point search must have found a component and a point before make is called,
 * otherwise make returns with made() false.
 */
#include "riemann/wavecurve/WaveGroup.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "riemann/wavecurve/CompositePoint.h"
#include "riemann/wavecurve/CompositeStates.h"
#include "riemann/wavecurve/WaveCurveChannels.h"

namespace {
char const* const WAVE_GROUP_CHANNEL = WaveCurveChannels::waveGroup;

void traceWaveGroup(char const* label, StateSpeedPoint<2> const& p) {
  if (!Debug::debugging(WAVE_GROUP_CHANNEL))
    return;
  std::ostringstream line;
  line << label << p.state() << ", speed = " << p.speed() << '\n';
  std::cerr << line.str();
}

// A chain the walk cannot follow.
struct BrokenWaveGroupChain : std::runtime_error {
  using std::runtime_error::runtime_error;
};


// Gives the first reference-state component, or null. A null is not an error by itself: the walk
// fails only if a step needs to jump there.
WaveCurve<2>::ComponentPtr waveCurveRefStateComponent(WaveCurve<2> const& curve) {
  for (auto const& c : curve.components_)
    if (c && c->waveCurveType() == WaveCurveType::RefState)
      return c;
  return nullptr;
}
} // namespace

WaveGroup<2>::WaveGroup(WaveCurve<2> const& waveCurve, ClosestPoint const& closestPoint, ConsLaw<2> const& law,
                        Scales<2> const& scales, CurveAttributes const& attributes, Interval const& speedInterval)
    : WaveGroupBase<2>(law, scales, attributes, speedInterval), waveCurve_(waveCurve), closestPoint_(closestPoint) {}

void WaveGroup<2>::make() {
  // Cleared before any exit, so that made() tells about this call even when the arrays still hold
  // an earlier group.
  made_ = false;
  WaveCurve<2>::ComponentPtr comp = closestPoint_.componentPtr();
  std::shared_ptr<StateSpeedPoint<2>> p = closestPoint_.interpPointPtr();
  if (!comp || !p)
    return;
  std::list<std::shared_ptr<StateSpeedPoint<2>>> list;
  double refSpeed = 0.0;
  try {
    std::shared_ptr<InterpCurve<2>> curve = comp->curvePtr();
    InterpCurve<2>::CurveIndex i = closestPoint_.index();
    double parameter = closestPoint_.parameter();
    traceWaveGroup("Closest Point: state = ", *p);
    WaveCurve<2>::ComponentPtr const refComp = waveCurveRefStateComponent(waveCurve_);
    // Takes the reference component at the speed the walk has reached. p must still be the point
    // of the piece being left, because its speed is read before p is replaced.
    auto toRefState = [&]() {
      if (!refComp || !refComp->curvePtr())
        throw BrokenWaveGroupChain("the wave curve has no reference-state component");
      comp = refComp;
      curve = refComp->curvePtr();
      p = curve->interpolant(p->speed(), i, parameter);
    };
    auto requireCurve = [&]() {
      if (!curve || curve->size() == 0)
        throw BrokenWaveGroupChain("a component without states");
    };
    // Each step moves to another component; a chain longer than the curve
    // has components returns into itself.
    std::size_t steps = 0;
    // With 4 components the limit is 6 steps, and the seventh throws. This is what ends the walk
    // on a chain that loops.
    std::size_t const maxSteps = waveCurve_.components_.size() + 2;
    while (comp->waveCurveType() != WaveCurveType::RefState) {
      if (++steps > maxSteps)
        throw BrokenWaveGroupChain("the component chain does not reach the reference state");
      requireCurve();
      switch (comp->waveCurveType()) {
      case WaveCurveType::Rarefaction: {
        list.push_back(p);
        traceWaveGroup("Rarefaction (inside): state = ", *p);
        // The counter is signed so that it can pass below 0 and end the loop; an unsigned one
        // would wrap. With i = 2 the list gets the point and then vertices 2, 1 and 0, and p ends
        // on the first state, whose speed the step to the reference state uses.
        for (auto k = static_cast<long long>(i); k >= 0; --k) {
          p = curve->interpolant(static_cast<InterpCurve<2>::CurveIndex>(k));
          list.push_back(p);
        }
        WaveCurve<2>::ComponentPtr const pred = comp->predecessor();
        if (comp->startType() == WaveCurveEndType::RefState ||
            (pred && pred->waveCurveType() == WaveCurveType::RefState)) {
          toRefState();
        } else if (pred && pred->curvePtr() && pred->curvePtr()->size() > 0) {
          comp = pred;
          curve = pred->curvePtr();
          // The earlier piece is entered at its last state: with 5 states, i becomes 4. If that
          // piece is a rarefaction, the next pass walks down from there.
          i = curve->size() - 1;
          p = curve->interpolant(i);
        } else {
          throw BrokenWaveGroupChain("a rarefaction without predecessor");
        }
        traceWaveGroup("Rarefaction (outside): state = ", *p);
        break;
      }
      case WaveCurveType::Shock:
        list.push_back(p);
        traceWaveGroup("Shock (inside): state = ", *p);
        toRefState();
        traceWaveGroup("Shock (outside): state = ", *p);
        break;
      case WaveCurveType::Composite: {
        list.push_back(p);
        traceWaveGroup("Composite (inside): state = ", *p);
        WaveCurve<2>::ComponentPtr pred = comp->predecessor();
        // Skips a row of composites. The bound on k ends a ring of them, and the test below then
        // throws because pred is still a composite.
        for (std::size_t k = 0; pred && pred->waveCurveType() == WaveCurveType::Composite && k <= maxSteps; ++k)
          pred = pred->predecessor();
        if (!pred || pred->waveCurveType() != WaveCurveType::Rarefaction || !pred->curvePtr())
          throw BrokenWaveGroupChain("a composite that reaches no rarefaction");
        comp = pred;
        curve = pred->curvePtr();
        // p is a composite point only while it comes from a composite curve that stores such
        // points; otherwise the speed is all there is to find the rarefaction state by.
        if (auto const composite = std::dynamic_pointer_cast<CompositePoint<2>>(p)) {
          // The shock leaves the rarefaction state the composite state was
          // solved from, at its characteristic speed. Finding that state
          // by its speed instead is ill-conditioned near an inflection,
          // where the speed is stationary along the rarefaction.
          std::size_t bond = 0;
          CompositeStates::nearestOnPolyline(curve->points(), composite->rarefactionState(), bond);
          i = bond;
          // A state interpolated between two composite points leaves at the
          // interpolated speed, which near an inflection (where the speed
          // along the rarefaction is at its extreme) can fall short of the
          // vertex before it by the square of the chord: the vertices beyond
          // its speed are left out, so that speeds never decrease.
          bool const forward = waveCurve_.actualSense() == Sense::Forward;
          // Forward with a composite speed of 1.0 and vertex speeds 0.8, 0.9 and 1.05: i drops
          // from 2 to 1, so the walk continues with 0.9 and 0.8. Backward mirrors the comparison,
          // and i stops at 0 in either case.
          while (i > 0 && (forward ? curve->interpolant(i)->speed() > composite->speed()
                                   : curve->interpolant(i)->speed() < composite->speed()))
            --i;
          // This point usually lies between vertices. The rarefaction case lists it first and then
          // the vertices from i downwards.
          p = std::make_shared<StateSpeedPoint<2>>(composite->rarefactionState(), composite->speed());
        } else {
          p = curve->interpolant(p->speed(), i, parameter);
        }
        traceWaveGroup("Composite (outside): state = ", *p);
        break;
      }
      default:
        throw BrokenWaveGroupChain("a component of unknown type");
      }
    }
    // The loop ends without listing the reference state, so it is added here. The list thus has at
    // least one entry, which the front, back and n - 1 below depend on.
    list.push_back(p);
    if (!comp->curvePtr() || comp->curvePtr()->size() == 0)
      throw BrokenWaveGroupChain("a reference-state component without state");
    // This is the speed stored with the reference state itself, while p carries the speed at which
    // the adjoining wave leaves it.
    refSpeed = comp->curvePtr()->interpolant(InterpCurve<2>::CurveIndex{0})->speed();
  } catch (std::exception const& e) {
    ErrorLines::warning("WaveGroup<N>::make(): ", e.what(), '\n');
    return;
  }
  if (Debug::debugging(WAVE_GROUP_CHANNEL)) {
    std::ostringstream line;
    line << "RefState: state = " << p->state() << ", refStateSpeed = " << refSpeed << ", speed = " << p->speed()
         << '\n';
    std::cerr << line.str();
  }

  family_ = waveCurve_.actualFamily();
  sense_ = waveCurve_.actualSense();
  refStateSpeed_ = refSpeed;
  pointList_ = std::move(list);
  std::size_t const n = pointList_.size();
  points_.states.resize(n);
  points_.speeds.resize(n);
  std::size_t k = 0;
  // The list runs from the point to the reference state. For four entries, Forward reverses them
  // and the reference state gets index 0; Backward keeps the order and it gets index 3.
  if (sense_ == Sense::Forward) {
    for (auto it = pointList_.rbegin(); it != pointList_.rend(); ++it, ++k) {
      points_.states[k] = (*it)->state();
      points_.speeds[k] = (*it)->speed();
    }
    refStateIndex_ = 0;
  } else {
    for (auto const& q : pointList_) {
      points_.states[k] = q->state();
      points_.speeds[k] = q->speed();
      ++k;
    }
    refStateIndex_ = n - 1;
  }
  // The ends serve as minimum and maximum because speeds increase along the arrays; no search is
  // made.
  minSpeed_ = points_.speeds.front();
  maxSpeed_ = points_.speeds.back();
  made_ = true;
  if (Debug::debugging(WAVE_GROUP_CHANNEL)) {
    std::ostringstream text;
    text << "\nwave group:\nrefState = " << points_.states.front() << ", refStateSpeed = " << refStateSpeed_ << '\n';
    for (std::size_t j = 0; j < n; ++j)
      text << "state = " << points_.states[j] << ", speed = " << points_.speeds[j] << '\n';
    text << '\n';
    std::cerr << text.str();
  }
}
