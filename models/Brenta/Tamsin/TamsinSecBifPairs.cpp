#include "TamsinSecBifPairs.h"

#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "plenar/Polyline.h"
#include "plenar/Scene.h"

namespace TamsinSecBifPairs {

namespace {

// The first parameter sampled on each line: the pairs close to a vertex
// are left out.
constexpr double T_START = 0.02;

// Saturation indices of a triple.
enum Phase : std::size_t { W = 0, O = 1, G = 2 };

// The pair at t on the line through vertex k (j, l the other phases); the
// partner is u + sigma d. `grows` is the phase whose saturation grows from
// the vertex to the line's end, which decides whether the partner passed it.
void linePoint(Phase k, Phase j, Phase l, Phase grows, double const (&d)[3], double const (&U)[3], double t,
               double tEnd, ConsPoint<4>& pair, bool& accepted) {
  double u[3];
  u[j] = t * U[j];
  u[l] = t * U[l];
  u[k] = 1.0 - t * (U[j] + U[l]);
  double const ak = d[k] / U[k], aj = d[j] / U[j], al = d[l] / U[l];
  double const tUk = t * U[k];
  double const D = ak * tUk * tUk * (ak - aj - al) + aj * al * u[k] * u[k];
  double const sigma = -2.0 * d[k] * t * t * (1.0 - t) / D;
  double v[3];
  for (std::size_t i = 0; i < 3; ++i) v[i] = u[i] + sigma * d[i];
  // False also when v is not a number.
  accepted = v[grows] <= U[grows] * tEnd;
  pair.coords_[0] = u[W];
  pair.coords_[1] = u[O];
  pair.coords_[2] = v[W];
  pair.coords_[3] = v[O];
}

// The unit direction from the vertex k towards U: (cos a, sin a) in the
// phases j, l with a = atan2(U_l, U_j), minus their sum in phase k.
void direction(Phase k, Phase j, Phase l, double const (&U)[3], double (&d)[3]) {
  double const a = std::atan2(U[l], U[j]);
  d[j] = std::cos(a);
  d[l] = std::sin(a);
  d[k] = -(d[j] + d[l]);
}

}  // namespace

void gasLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                  ConsPoint<4>& pair, bool& accepted) {
  linePoint(G, W, O, W, {dw, dO, dg}, {Uw, Uo, Ug}, t, tEnd, pair, accepted);
}

void waterLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                    ConsPoint<4>& pair, bool& accepted) {
  linePoint(W, O, G, O, {dw, dO, dg}, {Uw, Uo, Ug}, t, tEnd, pair, accepted);
}

void oilLinePoint(double dw, double dO, double dg, double Uw, double Uo, double Ug, double t, double tEnd,
                  ConsPoint<4>& pair, bool& accepted) {
  linePoint(O, G, W, W, {dw, dO, dg}, {Uw, Uo, Ug}, t, tEnd, pair, accepted);
}

void loop(Polylines& pairs, unsigned long n, double dw, double dO, double dg, double Uw, double Uo, double Ug,
          double tStart, double tEnd, PointRule const& rule) {
  double const h = (tEnd - tStart) / static_cast<double>(n);
  bool inRun = false;
  for (unsigned long i = 0; i <= n; ++i) {
    ConsPoint<4> pair;
    bool accepted = false;
    rule(dw, dO, dg, Uw, Uo, Ug, tStart + static_cast<double>(i) * h, tEnd, pair, accepted);
    if (!accepted) {
      inRun = false;
      continue;
    }
    if (!inRun) pairs.emplace_back();
    pairs.back().push_back(pair);
    inRun = true;
  }
}

void make(Polylines& pairs, double muw, double muo, double mug, unsigned long n) {
  pairs.clear();
  double const S = muw + muo + mug;
  double const U[3] = {muw / S, muo / S, mug / S};
  double d[3];
  direction(G, W, O, U, d);
  loop(pairs, n, d[W], d[O], d[G], U[W], U[O], U[G], T_START, S / (muw + muo), gasLinePoint);
  direction(W, O, G, U, d);
  loop(pairs, n, d[W], d[O], d[G], U[W], U[O], U[G], T_START, S / (muo + mug), waterLinePoint);
  direction(O, G, W, U, d);
  loop(pairs, n, d[W], d[O], d[G], U[W], U[O], U[G], T_START, S / (muw + mug), oilLinePoint);
}

plenar::GeomObj stateSpacePicture(Polylines const& pairs, Sense sense, Projection projection,
                                  plenar::Space const& space) {
  bool const both = projection == Projection::Both;
  bool const firstStates = (projection == Projection::Left && sense == Sense::Forward) ||
                           (projection == Projection::Right && sense == Sense::Backward);
  plenar::Scene scene(space);
  auto const add = [&](std::list<ConsPoint<4>> const& run, std::size_t first) {
    plenar::Polyline line(space, run.size());
    std::size_t i = 0;
    for (ConsPoint<4> const& p : run) {
      line[i][0] = p.coords_[first];
      line[i][1] = p.coords_[first + 1];
      ++i;
    }
    scene.add(line);
  };
  for (auto const& run : pairs) {
    if (both || firstStates) add(run, 0);
    if (both || !firstStates) add(run, 2);
  }
  return scene;
}

void to_json(nlohmann::json& j, Polylines const& pairs) {
  nlohmann::json lines = nlohmann::json::array();
  for (auto const& run : pairs) {
    nlohmann::json line = nlohmann::json::array();
    for (ConsPoint<4> const& p : run) line.push_back(p);
    lines.push_back(std::move(line));
  }
  j = nlohmann::json{{"plCurve_", std::move(lines)}};
}

}  // namespace TamsinSecBifPairs
