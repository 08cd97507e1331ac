#pragma once
// The plotter mixin of loci whose curve is a list of polylines of typed
// points P: it tells what a picture of a named space shows (whichPlots) and,
// for classified points and classified shock points, draws the polylines,
// handing each one to the dress hook (colour and line style) before it is
// added. A second base of the loci results beside MultiSpaceResult.
#include <cstddef>
#include <functional>
#include <list>
#include <string>

#include "plenar/GeomObj.h"
#include "plenar/Polyline.h"
#include "plenar/Space.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, class P>
class PLCurvePlotter {
public:
  using DVec = VecMat::FixedVector<double, N>;
  using Curve = std::list<std::list<P>>;

  explicit PLCurvePlotter(ConsLaw<N> const& law) : law_(law) {}
  PLCurvePlotter(PLCurvePlotter const&) = default;
  PLCurvePlotter& operator=(PLCurvePlotter const&) = delete;
  virtual ~PLCurvePlotter() = default;

  virtual Curve const& plCurve() const = 0;
  virtual Curve& plCurve() = 0;
  virtual Projection projection() const = 0;
  virtual Sense sense() const = 0;
  // Default: a zero state, one per point type, kept for the whole run.
  virtual DVec const& refState() const;
  // In a wave manifold exactly one of the three plot flags by the manifold's
  // side; otherwise the two state flags by sense and projection. Flags the
  // rule does not touch keep their value.
  virtual void whichPlots(std::string spaceName, bool& isWaveManifold, bool& plotLeftState, bool& plotRightState,
                          bool& plotShockPoint) const;
  // Default: nothing.
  virtual void dress(std::list<P> const& line, plenar::Polyline& polyline) const;

  // The picture of the curve (classified points and shock points only).
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const;

  ConsLaw<N> const& law_;
};

// The picture of curves of shock points, shared by the curve plotters:
// with the flags of whichPlots, first a polyline of the left states per
// curve, then one of the right states, then one placed by the shock-point
// map of the space; each is dressed before it is added.
plenar::GeomObj shockCurvesPicture(plenar::Space const& space, std::list<std::list<ClassShockPoint<2>>> const& curves,
                                   bool isWaveManifold, bool left, bool right, bool mapped, ConsLaw<2> const& law,
                                   std::function<void(std::list<ClassShockPoint<2>> const&, plenar::Polyline&)> const& dress);

template <>
plenar::GeomObj PLCurvePlotter<2, ClassPoint<2>>::generalGeomObj(plenar::Space const& space) const;
template <>
plenar::GeomObj PLCurvePlotter<2, ClassShockPoint<2>>::generalGeomObj(plenar::Space const& space) const;

extern template class PLCurvePlotter<2, ClassPoint<2>>;
extern template class PLCurvePlotter<2, ClassShockPoint<2>>;
extern template class PLCurvePlotter<2, ClassInflPoint<2>>;
extern template class PLCurvePlotter<2, ConsPoint<3>>;
extern template class PLCurvePlotter<2, ConsPoint<4>>;
