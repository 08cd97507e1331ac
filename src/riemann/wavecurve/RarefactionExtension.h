#pragma once
// The unclassified extension of a rarefaction curve: it makes the
// rarefaction curve, copies its states into a base curve of its own and
// extends that curve (characteristic side Curve); its picture is the
// rarefaction curve with its extension. It has no text form. store makes
// the rarefaction's reference state current, unsets the speed and records
// nothing.
#include "extension/Extension.h"
#include "riemann/wavecurve/RarefactionCurve.h"

template <std::size_t N>
class RarefactionExtension;

template <>
class RarefactionExtension<2> : public Result {
public:
  RarefactionExtension(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                       Family const& family, Sense const& sense, CurveAttributes const& attributes,
                       Projection const& projection, ParallelMode const& parallelMode,
                       double const& exclusionFactor, RarefactionCurve<2>& rarefaction);
  RarefactionExtension(RarefactionExtension const&) = delete;
  RarefactionExtension& operator=(RarefactionExtension const&) = delete;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  Extension<ConsPoint<4>> const& extension() const { return extension_; }
  ::Curve<2> const& baseCurve() const { return curve_; }

private:
  RarefactionCurve<2>& rarefaction_;
  CharacteristicSide side_ = CharacteristicSide::Curve;
  ::Curve<2> curve_;
  Extension<ConsPoint<4>> extension_;
};
