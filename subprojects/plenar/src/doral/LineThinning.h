#pragma once
// The vertices of a polyline that its picture at one view needs.
//
// A view maps a point x of the line (dimension d = 2 or 3) to window pixels
// through an affine map x -> L x + c with L of 2 x d. For a vertex p that
// lies between two kept vertices a and b, and q = a + t (b - a) a point of
// the chord between them, the pixel distance of L p from the drawn chord is
// at most |L (p - q)| <= sum_i |L e_i| |p_i - q_i| (triangle inequality):
// the column norms s_i = |L e_i| ("scales", the pixels one unit of axis i
// spans) bound it for every view. A vertex is dropped when that bound is at
// most `TOLERANCE` pixels (Douglas-Peucker splitting at the vertex of the
// largest bound); then every dropped vertex, and so every point of the
// original line, lies that close to the thinned line, and every point of
// the thinned line lies that close to the original one (the original runs
// from a to b within the tolerance of the chord, so its projection covers
// the chord).
//
// The thinning records, per axis, the largest |p_i - q_i| over the dropped
// vertices: at any later view of scales s', the picture of the thinned line
// is within sum_i s'_i D_i pixels of the original line. It stays good while
// that is at most `KEPT_BELOW` pixels (a range that zooms out, or zooms in
// a little), and is made anew from the original vertices otherwise.
//
// Kept vertices are original vertices, in order, first and last included.
#include "CoordsArray.h"

#include <array>
#include <span>
#include <vector>

namespace plenar {

class LineThinning {
public:
  using Scales = std::array<double, 3>;

  // Pixels a dropped vertex may lie from the thinned line at the view it is
  // thinned for, and at a later view before the line is thinned anew: a
  // fraction of the width of the thinnest line, which moves no pixel of a
  // picture but the odd one on the line's rim.
  static constexpr double TOLERANCE = 0.125;
  static constexpr double KEPT_BELOW = 0.4;

  // Appends the kept vertices of `points` to `kept` and returns the largest
  // deviation per axis (zero for axes the line does not have, and when no
  // vertex is dropped). A vertex whose coordinates are not finite is kept.
  static Scales thin(const CoordsArray& points, const Scales& scales, std::vector<double>& kept);
  // The same for several lines: `kept` holds their kept vertices, `thinned`
  // the arrays over them; the largest deviations of all are returned.
  static Scales thin(std::span<const CoordsArray> lines, const Scales& scales, std::vector<std::vector<double>>& kept,
                     std::vector<CoordsArray>& thinned);

  // The bound of the pixel distance between a thinned line of deviations
  // `deviation` and its original at a view of the given scales.
  static double pixels(const Scales& deviation, const Scales& scales);
  // Whether a thinned line of deviations `deviation` may be drawn at a view
  // of the given scales.
  static bool good(const Scales& deviation, const Scales& scales) { return pixels(deviation, scales) <= KEPT_BELOW; }
};

}  // namespace plenar
