#pragma once
// The plotter mixin that holds and draws Rankine-Hugoniot curves: lists of
// shock points, each with its left state, right state and speed. A second
// base of the wave-curve segments and of the rarefaction flow, which empty
// the curves at the start of their make and add curves through add_rhCurve.
#include <cstddef>
#include <list>
#include <string>

#include "plenar/GeomObj.h"
#include "plenar/Polyline.h"
#include "plenar/Space.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/PlotControl.h"
#include "settings/FlagSets.h"

template <std::size_t N, class P>
class RanHugPlotter;

template <>
class RanHugPlotter<2, ClassShockPoint<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Curves = std::list<std::list<ClassShockPoint<2>>>;

  explicit RanHugPlotter(ConsLaw<2> const& law) : law_(law) {}
  RanHugPlotter(RanHugPlotter const&) = default;
  RanHugPlotter& operator=(RanHugPlotter const&) = delete;
  virtual ~RanHugPlotter() = default;

  // Default: nothing.
  virtual void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
                     plenar::Polyline& polyline) const;

  // The rule of PLCurvePlotter::whichPlots with the control's sense and
  // projection.
  void whichPlots(std::string spaceName, PlotControl<2> const& control, bool& isWaveManifold, bool& plotLeftState,
                  bool& plotRightState, bool& plotShockPoint) const;
  plenar::GeomObj generalGeomObj_for_ClassShockPoint(plenar::Space const& space, PlotControl<2> const& control) const;

  // A rarefaction curve: shock points of zero strength at each state, with
  // the speed given and the speeds relative to it on both sides.
  void add_rhCurve(std::list<DVec> const& states, std::list<double> const& speeds, Family family);
  // The shock curves of a reference state from its classified polylines.
  void add_rhCurve(std::list<std::list<ClassPoint<2>>> const& curves, DVec const& refState, Sense sense);
  // Ready shock-point polylines, appended unchanged.
  void add_rhCurve(Curves const& curves);

  Curves const& rhCurve() const { return rhCurve_; }
  Curves& rhCurve() { return rhCurve_; }

protected:
  ConsLaw<2> const& law_;
  Curves rhCurve_;
};
