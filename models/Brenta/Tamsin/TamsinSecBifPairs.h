#pragma once
// The secondary-bifurcation locus of the three-phase law (quadratic
// permeabilities, no gravity, no residual saturations) in closed form.
//
// A state is written as the triple (w, o, g) of its saturations; e_W, e_O,
// e_G are the vertices and U = (muw, muo, mug) / S, S = muw + muo + mug, the
// umbilic point. The straight line through a vertex e_k and U is invariant:
// the Hugoniot locus of a state u = e_k + t (U - e_k) on it contains the
// line, and its other branch crosses the line at the partner
//
//   v = e_k + tau (U - e_k),
//   tau = t + 2 (1 - U_k) t^2 (1 - t) / (t^2 (1 - U_k^2) + (1 - t (1 - U_k))^2),
//
// a singular point of the locus of u, where the shock speed between u and v
// is a characteristic speed at v. The pair (u, v) is a point of the locus;
// at t = 1 both are U.
//
// The pairs are sampled on each of the three lines (gas, water, oil, in
// that order) for t from 0.02 to the line's end on the opposite edge,
// t_end = 1 / (1 - U_k), at n + 1 evenly spaced parameters. A pair whose
// partner lies beyond the line's end (or is not a number) is dropped; each
// maximal run of kept pairs is one polyline of 4-vectors (u_w, u_o, v_w,
// v_o).
#include <functional>
#include <list>

#include <nlohmann/json_fwd.hpp>

#include "plenar/GeomObj.h"
#include "plenar/Space.h"
#include "numerics/conslaw/ConsPoint.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

namespace TamsinSecBifPairs {

using Polylines = std::list<std::list<ConsPoint<4>>>;

// The sampling rule of one line at parameter t: from the direction d of the
// line (a unit vector in the plane of the vertex's two other saturations,
// its third component minus the sum of those), the umbilic point and
// t_end, the pair at t and whether it is kept.
using PointRule = std::function<void(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t,
                                     double tEnd, ConsPoint<4>& pair, bool& accepted)>;

// The rules of the lines through G, W and O.
void gasLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                  ConsPoint<4>& pair, bool& accepted);
void waterLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                    ConsPoint<4>& pair, bool& accepted);
void oilLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                  ConsPoint<4>& pair, bool& accepted);

// Samples one line at t = tStart + i (tEnd - tStart) / n, i = 0..n, and
// appends its runs of kept pairs to the polylines.
void loop(Polylines& pairs, unsigned long n, double dw, double dO, double dg, double Uw, double Uo, double Ug,
          double tStart, double tEnd, PointRule const& rule);

// Replaces the polylines by the pairs of the three lines for the given
// viscosities, n samples per line (plus one).
void make(Polylines& pairs, double muw, double muo, double mug, unsigned long n);

// The state-space picture: a scene with, per polyline, the first states
// and then the partners (projection Both), the first states alone (Left
// with Forward, Right with Backward) or the partners alone (otherwise).
plenar::GeomObj stateSpacePicture(Polylines const& pairs, Sense sense, Projection projection,
                                  plenar::Space const& space);

// {"plCurve_": [[pair, ...], ...]}, each pair {"coords_": {"data_": [u_w,
// u_o, v_w, v_o]}}.
void to_json(nlohmann::json& j, Polylines const& pairs);

}  // namespace TamsinSecBifPairs
