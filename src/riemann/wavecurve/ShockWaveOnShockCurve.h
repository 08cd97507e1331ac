#pragma once
// Picks the shock of a shock curve closest to a point and makes it the
// run's current shock (the one profile, equilibrium and connection results
// read): the reference state of the curve's last make, the nearest point
// of its polylines as opposite state, the curve's sense, completed for the
// curve's family. When the search finds no point (it warns), the current
// shock stays as it was.
//
// Picture (any space): the shock's left and right states as cyan points,
// labelled "L" and "R" when the curve attribute "Text" is set. store does
// nothing.
#include "numerics/conslaw/ShockWave.h"
#include "results/Result.h"
#include "riemann/wavecurve/ShockCurve.h"

template <std::size_t N>
class ShockWaveOnShockCurve;

template <>
class ShockWaveOnShockCurve<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ShockWaveOnShockCurve(ConsLaw<2> const& law, Scales<2> const& scales, CurveAttributes const& attributes,
                        ShockCurve<2> const& shockCurve, DVec const& point, ShockWave<2>& target);
  ShockWaveOnShockCurve(ShockWaveOnShockCurve const&) = delete;
  ShockWaveOnShockCurve& operator=(ShockWaveOnShockCurve const&) = delete;

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  ShockWave<2> const& shockWave() const { return shockWave_; }
  // Whether the last make found a point and set the shock.
  bool found() const { return found_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  CurveAttributes const& attributes_;
  ShockCurve<2> const& shockCurve_;
  DVec const& point_;
  ShockWave<2>& target_;
  ShockWave<2> shockWave_;
  bool found_ = false;
};
