#pragma once
// Transitional-map points (shocks with their connection) as a point kind of
// the closest-point search: a point is measured by its reference state
// under the projection Left and by its opposite state otherwise (the
// initial projection Both too). An interpolated point has both states
// linear in t and is then completed as a shock from them (speed,
// eigenvalues, signs, type and validity recomputed from the law, the
// opposite state corrected onto the Hugoniot locus); it keeps the first
// point's kind of connection but never carries a connection.
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "orbits/transitional/TransMapPoint.h"
#include "search/Interpolatable.h"
#include "settings/LociEnums.h"

template <std::size_t N>
class TransMapPointInterpolatable;

template <>
class TransMapPointInterpolatable<2> : public Interpolatable<TransMapPoint<2>, 2> {
public:
  using Interpolatable<TransMapPoint<2>, 2>::interpolate;

  TransMapPointInterpolatable(ConsLaw<2> const& law, Scales<2> const& scales) : law_(law), scales_(scales) {}

  DVec state(TransMapPoint<2> const& p) const override {
    return projection_ == Projection::Left ? p.refState_ : p.oppState_;
  }
  TransMapPoint<2> interpolate(TransMapPoint<2> const& p0, TransMapPoint<2> const& p1, double t) const override;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Projection projection_ = Projection::Both;
};
