#pragma once
// Which side of a straight "base line" of the saturation triangle holds the
// states admissible for a reference state, for the three-phase law without
// gravity and with the identity viscosity matrix.
//
// With Σ = muw + muo + mug the points of the triangle in (sw, so) are the
// vertices W = (1, 0), O = (0, 1), G = (0, 0), the edge points
// GW = (muw/(muw + mug), 0), OW = (muw, muo)/(muw + muo),
// GO = (0, muo/(muo + mug)) and the umbilic point U = (muw, muo)/Σ. The
// triangle is cut into three base polygons, the quadrilaterals W-GW-U-OW,
// O-OW-U-GO, G-GO-U-GW for the slow family with sense Forward and the fans
// G-O-U, W-G-U, O-W-U for the fast family with sense Backward. The polygon
// that holds the reference state names the base line (W-GO, O-GW or G-OW,
// a line from a vertex to the opposite edge) and the admissible triangle,
// the half of the saturation triangle on that line's side of the reference
// state; the admissible side is the side of that triangle's centroid.
//
// Polygons run clockwise: a point is inside when it lies on the right of or
// on every edge. The unit is valid only after a set-up for the two
// family-sense pairs above, zero gravity, the identity viscosity and a
// reference state in the triangle.
#include <vector>

#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/NumericsEnums.h"

class NoGravIdentViscAdmissUnit {
public:
  using Point = VecMat::FixedVector<double, 2>;

  explicit NoGravIdentViscAdmissUnit(ConsLaw<2> const& law);

  // Chooses the base line, the admissible triangle and the sign for the
  // reference state; `valid` tells whether the unit applies.
  void setUp(Point const& refState, Family const& family, Sense const& sense);

  // Distance of (x, y) from the base line P1 -> P2, positive on its right.
  double signedDistance(double const& x, double const& y) const;
  double signedDistance(Point const& state) const { return signedDistance(state[0], state[1]); }

  // On the admissible side (strictly).
  bool is_admissible(Point const& state) const;
  // Both states of the pair (elements 0-1 and 2-3) admissible.
  bool is_admissible(VecMat::FixedVector<double, 4> const& pair) const;

  // 0 when a and b lie on the same side; otherwise the parameter s of the
  // crossing b + s (a - b) of their line with the base line, written to
  // `crossing` (left alone in the first case).
  double getParameter(Point const& a, Point const& b, Point& crossing) const;
  double getParameter(Point const& a, Point const& b) const;

  // +1 when the admissible polygon's centroid lies on the right of the base
  // line (or there is no polygon), else -1.
  double getAdmissSign() const;

  ConsLaw<2> const& law;
  bool valid = false;
  bool slowForward = true;
  Point umbilic{0.0};
  Point baseLineStart{0.0};
  Point baseLineEnd{0.0};
  std::vector<Point> admissiblePolygon;
  double admissSign = 1.0;
};
