#pragma once
// The classified extension of a rarefaction curve: the states joined by a
// shock to a state of the curve whose characteristic speed of the family
// equals the shock speed (characteristic side Curve), classified by viscous
// signs. It extends what the rarefaction curve's last make left, with that
// make's family and sense, and draws the rarefaction curve with it.
//
// store makes the rarefaction's reference state current and unsets the
// speed; with keep it records a copy and its JSON under the line that
// makes it, "Rarefaction Curve Extension at point: " and the rarefaction
// curve's reference state. A copy owns its base curve and a copy of the
// classification.
#include <nlohmann/json_fwd.hpp>

#include "extension/ExtensionClassified.h"
#include "riemann/wavecurve/RarefactionCurve.h"

template <std::size_t N>
class RarefactionExtensionClassifiedBase;

template <>
class RarefactionExtensionClassifiedBase<2> : public MultiSpaceResult,
                                              public ClassificationPlotter<2, ExtensionClassification>,
                                              public CorrespInterface<Correspondence<2, ClassShockPoint<2>>> {
public:
  explicit RarefactionExtensionClassifiedBase(ConsLaw<2> const& law)
      : ClassificationPlotter<2, ExtensionClassification>(law) {}
  RarefactionExtensionClassifiedBase(RarefactionExtensionClassifiedBase const&) = default;
};

template <std::size_t N>
class RarefactionExtensionClassified;

template <>
class RarefactionExtensionClassified<2> : public RarefactionExtensionClassifiedBase<2> {
public:
  using Lines = ExtensionClassified::Lines;

  RarefactionExtensionClassified(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                                 Grid<1> const& parameterGrid, Interval const& speeds,
                                 RarefactionCurve<2> const& rarefaction, CurveAttributes const& attributes,
                                 Projection const& projection, SignsChoice const& signsChoice,
                                 ParallelMode const& parallelMode, double const& exclusionFactor);
  RarefactionExtensionClassified(RarefactionExtensionClassified const& other);
  RarefactionExtensionClassified& operator=(RarefactionExtensionClassified const&) = delete;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Lines const& plCurve() const override { return extension_.plCurve(); }
  Lines& plCurve() override { return extension_.plCurve(); }
  Correspondence<2, ClassShockPoint<2>> const& correspondence() const override {
    return extension_.correspondence();
  }
  ExtensionClassification const& classification() const override { return extension_.classification(); }
  ExtensionClassification& classification() override { return extension_.classification(); }
  // The sense of the rarefaction curve's last make.
  Sense sense() const override { return rarefaction_.actualSense(); }
  Sense const& senseValue() const { return rarefaction_.actualSense(); }
  Projection projection() const override { return projection_; }
  CurveAttributes const& attributes() const override { return attributes_; }

  ExtensionClassified const& extension() const { return extension_; }
  ::Curve<2> const& baseCurve() const { return curve_; }
  CharacteristicSide characteristicSide() const { return side_; }

private:
  RarefactionCurve<2> const& rarefaction_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  CharacteristicSide side_ = CharacteristicSide::Curve;
  ::Curve<2> curve_;
  ExtensionClassified extension_;
};

void to_json(nlohmann::json& j, RarefactionExtensionClassified<2> const& e);

// A scene of the space with the curve's picture and then the extension's,
// when both hold anything (else the empty scene).
plenar::GeomObj curveWithExtension(plenar::Space const& space, plenar::GeomObj const& curve,
                                   plenar::GeomObj const& extension);
