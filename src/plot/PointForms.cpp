/*
 * Builds marker figures as lists of polylines. Crosses and squares start as displacements around
 * the origin, which unmap carries into state coordinates and adds to the point. Arrows use the map
 * only to find their perpendicular, and the spiral does not use it at all. The shared map_ptr_ is
 * read at each call, so forms built before it is set keep the identity's shape.
 */
#include "plot/PointForms.h"

#include <cmath>
#include <iostream>

#include "helia/Debug.h"
#include "plot/PlotChannels.h"

plenar::Map const* PointForms<2>::map_ptr_ = nullptr;

namespace {

using DVec = PointForms<2>::DVec;
using VecMat::makeVector;

// Two separate strokes, the diagonals of the box with half-widths h.
PointForms<2>::Form crossDisplacements(DVec const& h) {
  return {{makeVector(h[0], h[1]), makeVector(-h[0], -h[1])}, {makeVector(h[0], -h[1]), makeVector(-h[0], h[1])}};
}
// The first corner is repeated at the end to close the outline.
PointForms<2>::Form squareDisplacements(DVec const& h) {
  return {{makeVector(h[0], h[1]), makeVector(h[0], -h[1]), makeVector(-h[0], -h[1]), makeVector(-h[0], h[1]),
           makeVector(h[0], h[1])}};
}

}  // namespace

// The inverse is applied to the displacement alone, so the map has to send the origin to itself;
// an offset would shift the whole figure away from point.
PointForms<2>::Form PointForms<2>::unmap(DVec const& point, Form const& displacements) {
  Form out;
  for (auto const& line : displacements) {
    auto& o = out.emplace_back();
    for (auto const& d : line) {
      DVec image = d;
      if (map_ptr_) map_ptr_->apply_inverse(std::span<double const>(d.data(), 2), std::span<double>(image.data(), 2));
      o.push_back(point + image);
    }
  }
  return out;
}

PointForms<2>::Form PointForms<2>::makeCross(DVec const& point, DVec const& h) {
  return unmap(point, crossDisplacements(h));
}

PointForms<2>::Form PointForms<2>::makeSquare(DVec const& point, DVec const& h) {
  return unmap(point, squareDisplacements(h));
}

PointForms<2>::Form PointForms<2>::makeSquarePlusCross(DVec const& point, DVec const& h) {
  // Both figures are joined as displacements so that one unmap call carries them over together.
  Form f = squareDisplacements(h);
  f.splice(f.end(), crossDisplacements(h));
  return unmap(point, f);
}

// L scales the barbs and W their spread, both relative to the shaft d. Without a map, begin (0,0),
// end (10,0), L 0.1 and W 0.5 give a = (-1,0.5) and b = (-1,-0.5), so the head runs (9,0.5),
// (10,0), (9,-0.5).
PointForms<2>::Form PointForms<2>::makeArrow(DVec const& begin, DVec const& end, bool shaft, bool head,
                                             bool secondHead, double L, double W, bool reversed, bool centred) {
  DVec const d = end - begin;
  DVec n;
  if (map_ptr_) {
    DVec m;
    map_ptr_->apply(std::span<double const>(d.data(), 2), std::span<double>(m.data(), 2));
    // The quarter turn is made in plot coordinates and carried back, so that the head looks
    // symmetric on screen even under a shear.
    DVec const turned = makeVector(-m[1], m[0]);
    map_ptr_->apply_inverse(std::span<double const>(turned.data(), 2), std::span<double>(n.data(), 2));
  } else {
    n = makeVector(-d[1], d[0]);
  }
  n = W * n;
  DVec P1 = end, P2 = end - 0.2 * d;
  // Centred heads sit at 0.4 and 0.6 of the shaft, or a single one at its middle; otherwise they
  // sit at its end and at 0.8.
  if (centred) {
    if (secondHead) {
      P1 = end - 0.6 * d;
      P2 = end - 0.4 * d;
    } else {
      P1 = end - 0.5 * d;
    }
  }
  // Barbs normally trail behind the tip; reversed puts them ahead of it, so the head points back
  // towards begin.
  double const s = reversed ? 1.0 : -1.0;
  DVec const a = L * (s * d + n);
  DVec const b = L * (s * d - n);
  Form f;
  if (shaft) f.push_back({begin, end});
  if (head) f.push_back({P1 + a, P1, P1 + b});
  if (secondHead) f.push_back({P2 + a, P2, P2 + b});
  return f;
}

// The radius shrinks linearly over about one and a half turns and stops at 1/n of its start, not
// at the centre. n must be positive.
PointForms<2>::Form PointForms<2>::makeSpiral(bool inward, DVec const& c, DVec const& R, double L, double W,
                                              std::size_t n) {
  double const dth = 9.42477796076938 / double(n);
  double const dr = 1.0 / double(n);
  std::list<DVec> spiral;
  for (std::size_t i = 0; i < n; ++i) {
    double const r = 1.0 - double(i) * dr, th = double(i) * dth;
    spiral.push_back(c + makeVector(0.8 * r * R[0] * std::cos(th), 0.8 * r * R[1] * std::sin(th)));
  }
  // T points from the tip towards the barbs. An inward head has its tip on the second spiral point
  // and barbs towards the start; an outward one has its tip on the first point and barbs along the
  // curve.
  DVec P, T;
  if (inward) {
    P = c + makeVector(0.8 * (1 - dr) * R[0] * std::cos(dth), 0.8 * (1 - dr) * R[1] * std::sin(dth));
    T = -dr * makeVector(std::cos(dth) - 1, std::sin(dth));
  } else {
    P = c + makeVector(0.8 * R[0], 0.0);
    T = makeVector(-dr * (1 - std::cos(dth)), dr * std::sin(dth));
  }
  T = (1.0 / norm(T)) * T;
  T = makeVector(0.8 * R[0] * T[0], 0.8 * R[1] * T[1]);
  DVec const Nn = makeVector(-W * T[1], W * T[0]);
  Form f;
  f.push_back(std::move(spiral));
  f.push_back({P + L * (T - Nn), P, P + L * (T + Nn)});
  return f;
}

// u has length 0.075 * size whatever the segment's length, and centring puts the tip exactly at
// mid. begin and end must differ, as their distance is a divisor.
template <std::size_t N>
PointForms<2>::Arrow makeArrowHead(VecMat::FixedVector<double, N> const& begin,
                                   VecMat::FixedVector<double, N> const& end, double size, bool reversed) {
  if (Debug::debugging(PlotChannels::connectionVerifier) || Debug::debugging(PlotChannels::invariantManifold))
    std::cerr << "makeArrowHead():\n"
              << "begin = " << begin << "\nend = " << end << "\nsize = " << size
              << "\nreverse = " << (reversed ? "true" : "false") << '\n';
  PointForms<2>::DVec const mid = 0.5 * (begin + end);
  PointForms<2>::DVec const u = (0.075 * size / norm(end - begin)) * (end - begin);
  return PointForms<2>::makeArrow(mid - 0.5 * u, mid + 0.5 * u, false, true, false, 0.375, 0.35, reversed, true);
}

// The template's body is in this source file, so any other N would need its own instantiation
// here.
template PointForms<2>::Arrow makeArrowHead<2>(VecMat::FixedVector<double, 2> const&,
                                               VecMat::FixedVector<double, 2> const&, double, bool);
