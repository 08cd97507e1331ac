/*
 * Decides on which side of a straight base line a state must lie to be admissible for a reference
 * state. A set-up locates the reference state in one of three base polygons, which fixes the base
 * line, and then in one of the two triangles beside that line, which fixes the sign. The later
 * queries only compare signed distances with that sign. They do not look at the valid flag, so
 * callers check it after each set-up.
 */
#include "NoGravIdentViscAdmissUnit.h"

#include <cmath>
#include <iostream>

#include "helia/Debug.h"
#include "TamsinChannels.h"
#include "numerics/basics/GeomUtilities.h"

namespace {

constexpr char const* CHANNEL = TamsinChannels::noGravIdentViscAdmissUnit;

using Point = NoGravIdentViscAdmissUnit::Point;
using Polygon = std::vector<Point>;

// The parameters by their place in the three-phase law's list.
enum Param { MUW = 1, MUO = 2, MUG = 3, GRW = 4, GRO = 5, GRG = 6, B00 = 10, B01 = 11, B10 = 12, B11 = 13 };

Point pt(double x, double y) { return VecMat::makeVector(x, y); }

// Repeats the first vertex at the end, so that consecutive pairs cover the closing edge too;
// getAdmissSign relies on this extra point.
Polygon closed(std::initializer_list<Point> points) {
  Polygon p(points);
  p.push_back(p.front());
  return p;
}

bool inside(Point const& p, Polygon const& polygon) {
  unsigned long edge = 0;
  return GeomUtilities::pointInsideConvexPolygon(p, polygon, edge);
}

// The segments of a polygon as the lines the picture commands draw.
void drawPolygon(Polygon const& polygon) {
  // An open list works as well: two points give one segment, which is how the base line is drawn.
  for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
    std::cout << "Temp Line at points: " << polygon[i][0] << ' ' << polygon[i][1] << ' ' << polygon[i + 1][0] << ' '
              << polygon[i + 1][1] << '\n';
}

}  // namespace

NoGravIdentViscAdmissUnit::NoGravIdentViscAdmissUnit(ConsLaw<2> const& l) : law(l) {}

void NoGravIdentViscAdmissUnit::setUp(Point const& refState, Family const& family, Sense const& sense) {
  bool const trace = Debug::debugging(CHANNEL);
  if (trace)
    std::cerr << "NoGravIdentViscAdmissUnit::setUp(" << refState[0] << ' ' << refState[1] << ", family "
              << int(family) << ", sense " << int(sense) << ")\n";
  if (family == Family::Slow && sense == Sense::Forward) {
    slowForward = true;
  } else if (family == Family::Fast && sense == Sense::Backward) {
    slowForward = false;
  } else {
    // A rejected set-up leaves the previous base line, triangle and sign in place.
    valid = false;
    return;
  }
  auto const p = law.params();
  if (p[GRW] != 0.0 || p[GRO] != 0.0 || p[GRG] != 0.0) {
    valid = false;
    return;
  }
  // Only the ratio of the diagonal entries is tested, so an equal multiple of the identity, such
  // as 2 and 2, passes as well.
  if (p[B01] != 0.0 || p[B10] != 0.0 || p[B00] / p[B11] != 1.0) {
    valid = false;
    return;
  }
  valid = true;

  double const muw = p[MUW], muo = p[MUO], mug = p[MUG];
  double const sum = muw + muo + mug;
  Point const W = pt(1, 0), O = pt(0, 1), G = pt(0, 0);
  Point const GW = pt(muw / (muw + mug), 0);
  Point const OW = pt(muw / (muw + muo), muo / (muw + muo));
  Point const GO = pt(0, muo / (muo + mug));
  // O + t (GW - O) with t = (muw + mug)/Σ.
  umbilic = pt(muw / sum, muo / sum);
  Point const& U = umbilic;

  // The halves of the triangle on the two sides of each base line.
  Polygon const T1 = closed({W, GO, O}), T2 = closed({W, G, GO});
  Polygon const T3 = closed({O, W, GW}), T4 = closed({O, GW, G});
  Polygon const T5 = closed({G, O, OW}), T6 = closed({G, OW, W});

  // With viscosities 1, 1, 2 the umbilic point is (0.25, 0.25), and the slow-family state (0.5,
  // 0.3) falls in the water quadrilateral.
  Polygon const water = slowForward ? closed({W, GW, U, OW}) : closed({G, O, U});
  Polygon const oil = slowForward ? closed({O, OW, U, GO}) : closed({W, G, U});
  Polygon const gas = slowForward ? closed({G, GO, U, GW}) : closed({O, W, U});

  struct Case {
    Polygon const& base;
    Point start, end;
    Polygon const& first;
    Polygon const& second;
  };
  // The order settles ties: a state on an edge shared by two base polygons, or at the umbilic
  // point, takes the first match.
  Case const cases[] = {{water, W, GO, T1, T2}, {oil, O, GW, T3, T4}, {gas, G, OW, T5, T6}};
  Case const* found = nullptr;
  for (Case const& c : cases)
    if (inside(refState, c.base)) {
      found = &c;
      break;
    }
  if (trace) {
    drawPolygon(closed({W, O, G}));
    for (Case const& c : cases) drawPolygon(c.base);
    std::cerr << "umbilic point " << U[0] << ' ' << U[1] << '\n';
  }
  // A reference state in no base polygon (outside the triangle) has no base
  // line: the unit does not apply to it.
  if (!found) {
    valid = false;
    return;
  }
  baseLineStart = found->start;
  baseLineEnd = found->end;
  // A copy is needed because the candidate triangles are locals. For (0.5, 0.3) above, the base
  // line W-GO has height 1/6 at sw = 0.5, so the state lies in T1.
  admissiblePolygon = inside(refState, found->first) ? found->first : found->second;
  // This reads the base line and triangle just stored, so it has to come after them.
  admissSign = getAdmissSign();
  if (trace) {
    drawPolygon(admissiblePolygon);
    drawPolygon({baseLineStart, baseLineEnd});
    std::cerr << "admissible sign " << admissSign << '\n';
  }
}

