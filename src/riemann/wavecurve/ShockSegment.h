#pragma once
// The shocks of a wave curve: the shock curve of the family from the
// reference state (the result "Shock Curve" of the factory, which reads the
// same settings), each of its classified polylines cut by pointwise
// admissibility into ShockComponent<2>s (short-piece limit 25).
#include <list>
#include <memory>
#include <string>

#include "results/Factory.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "results/UnrecognizedResult.h"
#include "riemann/wavecurve/PointwiseAdmissibleWaveCurveSegment.h"
#include "riemann/wavecurve/ShockCurve.h"

template <std::size_t N>
class ShockSegment;

template <>
class ShockSegment<2> : public PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2> {
public:
  using Base = PointwiseAdmissibleWaveCurveSegment<ShockComponent<2>, ClassPoint<2>, 2>;

  // All by reference but the criteria, which are copied. Not made here.
  ShockSegment(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
               Scales<2> const& scales, ComponentPtr const& currentComponent, DVec const& refState,
               Family const& family, Sense const& sense, CurveAttributes const& attributes,
               Projection const& projection, SwapStates const& swapStates,
               WaveCurveDisplayChoice const& displayChoice, Interval const& interval, bool const& discard,
               PointwiseCriteria criteria);
  ShockSegment(ShockSegment const& other) = default;
  ShockSegment& operator=(ShockSegment const&) = delete;

  void make() override;
  // The base's store; with keep a shared copy under "Shock Segment at
  // point: " and the reference state.
  void store(bool keep) override;
  std::string const& name() const override;
  // The text form: the search string line, the base part, then the
  // components with their identities; reading replaces the components only
  // when the whole record was read, and draws them from their points.
  void insert(std::ostream& os) const override;
  void extract(std::istream& is) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  std::shared_ptr<ShockComponent<2>> make_component() override;
  void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
             plenar::Polyline& polyline) const override;

  std::list<std::shared_ptr<ShockComponent<2>>> const& componentPtrList() const { return componentPtrList_; }
  std::shared_ptr<ShockCurve<2>> const& shockCurve() const { return shockCurve_; }

private:
  FactoryShared<Result, UnrecognizedResult> const& factory_;
  Scales<2> const& scales_;
  SwapStates const& swapStates_;
  WaveCurveDisplayChoice const& displayChoice_;
  Interval const& interval_;
  std::shared_ptr<ShockCurve<2>> shockCurve_;
  std::list<std::shared_ptr<ShockComponent<2>>> componentPtrList_;
};
