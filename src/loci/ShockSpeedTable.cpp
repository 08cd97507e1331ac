#include "loci/ShockSpeedTable.h"

#include <vector>

#include "numerics/conslaw/ShockExpression.h"
#include "numerics/conslaw/ShockWave.h"

namespace {

// The calling thread's room for the states and values of a batch.
std::vector<double>& batchRoom() {
  thread_local std::vector<double> room;
  return room;
}

}  // namespace

ShockSpeedTable::ShockSpeedTable(ConsLaw<2> const& law, Scales<2> const& scales, Polylines const& polylines,
                                 DVec const& refState)
    : refState_(refState) {
  double const minDistance = 3.0 / static_cast<double>(scales.max_n_points_);
  std::size_t count = 0;
  for (auto const& line : polylines)
    if (line.size() > 1) count += line.size();
  // The law evaluates the points as one batch (the same values as point by
  // point).
  std::vector<double>& room = batchRoom();
  if (room.size() < 6 * count) room.resize(6 * count);
  double* const U = room.data();
  double* const G = U + 2 * count;
  double* const F = G + 2 * count;
  samples_.resize(count);
  double* u = U;
  Sample* sample = samples_.data();
  for (auto const& line : polylines) {
    if (line.size() <= 1) continue;
    for (ConsPoint<2> const& p : line) {
      (sample++)->U = p.coords_;
      *u++ = p.coords_[0];
      *u++ = p.coords_[1];
    }
    lineEnds_.push_back(static_cast<std::size_t>(u - U) / 2);
  }
  law.evaluateStates(count, U, 0, G, F, nullptr, nullptr);
  DVec G0, F0;
  accumulationAndFlux(law, refState_, G0, F0);
  for (std::size_t k = 0; k < count; ++k) {
    Sample& s = samples_[k];
    ShockExpression<2>::get(G0, VecMat::makeVector(G[2 * k], G[2 * k + 1]), F0,
                            VecMat::makeVector(F[2 * k], F[2 * k + 1]), s.n, s.d);
    s.nearRef = scales.weightedNorm(s.U - refState_) < minDistance;
  }
}

// ShockSearch's walk of a polyline p_0 .. p_(m-1): the pair (p_0, p_0),
// then (p_(k-1), p_k) for k = 1 .. m-1. A pair whose first point lies near
// U0 is skipped and leaves the previous value as it was; otherwise the
// value at the first point is taken when none is held (at the polyline's
// start), and a pair over which the value changes sign (or vanishes) is
// solved from its midpoint.
void ShockSpeedTable::search(ConsLaw<2> const& law, Scales<2> const& scales, double speed,
                             std::vector<DVec>& found) const {
  std::size_t begin = 0;
  for (std::size_t const end : lineEnds_) {
    bool prevSet = false;
    double valuePrev = 0.0;
    for (std::size_t k = begin; k < end; ++k) {
      std::size_t const previous = k == begin ? begin : k - 1;
      Sample const& a = samples_[previous];
      if (a.nearRef) continue;
      if (!prevSet) {
        valuePrev = a.n - speed * a.d;
        prevSet = true;
      }
      Sample const& b = samples_[k];
      double const v = b.n - speed * b.d;
      bool const crossing = v * valuePrev <= 0;
      valuePrev = v;
      if (!crossing) continue;
      ShockWave<2> const W(law, scales, refState_, speed, Sense::Forward, 0.5 * (a.U + b.U));
      found.push_back(W.oppState_);
    }
    begin = end;
  }
}
