#pragma once
// The composite curve that continues a rarefaction curve: the states U
// joined by a shock to a state of the rarefaction curve whose characteristic
// speed (of the family) equals the shock speed, that is the sonic part of
// the classified extension of the rarefaction states. Forward composite
// waves end in left-sonic shocks, backward ones in right-sonic shocks
// (CompositeSelector); each polyline is oriented by its shock speeds as the
// shock curve's are.
//
// It does not make the rarefaction curve: it extends what that curve's last
// make left, taking the reference state, family and sense of that make.
// When the rarefaction stopped at the inflection locus, the last
// rarefaction state joins the extension as its inflection point.
//
// Text form: that of the rarefaction curve under the title
// "Composite Curve" (with the copies of the rarefaction states and speeds),
// then the classified extension's text. A read keeps what it read only when
// the whole record was read. Matlab form: the rarefaction rows; the
// extension has none. store makes the reference state and the last
// rarefaction speed current and records nothing.
#include <list>

#include "concept/Curve.h"
#include "extension/ExtensionClassified.h"
#include "numerics/basics/Grid.h"
#include "riemann/wavecurve/CompositeSelector.h"
#include "riemann/wavecurve/RarefactionCurve.h"

template <std::size_t N>
class CompositeCurve;

template <>
class CompositeCurve<2> : public FundamentalCurve<2> {
public:
  using Line = std::list<ClassShockPoint<2>>;
  using Lines = std::list<Line>;

  CompositeCurve(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid, Grid<1> const& speedGrid,
                 Interval const& interval, RarefactionCurve<2> const& rarefaction, Projection const& projection,
                 SignsChoice const& signsChoice, CurveAttributes const& attributes, ParallelMode const& parallelMode,
                 double const& exclusionFactor);
  CompositeCurve(CompositeCurve const&) = delete;
  CompositeCurve& operator=(CompositeCurve const&) = delete;

  void insert(std::ostream& os) const override;
  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  void insertMatlab(std::ostream& os) const override;

  // The composite polylines (the filtered classified extension).
  Lines const& plCurve() const { return extension_.plCurve(); }
  ExtensionClassified const& extension() const { return extension_; }
  std::vector<DVec> const& states() const { return curve_.vCurve_; }
  std::list<double> const& speeds() const { return speeds_; }
  Sense const& extensionSense() const { return extension_.senseSetting(); }

private:
  RarefactionCurve<2> const& rarefaction_;
  CurveAttributes const& attributes_;
  CharacteristicSide side_ = CharacteristicSide::Curve;
  ::Curve<2> curve_;
  std::list<double> speeds_;
  CompositeSelector<2> selector_;
  ExtensionClassified extension_;
};
