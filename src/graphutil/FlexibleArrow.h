#pragma once
// An arrow whose size is fixed on the screen, not in world units: drawn at a
// base point P in the direction of a vector V, all geometry done in virtual
// device coordinates so that it keeps its size whatever the zoom. Forms: a
// shaft, an arrow with one or two heads, a bare head, or a spiral (which
// uses only P, the size, the head fraction, the point count and the
// reversed-head flag).
//
// Degenerate arrows draw nothing: a vector that maps to the base point on the
// screen has no direction, and a spiral of no points has no shape.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "doral/Color.h"
#include "plenar/ColorState.h"
#include "plenar/GeomObj.h"
#include "numerics/basics/FixedVector.h"

namespace plenar {

enum class ArrowForm : int {
  ONLY_SHAFT = 0,
  SINGLE_ARROW_HEAD = 1,
  DOUBLE_ARROW_HEAD = 2,
  ONLY_ARROW_HEAD = 3,
  SPIRAL = 4
};

template <std::size_t N>
class ActualFlexibleArrow;

template <>
class ActualFlexibleArrow<2> : public ActualGeomObj {
public:
  using Vec = VecMat::FixedVector<double, 2>;
  using Polyline = std::vector<Vec>;

  ActualFlexibleArrow(Space const& space, Vec const& P, Vec const& V, ArrowForm form,
                      bool reversedHead, bool forward, double L, double h, unsigned long n);

  std::shared_ptr<ActualGeomObj> image(Map const& map) const override;
  void draw(Prims& prims) const override;
  void obscure() override;
  void reveal() override;
  void print(std::ostream& os) const override;
  std::string name() const override { return "FlexibleArrow"; }

  // The polylines to draw, in device coordinates, given the device images p0
  // of P and p1 of P + V: shaft, head, second head; or spiral, head. Empty
  // for a degenerate arrow.
  std::vector<Polyline> polylines(Vec const& p0, Vec const& p1) const;

  ColorState colors_;
  Vec P_;
  Vec V_;
  ArrowForm form_;
  bool reversedHead_;
  bool forward_;
  double L_;
  double h_;
  unsigned long n_;
};

template <std::size_t N>
class FlexibleArrow;

template <>
class FlexibleArrow<2> : public GeomObj {
public:
  using Vec = VecMat::FixedVector<double, 2>;

  FlexibleArrow(Space const& space, Vec const& P, Vec const& V, ArrowForm form, bool reversedHead,
                bool forward, double L, double h, unsigned long n);

  Color& color();
  // A bare head whose tip lies on P, its barbs as long as those of an
  // ordinary arrow of the given size with head fraction 0.3.
  void setupOnlyArrowHead(Vec const& P, Vec const& V, bool forward, double size);
  ActualFlexibleArrow<2>& actual_flexibleArrow();
  ActualFlexibleArrow<2> const& actual_flexibleArrow() const;
};

}  // namespace plenar
