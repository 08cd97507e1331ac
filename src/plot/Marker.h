#pragma once
// A marker: the small figure around one state (a reference state, a change
// point, an umbilic point, a closest point, ...), sized by the state scales.
// Drawn in any space, lifted to its speed in wave manifolds; a filled
// marker is a filled polygon outside wave manifolds.
#include <cstddef>
#include <functional>

#include "doral/Color.h"
#include "plenar/GeomObj.h"
#include "plenar/Space.h"
#include "numerics/basics/Scales.h"
#include "plot/PointForms.h"

template <std::size_t N>
class Marker;

template <>
class Marker<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  static Marker umbilicPointMarker(Scales<2> const& scales, DVec const& state, double speed);
  static Marker refStateMarker(Scales<2> const& scales, DVec const& state, double speed);
  static Marker changePointMarker(Scales<2> const& scales, DVec const& state, double speed);
  static Marker closestPointMarker(Scales<2> const& scales, DVec const& state, double speed);
  static Marker waveGroupMarker(Scales<2> const& scales, DVec const& state, double speed);
  static Marker intersectionMarker(Scales<2> const& scales, DVec const& state, double speed);

  plenar::GeomObj shape(plenar::Space const& space, plenar::Color const& color) const;

  Scales<2> const& scales() const { return scales_.get(); }
  PointForms<2>::Form const& form() const { return form_; }
  double speed() const { return speed_; }
  bool filled() const { return filled_; }

private:
  Marker(Scales<2> const& scales, PointForms<2>::Form form, double speed, bool filled)
      : scales_(scales), form_(std::move(form)), speed_(speed), filled_(filled) {}

  std::reference_wrapper<Scales<2> const> scales_;
  PointForms<2>::Form form_;
  double speed_;
  plenar::Color color_ = plenar::Color::FOREGROUND;
  bool filled_;
};
