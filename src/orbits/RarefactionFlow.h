#pragma once
// The grid flow of the rarefaction field of one family: rarefaction orbits
// from evenly spread seeds, forward then backward, with the family's
// characteristic speed along each, drawn by the curve plotter.
#include <list>

#include "orbits/OrbitFlow.h"
#include "orbits/RarefactionOrbit.h"
#include "plot/RanHugPlotter.h"
#include "results/PlotControl.h"

namespace rarefactionflow_detail {

// Built before the flow, which drives the rarefaction orbit.
struct RarefactionFlowBase {
  RarefactionFlowBase(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                      Family const& family, OrbitConfig<2> const& config)
      : rarOrbit_(law, boundary, scales, family, rarSense_, config, extra_, inflection_) {}
  Sense rarSense_ = Sense::Forward;
  Orbit<2>::CriteriaList extra_;
  bool inflection_ = false;
  RarefactionOrbit<2> rarOrbit_;
};

}  // namespace rarefactionflow_detail

template <std::size_t N>
class RarefactionFlow;

template <>
class RarefactionFlow<2> : private rarefactionflow_detail::RarefactionFlowBase,
                           public OrbitFlow<2>,
                           public RanHugPlotter<2, ClassShockPoint<2>> {
public:
  using DVec = Flow<2>::DVec;
  using UVec = Flow<2>::UVec;
  using Curves = Flow<2>::Curves;

  RarefactionFlow(ConsLaw<2> const& law, Grid<2> const& grid, Boundary<2> const& boundary, Scales<2> const& scales,
                  UVec const& resolution, OrbitConfig<2> const& config, Family const& family,
                  CurveAttributes const& attributes, Projection const& projection);

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  void make_one_side_orbit(DVec const& seed, bool backward, Curves& curves) override;
  // Colours a curve by the family of the last computation when "Color" is
  // on; solid when "Line" is on, square dots when it is off.
  void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
             plenar::Polyline& polyline) const override;

  std::list<std::list<double>> const& speedLists() const { return speedLists_; }
  Family computedFamily() const { return computedFamily_; }

private:
  ConsLaw<2> const& consLaw_;
  Family const& family_;
  DVec point_{};
  Family computedFamily_ = Family::Unrecognized;
  std::list<double> speeds_;
  std::list<std::list<double>> speedLists_;
  PlotControl<2> control_;
};
