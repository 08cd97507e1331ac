#pragma once
// The composite waves of a wave curve: the classified extension of the
// rarefaction being continued (the base curve, filled by the wave curve
// with the rarefaction's states), its polylines filtered by the composite
// selector of the family and sense, each cut by pointwise admissibility
// into CompositeComponent<2>s (short-piece limit 25). A rarefaction that
// ends at an inflection adds its end point to the extension, so that the
// composite starts there. The polylines' states are put on the composite
// curve and the stretches the contour leaves out near the base curve are
// walked (CompositeStates); a stretch that cannot be walked cuts its
// polyline, so that no chord across it is reported. A polyline that ends at a popping point of the
// extension ends PopToShock or PopToComposite (see CompositeComponent).
#include <list>
#include <memory>
#include <string>

#include "concept/Curve.h"
#include "extension/ExtensionClassified.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "riemann/wavecurve/CompositeSelector.h"
#include "riemann/wavecurve/PointwiseAdmissibleWaveCurveSegment.h"

namespace composite_segment_detail {

// The characteristic side of the extension (always the curve's), held
// before the extension that refers to it.
struct Side {
  CharacteristicSide side_ = CharacteristicSide::Curve;
};

}  // namespace composite_segment_detail

template <std::size_t N>
class CompositeSegment;

template <>
class CompositeSegment<2> : private composite_segment_detail::Side,
                            public PointwiseAdmissibleWaveCurveSegment<CompositeComponent<2>, ClassShockPoint<2>, 2> {
public:
  using Base = PointwiseAdmissibleWaveCurveSegment<CompositeComponent<2>, ClassShockPoint<2>, 2>;

  // All by reference but the criteria, which are copied. Not made here.
  CompositeSegment(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                   Grid<1> const& speedGrid, Interval const& interval, ComponentPtr const& initialComponent,
                   DVec const& refState, ::Curve<2> const& baseCurve, Family const& family, Sense const& sense,
                   CurveAttributes const& attributes, Projection const& projection, SignsChoice const& signsChoice,
                   SwapStates const& swapStates, ParallelMode const& parallelMode, double const& exclusionFactor,
                   WaveCurveDisplayChoice const& displayChoice, bool const& discard, PointwiseCriteria criteria);
  // Member-wise: shares the components, copies the classified extension.
  CompositeSegment(CompositeSegment const& other);
  CompositeSegment& operator=(CompositeSegment const&) = delete;

  void make() override;
  // The base's store; with keep a shared copy under "Composite Segment at
  // point: " and the reference state.
  void store(bool keep) override;
  std::string const& name() const override;
  // The text form: the search string line, the base part, then the
  // components with their identities; reading replaces the components only
  // when the whole record was read, and draws them from their points.
  void insert(std::ostream& os) const override;
  void extract(std::istream& is) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  std::shared_ptr<CompositeComponent<2>> make_component() override;
  void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
             plenar::Polyline& polyline) const override;

  std::list<std::shared_ptr<CompositeComponent<2>>> const& compositeComponents() const { return compositeComponents_; }
  ExtensionClassified const& extension() const { return extension_; }

private:
  Scales<2> const& scales_;
  Interval const& interval_;
  ::Curve<2> const& baseCurve_;
  SignsChoice const& signsChoice_;
  SwapStates const& swapStates_;
  WaveCurveDisplayChoice const& displayChoice_;
  std::list<std::shared_ptr<CompositeComponent<2>>> compositeComponents_;
  CompositeSelector<2> selector_;
  ExtensionClassified extension_;
  Grid<2> const& stateGrid_;
};