double NoGravIdentViscAdmissUnit::signedDistance(double const& x, double const& y) const {
  Point const& P1 = baseLineStart;
  Point const& P2 = baseLineEnd;
  Point const d = P2 - P1;
  // The cross product of the line's direction with the offset from P1, divided by the line's
  // length.
  return (x * d[1] - y * d[0] - (P1[0] * P2[1] - P2[0] * P1[1])) / VecMat::norm(d);
}

bool NoGravIdentViscAdmissUnit::is_admissible(Point const& state) const {
  // Multiplying by the sign makes the admissible side positive whichever way the line runs; a
  // state on the line is rejected.
  return admissSign * signedDistance(state) > 0.0;
}

bool NoGravIdentViscAdmissUnit::is_admissible(VecMat::FixedVector<double, 4> const& pair) const {
  return is_admissible(pt(pair[0], pair[1])) && is_admissible(pt(pair[2], pair[3]));
}

double NoGravIdentViscAdmissUnit::getParameter(Point const& a, Point const& b, Point& crossing) const {
  // A result of 0 therefore also means no crossing. For the line from W to GO = (0, 1/3), a = (0,
  // 1) and b = (0, 0) give s = 1/3.
  if (is_admissible(a) == is_admissible(b)) return 0.0;
  // The base line from P2 to P1 against the segment from b to a: the second
  // parameter is the one along b + s (a - b).
  return GeomUtilities::linesIntersection(baseLineEnd, baseLineStart, b, a, crossing).second;
}

double NoGravIdentViscAdmissUnit::getParameter(Point const& a, Point const& b) const {
  Point crossing{0.0};
  return getParameter(a, b, crossing);
}

double NoGravIdentViscAdmissUnit::getAdmissSign() const {
  if (admissiblePolygon.size() <= 1) return 1.0;
  Point centroid{0.0};
  // The repeated closing vertex is left out, as it would pull the mean towards the first vertex.
  std::size_t const n = admissiblePolygon.size() - 1;
  for (std::size_t i = 0; i < n; ++i) centroid += admissiblePolygon[i];
  centroid *= 1.0 / double(n);
  return signedDistance(centroid) > 0.0 ? 1.0 : -1.0;
}
