#pragma once
// The small figures that mark points and directions in the plots: crosses,
// squares, a square with a cross, arrows with up to two heads, a spiral
// with a head, and a lone arrow head on a segment.
//
// A form is a list of polylines of 2-D points. The displacements of the
// cross and square forms are taken in the coordinates of the state-space
// plot (the image of the state-space map, an affine shear for a triangular
// work area) and carried back into state coordinates through the map's
// inverse; until the GUI sets the map (map_ptr_), the identity is used.
#include <cstddef>
#include <list>

#include "plenar/Map.h"
#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class PointForms;

template <>
class PointForms<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Form = std::list<std::list<DVec>>;
  using Arrow = Form;

  // The state-space map; not owned, set once when the GUI starts.
  static plenar::Map const* map_ptr_;

  static Form makeCross(DVec const& point, DVec const& h);
  static Form makeSquare(DVec const& point, DVec const& h);
  static Form makeSquarePlusCross(DVec const& point, DVec const& h);
  // point + inverse map of each displacement (or the displacement itself
  // without a map).
  static Form unmap(DVec const& point, Form const& displacements);
  static Form makeArrow(DVec const& begin, DVec const& end, bool shaft, bool head, bool secondHead, double L,
                        double W, bool reversed, bool centred);
  static Form makeSpiral(bool inward, DVec const& centre, DVec const& R, double L, double W, std::size_t n);
};

// One arrow head whose tip is the middle of the segment, of a size
// proportional to size.
template <std::size_t N>
PointForms<2>::Arrow makeArrowHead(VecMat::FixedVector<double, N> const& begin,
                                   VecMat::FixedVector<double, N> const& end, double size, bool reversed);

extern template PointForms<2>::Arrow makeArrowHead<2>(VecMat::FixedVector<double, 2> const&,
                                                      VecMat::FixedVector<double, 2> const&, double, bool);
