#pragma once
// The states of a computed locus at which the Rankine-Hugoniot speed from
// the reference state U0 equals a given speed s: along each polyline the
// function n - s d (n = [F].[G], d = |[G]|^2 of the shock from U0) changes
// sign between consecutive points; there the shock of speed s is solved
// from the midpoint of the two points by Newton's method.
//
// Segments that start within 3 / max_n_points_ (weighted norm) of U0 are
// skipped: there the speed function vanishes trivially. The previous value
// of the speed function is state of the search object and starts afresh on
// every polyline, so one search never sees what another one left. The
// accumulation and flux of U0 are evaluated once per make.
#include <cstddef>

#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ShockExpression.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Search.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, class P>
class ShockSearch;

template <class P>
class ShockSearch<2, P> : public Search<P, MultiSpaceResult> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using typename Search<P, MultiSpaceResult>::Iterator;
  using typename Search<P, MultiSpaceResult>::Polylines;

  ShockSearch(ConsLaw<2> const& law, Scales<2> const& scales, Polylines const& polylines, DVec const& refState,
              double const& speed, Sense const& sense);

  void make() override;
  bool condition(Iterator begin, Iterator end, Iterator current, P const& previous, P const& point, P const& next,
                 P& out) override;
  // One point per found state.
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

private:
  double speedFunction(DVec const& U) const;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  DVec const& refState_;
  double const& speed_;
  Sense const& sense_;
  double minDistance_;
  bool isPrevSet_ = false;
  double valuePrev_ = 0.0;
  // G(U0) and F(U0), set by make.
  DVec G0_{0.0}, F0_{0.0};
  // Room for the derivatives that the law's evaluation of order 0 takes
  // and leaves unread: made once per search, not at each of its points.
  mutable typename ConsLaw<2>::DMat DG_, DF_;
  mutable typename ConsLaw<2>::Hessians D2G_, D2F_;
};

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
extern template class ShockSearch<2, ClassPoint<2>>;
extern template class ShockSearch<2, ConsPoint<2>>;
