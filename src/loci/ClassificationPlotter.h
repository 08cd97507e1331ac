#pragma once
// The plotter mixin of the classified loci: each single-signed line takes
// the colour of its viscous-sign type (when the "Color" curve attribute is
// on) and a solid line style ("Line" on) or square dots ("Line" off).
#include <cstddef>

#include "plot/PLCurvePlotter.h"
#include "settings/FlagSets.h"

template <std::size_t N, class C>
class ClassificationPlotter : public PLCurvePlotter<N, typename C::PointType> {
public:
  using P = typename C::PointType;
  using PLCurvePlotter<N, P>::PLCurvePlotter;

  void dress(std::list<P> const& line, plenar::Polyline& polyline) const override;

  virtual C const& classification() const = 0;
  virtual C& classification() = 0;
  virtual CurveAttributes const& attributes() const = 0;
};
