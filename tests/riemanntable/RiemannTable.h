#pragma once
// A table of Riemann problems of the three-phase law at default settings,
// solved by batch runs of the program and checked, solution by solution,
// against the law evaluated on its own (ThreePhaseReference.h).
//
// A run gives its solution through the "WaveGroup" trace: the slow wave
// group from the left state to the middle state and the fast one from the
// middle state to the right one, each a list of states and speeds in
// increasing speed. Two neighbours of equal speed and different states are
// a shock (U- the first, U+ the second); two of different speeds are a bond
// of a rarefaction. The walk that builds a group names each shock a "Shock"
// or a "Composite" (the shock of a composite wave, sonic at its base).
//
// The trace prints six significant digits. Every check allows, besides its
// own tolerance, the effect of that rounding (half a unit of the last digit
// of each printed number), propagated through the law's Jacobian.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ParallelBatch.h"
#include "TestFiles.h"
#include "ThreePhaseReference.h"

namespace riemanntable {

using reference::Vec;

// ---- the pairs ----------------------------------------------------------

struct Pair {
  std::string name;
  Vec left, right;
};

inline bool insideTriangle(Vec const& U, double margin) {
  return U[0] >= margin && U[1] >= margin && 1 - U[0] - U[1] >= margin;
}

inline double round6(double x) { return std::round(x * 1e6) / 1e6; }

// The states of the table, six decimals each (as the scripts give them).
// Around eleven states spread over the triangle (near the gas corner, in
// the interior, on both sides of the umbilic point (1/3, 1/3), near each
// edge), the right state is the left one moved along the eigenvector of the
// slow or of the fast family (so that either family leads) or across both,
// by 0.005 to 0.3; then pairs of the reports and strong jumps of up to 0.8.
inline std::vector<Pair> pairs() {
  reference::ThreePhase const law;
  struct Base {
    char const* name;
    Vec U;
  };
  std::vector<Base> const bases{
      {"gas corner", {0.1, 0.1}},     {"interior", {0.2, 0.3}},      {"below umbilic", {0.25, 0.25}},
      {"above umbilic", {0.42, 0.42}}, {"near umbilic", {0.35, 0.35}}, {"edge sw=0", {0.03, 0.45}},
      {"edge so=0", {0.45, 0.03}},    {"edge sg=0", {0.5, 0.47}},    {"water side", {0.6, 0.2}},
      {"oil side", {0.2, 0.6}},       {"oil corner", {0.15, 0.7}}};
  struct Move {
    double size;
    int family;  // 0 slow, 1 fast, 2 both
  };
  std::vector<Move> const moves{{0.005, 0}, {0.02, 1}, {-0.08, 0}, {-0.2, 1}, {0.3, 2}};
  std::vector<Pair> result;
  for (Base const& b : bases)
    for (Move const& m : moves) {
      Vec dir;
      if (m.family < 2) {
        dir = law.rightEigenvector(b.U, m.family);
      } else {
        Vec const r0 = law.rightEigenvector(b.U, 0), r1 = law.rightEigenvector(b.U, 1);
        dir = r0 + r1;
        dir = (1 / reference::norm(dir)) * dir;
      }
      // A fixed orientation: water rising (or oil, when water stays).
      if (dir[0] < 0 || (dir[0] == 0 && dir[1] < 0)) dir = -1.0 * dir;
      double d = m.size;
      Vec U = b.U + d * dir;
      if (!insideTriangle(U, 0.002)) d = -d, U = b.U + d * dir;
      while (!insideTriangle(U, 0.002)) d *= 0.5, U = b.U + d * dir;
      std::ostringstream name;
      name << b.name << (m.family == 0 ? ", slow " : m.family == 1 ? ", fast " : ", both ") << d;
      result.push_back({name.str(), b.U, {round6(U[0]), round6(U[1])}});
    }
  std::vector<Pair> const reported{
      {"weak slow shock + fast rarefaction", {0.1, 0.1}, {0.155633, 0.100695}},
      {"water to oil", {0.6, 0.2}, {0.2, 0.6}},
      {"oil to water", {0.2, 0.6}, {0.6, 0.2}},
      {"across the umbilic, water to oil", {0.6, 0.1}, {0.1, 0.6}},
      {"transitional near the umbilic", {0.45, 0.30}, {0.25, 0.35}},
      {"composite of the reports", {0.2, 0.3}, {0.3, 0.25}},
      {"default grid, right curve", {0.5, 0.27}, {0.356243, 0.355396}},
      {"strong, gas to water-oil", {0.05, 0.05}, {0.5, 0.45}},
      {"strong, water edge", {0.9, 0.05}, {0.1, 0.05}},
      {"strong, oil edge", {0.05, 0.9}, {0.05, 0.1}},
      {"strong, water to gas", {0.8, 0.1}, {0.1, 0.05}},
  };
  result.insert(result.end(), reported.begin(), reported.end());
  return result;
}

inline std::string text(Vec const& U, int digits = 6) {
  std::ostringstream os;
  os << std::setprecision(digits) << "(" << U[0] << ", " << U[1] << ")";
  return os.str();
}
inline std::string coordinates(Vec const& U) {
  std::ostringstream os;
  os << std::setprecision(8) << U[0] << " " << U[1];
  return os.str();
}

// A pair is solved as a user does: make both wave curves and look where
// they cross (the first script saves them), then ask for the Riemann
// problem at that crossing (the second). `settings` come first in both.
inline std::vector<std::string> curvesScript(Pair const& p, std::vector<std::string> const& settings = {}) {
  std::vector<std::string> s = settings;
  s.push_back("Left Wave Curve at point: " + coordinates(p.left));
  s.push_back("Right Wave Curve at point: " + coordinates(p.right));
  s.push_back("Save Left Wave Curve to file: left");
  s.push_back("Save Right Wave Curve to file: right");
  return s;
}
inline std::vector<std::string> riemannScript(Pair const& p, Vec const& guess,
                                              std::vector<std::string> const& settings = {}) {
  std::vector<std::string> s = settings;
  s.push_back("Left Wave Curve at point: " + coordinates(p.left));
  s.push_back("Right Wave Curve at point: " + coordinates(p.right));
  s.push_back("% WaveGroup");
  s.push_back("Riemann Problem at point: " + coordinates(guess));
  return s;
}

// The admissible components of a saved wave curve, each the polyline of
// its states: a component's header line (type, family, sense,
// admissibility, ...) and, after "Point\tSpeed", one line per state (a
// composite's lines, after "ExtensionPoint\tRarefactionPoint\tSpeed", give
// its shock state first).
inline std::vector<std::vector<Vec>> readWaveCurve(std::string const& text) {
  std::vector<std::vector<Vec>> components;
  std::istringstream in(text);
  std::string line;
  bool header = false, admissible = false, points = false;
  while (std::getline(in, line)) {
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    int const read = points ? std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf", &a, &b, &c, &d, &e) : 0;
    if (read == 3 || read == 5) {
      components.back().push_back({a, b});
      continue;
    }
    points = false;
    if (header) {
      std::istringstream h(line);
      std::string type, family, sense, admissibility;
      h >> type >> family >> sense >> admissibility;
      admissible = type != "RefState" && admissibility == "Admissible";
      header = false;
    } else if (line.rfind("WaveCurveType\t", 0) == 0) {
      header = true;
    } else if ((line == "Point\tSpeed" || line == "ExtensionPoint\tRarefactionPoint\tSpeed") && admissible) {
      components.emplace_back();
      points = true;
      admissible = false;
    }
  }
  return components;
}

// Where the polylines of two curves cross.
inline std::vector<Vec> crossings(std::vector<std::vector<Vec>> const& a, std::vector<std::vector<Vec>> const& b) {
  std::vector<Vec> found;
  for (auto const& p : a)
    for (auto const& q : b)
      for (std::size_t i = 0; i + 1 < p.size(); ++i)
        for (std::size_t j = 0; j + 1 < q.size(); ++j) {
          Vec const d1 = p[i + 1] - p[i], d2 = q[j + 1] - q[j], e = q[j] - p[i];
          double const det = d1[0] * d2[1] - d1[1] * d2[0];
          if (det == 0) continue;
          double const s = (e[0] * d2[1] - e[1] * d2[0]) / det, t = (e[0] * d1[1] - e[1] * d1[0]) / det;
          if (s >= 0 && s <= 1 && t >= 0 && t <= 1) found.push_back(p[i] + s * d1);
        }
  return found;
}

// ---- reading the trace --------------------------------------------------

// Half a unit of the last of six significant digits of x as printed.
inline double rounding(double x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 5);
}

struct Entry {
  Vec U;
  double speed;
  Vec dU;         // rounding of the printed state
  double dSpeed;  // and of the speed
};

struct Group {
  std::vector<Entry> entries;
  std::vector<double> shockSpeeds, compositeSpeeds;  // from the walk's labels
};

// The wave groups of a run's trace, in order.
inline std::vector<Group> readGroups(std::string const& err) {
  std::vector<Group> groups;
  Group walk;
  bool inGroup = false;
  std::istringstream in(err);
  std::string line;
  while (std::getline(in, line)) {
    double a = 0, b = 0, s = 0;
    if (line == "wave group:") {
      groups.push_back(walk);
      walk = Group{};
      inGroup = true;
    } else if (line.empty()) {
      inGroup = false;
    } else if (inGroup && std::sscanf(line.c_str(), "state = %lf %lf, speed = %lf", &a, &b, &s) == 3) {
      groups.back().entries.push_back({{a, b}, s, {rounding(a), rounding(b)}, rounding(s)});
    } else if (std::sscanf(line.c_str(), "Shock (inside): state = %lf %lf, speed = %lf", &a, &b, &s) == 3) {
      walk.shockSpeeds.push_back(s);
    } else if (std::sscanf(line.c_str(), "Composite (inside): state = %lf %lf, speed = %lf", &a, &b, &s) == 3) {
      walk.compositeSpeeds.push_back(s);
    }
  }
  return groups;
}

// ---- the checks ---------------------------------------------------------

// The tolerance of the jump condition and of the characteristic speeds,
// relative to the size of the flux jump or the speed.
inline constexpr double relativeTolerance = 1e-4;

struct Check {
  bool pass = true;
  std::string detail;  // the worst case, or why it failed
  void fail(std::string const& why) {
    if (pass) detail = why;
    pass = false;
  }
};

struct Wave {
  enum Kind { Rarefaction, Shock, Composite } kind;
  static constexpr int transitional = 2;  // the group of a transitional wave
  int family;  // of a fan in the transitional group: the family whose speed it has
  std::size_t first, last;  // entries of the joined solution
  bool inTransitionalGroup = false;
};

struct Checked {
  std::vector<Entry> solution;  // the left group then the right one
  std::vector<Wave> waves;
  Vec middle{0, 0};
  Check ends, rh, lax, profile, order, triangle, rarefaction, conservation;
  double worstResidual = 0;  // relative jump residual of the shocks
  double conservationDefect = 0, quadratureError = 0;  // relative to the flux's variation
  double transitionalMiss = 0;  // of a transitional profile, relative to the shock's size
  bool allPass() const {
    return ends.pass && rh.pass && lax.pass && profile.pass && order.pass && triangle.pass && rarefaction.pass &&
           conservation.pass;
  }
  std::string sequence() const {
    std::string s;
    for (Wave const& w : waves) {
      if (!s.empty()) s += " ";
      s += (w.inTransitionalGroup ? std::string("T") : std::to_string(w.family + 1)) +
           (w.kind == Wave::Rarefaction ? "R" : w.kind == Wave::Shock ? "S" : "C");
    }
    return s;
  }
};

namespace detail {

inline double normU(Entry const& e) { return reference::norm(e.dU); }

// A bound on how far the family's eigenvalue moves within the rounding of
// a printed state: the largest change over the corners of its box.
inline double eigenvalueRounding(reference::ThreePhase const& law, Entry const& e, int family) {
  double const l = law.eigenvalue(e.U, family);
  double worst = 0;
  for (double a : {-1.0, 1.0})
    for (double b : {-1.0, 1.0})
      worst = std::max(worst, std::fabs(law.eigenvalue(e.U + Vec{a * e.dU[0], b * e.dU[1]}, family) - l));
  return worst;
}

inline bool matchesSpeed(std::vector<double> const& speeds, double s) {
  return std::any_of(speeds.begin(), speeds.end(), [s](double t) { return t == s; });
}

}  // namespace detail

inline std::string number(double x, int digits = 3) {
  std::ostringstream os;
  os << std::setprecision(digits) << x;
  return os.str();
}

// Checks the solution of the pair from its two groups (the slow one first),
// or from three: the slow group to the left crossing with a
// secondary-bifurcation line, the transitional group (one transitional
// shock) to the right crossing, the fast group.
inline Checked check(reference::ThreePhase const& law, Pair const& pair, Group const& slow, Group const& fast,
                     Group const* transitional = nullptr) {
  using reference::norm;
  Checked c;
  std::vector<std::pair<Group const*, int>> groups{{&slow, 0}};
  if (transitional) groups.push_back({transitional, Wave::transitional});
  groups.push_back({&fast, 1});
  // The solution and its waves.
  for (auto const& [group, family] : groups) {
    std::vector<Entry> const& e = group->entries;
    std::size_t const offset = c.solution.size();
    c.solution.insert(c.solution.end(), e.begin(), e.end());
    for (std::size_t k = 0; k + 1 < e.size(); ++k) {
      bool const sameSpeed = e[k].speed == e[k + 1].speed;
      bool const distinct = norm(e[k + 1].U - e[k].U) > 2 * (detail::normU(e[k]) + detail::normU(e[k + 1]));
      if (!distinct) continue;
      Wave::Kind kind = Wave::Rarefaction;
      if (sameSpeed) {
        kind = detail::matchesSpeed(group->compositeSpeeds, e[k].speed) ? Wave::Composite : Wave::Shock;
      }
      if (kind == Wave::Rarefaction && !c.waves.empty() && c.waves.back().kind == Wave::Rarefaction &&
          c.waves.back().family == family && c.waves.back().last == offset + k) {
        c.waves.back().last = offset + k + 1;
      } else {
        c.waves.push_back({kind, family, offset + k, offset + k + 1, family == Wave::transitional});
      }
    }
  }
  std::vector<Entry> const& s = c.solution;
  for (auto const& [group, family] : groups)
    if (group->entries.empty()) {
      c.ends.fail("an empty wave group");
      return c;
    }
  c.middle = slow.entries.back().U;
  // Ends: the left state, one state between two groups, the right state.
  auto near = [](Entry const& e, Vec const& U) { return norm(e.U - U) <= 2 * detail::normU(e) + 1e-12; };
  if (!near(s.front(), pair.left)) c.ends.fail("starts at " + text(s.front().U));
  if (!near(s.back(), pair.right)) c.ends.fail("ends at " + text(s.back().U));
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
    Entry const& a = groups[g].first->entries.back();
    Entry const& b = groups[g + 1].first->entries.front();
    if (norm(a.U - b.U) > 2 * (detail::normU(a) + detail::normU(b)))
      c.ends.fail("two states between groups, " + text(a.U) + " and " + text(b.U));
  }
  // The transitional group holds a transitional shock, after a fan along
  // the secondary-bifurcation line when the shock is sonic at its U-: the
  // fan's family is the one whose eigenvalue its first state's speed is.
  for (Wave& w : c.waves)
    if (w.inTransitionalGroup && w.kind == Wave::Rarefaction) {
      Entry const& e = s[w.first];
      w.family = std::fabs(law.eigenvalue(e.U, 0) - e.speed) <= std::fabs(law.eigenvalue(e.U, 1) - e.speed) ? 0 : 1;
    }
  // Speeds non-decreasing from left to right; states inside the triangle.
  for (std::size_t k = 0; k + 1 < s.size(); ++k)
    if (s[k + 1].speed < s[k].speed - s[k].dSpeed - s[k + 1].dSpeed)
      c.order.fail("speed falls from " + number(s[k].speed, 6) + " to " + number(s[k + 1].speed, 6) + " at " +
                   text(s[k].U));
  for (Entry const& e : s) {
    double const m = -2 * detail::normU(e);
    if (e.U[0] < m || e.U[1] < m || 1 - e.U[0] - e.U[1] < m) c.triangle.fail(text(e.U) + " outside");
  }
  // The shocks.
  for (Wave const& w : c.waves) {
    if (w.kind == Wave::Rarefaction) continue;
    Entry const& m = s[w.first];
    Entry const& p = s[w.last];
    double const sigma = m.speed;
    Vec const dF = law.flux(p.U) - law.flux(m.U), dG = law.accumulation(p.U) - law.accumulation(m.U);
    Vec const residual = dF - sigma * dG;
    double const rel = norm(residual) / norm(dF);
    c.worstResidual = std::max(c.worstResidual, rel);
    double const bound = (reference::frobenius(law.dflux(m.U)) + std::fabs(sigma)) * detail::normU(m) +
                         (reference::frobenius(law.dflux(p.U)) + std::fabs(sigma)) * detail::normU(p) +
                         norm(dG) * m.dSpeed;
    bool const trans = w.inTransitionalGroup;
    std::string const shock =
        (trans ? std::string("transitional shock ")
               : std::to_string(w.family + 1) + (w.kind == Wave::Shock ? "-shock " : "-composite shock ")) +
        text(m.U) + " -> " + text(p.U) + " at " + number(sigma, 6);
    if (!(norm(residual) <= relativeTolerance * norm(dF) + bound))
      c.rh.fail(shock + ": residual " + number(rel) + " of |dF|");
    if (trans) {
      // A transitional (undercompressive) shock: both states saddles of its
      // profile field, lambda1 < sigma < lambda2 at U- and at U+, and the
      // profile a saddle-saddle connection, the unstable orbit of U-
      // reaching U+. After a fan of its group it is sonic at U-: sigma is
      // the fan's eigenvalue there (the other one below or above it), U- a
      // saddle-node, and its profile is not checked.
      double const tol = m.dSpeed + relativeTolerance * (1 + std::fabs(sigma));
      auto between = [&](Entry const& e, int family) {  // strictly, or sonic in `family`
        double const l0 = law.eigenvalue(e.U, 0), l1 = law.eigenvalue(e.U, 1);
        double const d0 = detail::eigenvalueRounding(law, e, 0) + tol, d1 = detail::eigenvalueRounding(law, e, 1) + tol;
        bool const lower = family == 0 ? std::fabs(l0 - sigma) <= d0 : l0 + d0 < sigma;
        bool const upper = family == 1 ? std::fabs(l1 - sigma) <= d1 : sigma < l1 - d1;
        return lower && upper;
      };
      int sonicFamily = -1;
      for (Wave const& v : c.waves)
        if (v.inTransitionalGroup && v.kind == Wave::Rarefaction && v.last <= w.first &&
            norm(s[v.last].U - m.U) <= 2 * (detail::normU(s[v.last]) + detail::normU(m)))
          sonicFamily = v.family;
      bool const ok = between(m, sonicFamily) && between(p, -1);
      if (!ok)
        c.lax.fail(shock + ": lambda(U-) = " + number(law.eigenvalue(m.U, 0), 6) + ", " +
                   number(law.eigenvalue(m.U, 1), 6) + "; lambda(U+) = " + number(law.eigenvalue(p.U, 0), 6) +
                   ", " + number(law.eigenvalue(p.U, 1), 6) + ": not between the speeds");
      if (sonicFamily >= 0) continue;
      // A saddle-saddle connection is not generic: on the invariant line
      // the unstable orbit of U- runs into U+, and a U- off the line by d
      // passes U+ at some 60 d (measured at (0.258, 0.258) -> (0.450,
      // 0.450): 1.5e-4 off, a miss of 8.7e-3). The printed rounding of the
      // states (5e-7) so gives misses of about 1e-4, 4e-4 of the shock's
      // size; the reach, 2e-3 of the size, rejects a U- off the line by
      // 1e-5 or more.
      double const size = norm(p.U - m.U);
      reference::Profile const prof = reference::viscousProfile(law, m.U, p.U, sigma, 2e-3 * size);
      if (!prof.found || std::string(prof.kind) != "saddle-saddle")
        c.profile.fail(shock + ": no saddle-saddle profile (" + prof.kind + ", misses U+ by " + number(prof.miss) +
                       ")");
      c.transitionalMiss = std::max(c.transitionalMiss, prof.miss / size);
      continue;
    }
    // Lax: lambda_k(U+) < sigma < lambda_k(U-), and the other family on
    // the side of its own: lambda_1(U-) < sigma for the fast family,
    // sigma < lambda_2(U+) for the slow one. A composite's shock is sonic
    // at its base: one of the first two holds with equality; a shock next
    // to a rarefaction of its family may be sonic too.
    int const k = w.family;
    double const lm = law.eigenvalue(m.U, k), lp = law.eigenvalue(p.U, k);
    double const tm = detail::eigenvalueRounding(law, m, k) + m.dSpeed,
                 tp = detail::eigenvalueRounding(law, p, k) + m.dSpeed;
    double const sonicTol = relativeTolerance * (1 + std::fabs(sigma));
    bool const composite = w.kind == Wave::Composite;
    bool const sonicM = std::fabs(lm - sigma) <= sonicTol + tm, sonicP = std::fabs(lp - sigma) <= sonicTol + tp;
    bool ok = (lp < sigma || sonicP) && (sigma < lm || sonicM);
    if (composite && !sonicM && !sonicP) {
      ok = false;
    }
    if (k == 0 && !(sigma < law.eigenvalue(p.U, 1))) ok = false;
    if (k == 1 && !(law.eigenvalue(m.U, 0) < sigma)) ok = false;
    if (!ok)
      c.lax.fail(shock + ": lambda" + std::to_string(k + 1) + "(U-) = " + number(lm, 6) + ", lambda" +
                 std::to_string(k + 1) + "(U+) = " + number(lp, 6) +
                 (composite ? ", sonic by " + number(std::min(std::fabs(lm - sigma), std::fabs(lp - sigma))) : ""));
    // A viscous profile for each shock that is not sonic.
    if (!composite && !sonicM && !sonicP) {
      double const size = norm(p.U - m.U);
      reference::Profile const prof = reference::viscousProfile(law, m.U, p.U, sigma, 0.1 * size);
      if (!prof.found)
        c.profile.fail(shock + ": no profile (" + prof.kind + ", misses U+ by " + number(prof.miss) + ")");
    }
  }
  // The rarefactions: each state's speed is the family's eigenvalue there.
  for (Wave const& w : c.waves) {
    if (w.kind != Wave::Rarefaction) continue;
    for (std::size_t j = w.first; j <= w.last; ++j) {
      double const l = law.eigenvalue(s[j].U, w.family);
      double const tol = relativeTolerance * (1 + std::fabs(l)) + detail::eigenvalueRounding(law, s[j], w.family) +
                         s[j].dSpeed;
      if (!(std::fabs(s[j].speed - l) <= tol))
        c.rarefaction.fail(std::to_string(w.family + 1) + "-rarefaction state " + text(s[j].U) + " at speed " +
                           number(s[j].speed, 6) + ", eigenvalue " + number(l, 6));
    }
  }
  // Conservation. Over [a, b] beyond every speed the self-similar solution
  // satisfies int_a^b G(U(xi)) dxi = b G(UR) - a G(UL) + F(UL) - F(UR);
  // by parts, F(UR) - F(UL) = int xi dG(U(xi)), the sum of sigma [G] over
  // the jumps and of int lambda dG over the fans. The listed states of a fan
  // are only samples (up to 0.01 apart, the speed changing by 0.08 from one
  // to the next): between its end states Ua and Ub the fan is the integral
  // curve of the reference law from Ua, followed up to lambda(Ub) with the
  // integral Q = int lambda dG (reference::followFan). The solution so
  // built joins the curve's end U* to Ub at xi = lambda(Ub), so the fan
  // contributes Q + lambda(Ub) (G(Ub) - G(U*)): its part of the defect is
  //   F(Ub) - F(Ua) - Q - lambda(Ub) (G(Ub) - G(U*)),
  // about (DF - lambda DG)(Ub - U*), which measures how far Ub is off the
  // integral curve through Ua. Jumps and bonds between states of one
  // rounding add (xi_k + xi_k+1) / 2 (G_k+1 - G_k), exact at a shock.
  //
  // The bound: the tolerance relative to the flux's total variation; the
  // rounding of the printed states and speeds, propagated through DF and
  // the speeds; for each fan, the rounding of its ends moved through
  // (DF - lambda DG) (the curve from a start moved by d ends moved by about
  // d over these short fans); and the quadrature error. Classical Runge-Kutta
  // is of fourth order, so the error of a fan's part at step h/2 is
  // (c_h - c_h/2) / 15 to leading order (Richardson); twice that is added,
  // and it must stay far (1e-3) below the tolerance, so the check judges the
  // solution and not the quadrature. Near an umbilic point the eigenvector
  // field turns within the distance to it, and a fan that ends there needs
  // shorter steps: h is halved (at most eight times) until the estimate of
  // each fan's error is within its share of that bound.
  std::vector<bool> inFan(s.size(), false);
  Vec defect = law.flux(s.back().U) - law.flux(s.front().U);
  double variation = 0, bound = 0, quadrature = 0;
  for (std::size_t k = 0; k + 1 < s.size(); ++k) variation += norm(law.flux(s[k + 1].U) - law.flux(s[k].U));
  double const fans = double(std::count_if(c.waves.begin(), c.waves.end(),
                                           [](Wave const& w) { return w.kind == Wave::Rarefaction; }));
  double const share = 1e-3 * relativeTolerance * variation / std::max(fans, 1.0);
  for (Wave const& w : c.waves) {
    if (w.kind != Wave::Rarefaction) continue;
    for (std::size_t k = w.first; k < w.last; ++k) inFan[k] = true;
    Entry const& a = s[w.first];
    Entry const& b = s[w.last];
    double const lb = law.eigenvalue(b.U, w.family);
    double const length = norm(b.U - a.U);
    auto part = [&](double h) {
      reference::Fan const fan = reference::followFan(law, a.U, w.family, lb, s[w.first + 1].U, h);
      return law.flux(b.U) - law.flux(a.U) - fan.integral -
             lb * (law.accumulation(b.U) - law.accumulation(fan.end));
    };
    double h = std::min(1e-3, length / 16);
    Vec coarse = part(h), fine = part(h / 2);
    for (int halving = 0; halving < 8 && !(2 * norm(fine - coarse) / 15 <= share); ++halving) {
      h /= 2;
      coarse = fine;
      fine = part(h / 2);
    }
    defect = defect - (law.flux(b.U) - law.flux(a.U)) + fine;
    quadrature += 2 * norm(fine - coarse) / 15;
    bound += (reference::frobenius(law.dflux(a.U)) + std::fabs(a.speed)) * detail::normU(a) +
             (reference::frobenius(law.dflux(b.U)) + std::fabs(lb)) * detail::normU(b);
  }
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    double const xi = 0.5 * (s[k].speed + s[k + 1].speed);
    Vec const dG = law.accumulation(s[k + 1].U) - law.accumulation(s[k].U);
    if (!inFan[k]) defect = defect - xi * dG;
    bound += std::fabs(xi) * (detail::normU(s[k]) + detail::normU(s[k + 1])) +
             0.5 * norm(dG) * (s[k].dSpeed + s[k + 1].dSpeed);
  }
  bound += reference::frobenius(law.dflux(s.front().U)) * detail::normU(s.front()) +
           reference::frobenius(law.dflux(s.back().U)) * detail::normU(s.back());
  c.conservationDefect = norm(defect) / std::max(variation, 1e-300);
  c.quadratureError = quadrature / std::max(variation, 1e-300);
  if (!(quadrature <= 1e-3 * relativeTolerance * variation))
    c.conservation.fail("the fans' quadrature error " + number(c.quadratureError) + " of the flux variation");
  if (!(norm(defect) <= relativeTolerance * variation + bound + quadrature))
    c.conservation.fail("defect " + number(c.conservationDefect) + " of the flux variation");
  return c;
}

// ---- the saved wave curves -----------------------------------------------

// Every state of a saved wave curve against its jump condition, whatever
// its component's admissibility: a shock state U with the reference state
// U0 of its segment (the segment's "RefState" line) at its speed sigma,
//   F(U) - F(U0) = sigma (G(U) - G(U0));
// a composite state U with its base Ub (the rarefaction point) at the
// speed sigma = lambda(Ub) of the base, the same jump condition with Ub for
// U0; a rarefaction state's speed equal to the family's eigenvalue. The
// file prints six significant digits: the tolerances are those of the
// solution's checks (relative 1e-4 plus the rounding propagated).
struct CurveCheck {
  std::size_t states = 0, failed = 0;
  std::vector<std::string> failures;  // the first few, with the component
  void fail(std::string const& why) {
    ++failed;
    if (failures.size() < 3) failures.push_back(why);
  }
};

inline CurveCheck checkWaveCurve(reference::ThreePhase const& law, std::string const& saved) {
  using reference::norm;
  CurveCheck result;
  std::istringstream in(saved);
  std::string line, type, family, admissibility;
  Vec segmentRef{0, 0};
  bool refNext = false, header = false, points = false;
  auto entry = [](Vec const& U, double speed) {
    return Entry{U, speed, {rounding(U[0]), rounding(U[1])}, rounding(speed)};
  };
  // The jump condition between U0 and U at sigma (the flux jump's size sets
  // the scale; the printed rounding of both states and of the speed adds).
  auto jump = [&](Entry const& a, Entry const& b, double sigma, double dSigma) {
    Vec const dF = law.flux(b.U) - law.flux(a.U), dG = law.accumulation(b.U) - law.accumulation(a.U);
    double const residual = norm(dF - sigma * dG);
    double const bound = (reference::frobenius(law.dflux(a.U)) + std::fabs(sigma)) * detail::normU(a) +
                         (reference::frobenius(law.dflux(b.U)) + std::fabs(sigma)) * detail::normU(b) +
                         norm(dG) * dSigma;
    return std::pair(residual <= relativeTolerance * norm(dF) + bound, residual / std::max(norm(dF), 1e-300));
  };
  while (std::getline(in, line)) {
    if (refNext) {
      std::sscanf(line.c_str(), "%lf %lf", &segmentRef[0], &segmentRef[1]);
      refNext = false;
      continue;
    }
    if (header) {
      std::istringstream h(line);
      std::string sense;
      h >> type >> family >> sense >> admissibility;
      header = false;
      continue;
    }
    if (line == "RefState\tFamily\tSense\tParentID") {
      refNext = true;
      continue;
    }
    if (line.rfind("WaveCurveType\t", 0) == 0) {
      header = true;
      continue;
    }
    if (line == "Point\tSpeed" || line == "ExtensionPoint\tRarefactionPoint\tSpeed") {
      points = true;
      continue;
    }
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    int const read = points ? std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf", &a, &b, &c, &d, &e) : 0;
    if (read != 3 && read != 5) {
      points = false;
      continue;
    }
    int const k = family == "Fast" ? 1 : 0;
    std::string const where = type + " " + family + " " + admissibility + ": ";
    if (type == "Rarefaction" && read == 3) {
      ++result.states;
      Entry const u = entry({a, b}, c);
      double const l = law.eigenvalue(u.U, k);
      double const tol = relativeTolerance * (1 + std::fabs(l)) + detail::eigenvalueRounding(law, u, k) + u.dSpeed;
      if (!(std::fabs(u.speed - l) <= tol))
        result.fail(where + text(u.U) + " at speed " + number(u.speed, 6) + ", eigenvalue " + number(l, 6));
    } else if (type == "Shock" && read == 3) {
      ++result.states;
      Entry const u = entry({a, b}, c), ref = entry(segmentRef, 0);
      if (norm(u.U - ref.U) <= 2 * (detail::normU(u) + detail::normU(ref))) continue;  // the reference state
      auto const [ok, rel] = jump(ref, u, u.speed, u.dSpeed);
      if (!ok)
        result.fail(where + text(ref.U) + " -> " + text(u.U) + " at " + number(u.speed, 6) + ": residual " +
                    number(rel) + " of |dF|");
    } else if (type == "Composite" && read == 5) {
      ++result.states;
      Entry const u = entry({a, b}, e), base = entry({c, d}, e);
      double const l = law.eigenvalue(base.U, k);
      double const tol =
          relativeTolerance * (1 + std::fabs(l)) + detail::eigenvalueRounding(law, base, k) + u.dSpeed;
      if (norm(u.U - base.U) <= 2 * (detail::normU(u) + detail::normU(base))) continue;  // at its base
      auto const [ok, rel] = jump(base, u, u.speed, u.dSpeed);
      if (!ok || !(std::fabs(u.speed - l) <= tol))
        result.fail(where + text(base.U) + " -> " + text(u.U) + " at " + number(u.speed, 6) + ": residual " +
                    number(rel) + " of |dF|, lambda" + std::to_string(k + 1) + "(base) = " + number(l, 6));
    }
  }
  return result;
}

// ---- a run's outcome ----------------------------------------------------

struct Outcome {
  std::size_t crossings = 0;  // of the saved wave curves
  Vec guess{0, 0};            // the point given to the Riemann problem
  bool solved = false;
  std::string why;  // the refusal, when not solved
  std::vector<std::string> errors;  // "ERROR:" lines of the run
  Checked checked;
  CurveCheck leftCurve, rightCurve;  // the saved wave curves' states
};

// `transitional`: the run is "Transitional Riemann Problem", whose solution
// has three groups; it says why not on a bare line of its own.
inline Outcome judge(reference::ThreePhase const& law, Pair const& pair, int status, std::string const& err,
                     bool transitional = false) {
  Outcome o;
  std::istringstream in(err);
  std::string line, refusal;
  while (std::getline(in, line)) {
    if (line.rfind("ERROR:", 0) == 0) o.errors.push_back(line);
    if (refusal.empty() && line.rfind("WARNING: WaveCurve", 0) == 0 &&
        (line.find("RiemannProblem") != std::string::npos || line.find("Intersection") != std::string::npos))
      refusal = line.substr(9);
    if (refusal.empty() && line.rfind("WARNING: WaveGroup", 0) == 0) refusal = line.substr(9);
    if (refusal.empty() && line.rfind("TransitionalRiemannProblem::make():", 0) == 0) refusal = line;
  }
  std::vector<Group> const groups = readGroups(err);
  if (groups.size() == 2 && refusal.empty() && !transitional) {
    o.solved = true;
    o.checked = check(law, pair, groups[0], groups[1]);
  } else if (groups.size() == 3 && refusal.empty()) {
    // "Transitional Riemann Problem" writes the slow group, the fast one,
    // then the transitional one between them.
    o.solved = true;
    o.checked = check(law, pair, groups[0], groups[1], &groups[2]);
  } else if (!refusal.empty()) {
    o.why = refusal;
  } else if (!o.errors.empty()) {
    o.why = o.errors.front();
  } else {
    o.why = "no message (" + std::to_string(groups.size()) + " wave groups, status " + std::to_string(status) + ")";
  }
  return o;
}

// Solves every pair at the settings, the runs side by side, each in a
// folder of its own under `dir`: the guess is the crossing of the saved
// curves nearest to the middle of the two states (that middle when they do
// not cross).
inline std::vector<Outcome> solve(reference::ThreePhase const& law, std::vector<Pair> const& table,
                                  std::filesystem::path const& dir, std::vector<std::string> const& settings = {},
                                  std::string const& program = runfiles::zulProgram()) {
  std::vector<runfiles::BatchJob> curves, riemann;
  for (std::size_t k = 0; k < table.size(); ++k)
    curves.push_back({dir / ("curves" + std::to_string(k)), curvesScript(table[k], settings)});
  runfiles::runBatches(curves, program);
  std::vector<std::size_t> counts;
  std::vector<Vec> guesses;
  std::vector<std::pair<CurveCheck, CurveCheck>> curveChecks;
  for (std::size_t k = 0; k < table.size(); ++k) {
    Vec const middle = 0.5 * (table[k].left + table[k].right);
    std::vector<Vec> const cross = crossings(readWaveCurve(runfiles::readFile(curves[k].dir / "left.zul")),
                                             readWaveCurve(runfiles::readFile(curves[k].dir / "right.zul")));
    Vec guess = middle;
    if (!cross.empty()) {
      guess = cross.front();
      for (Vec const& c : cross)
        if (reference::norm(c - middle) < reference::norm(guess - middle)) guess = c;
    }
    counts.push_back(cross.size());
    guesses.push_back(guess);
    curveChecks.push_back({checkWaveCurve(law, runfiles::readFile(curves[k].dir / "left.zul")),
                           checkWaveCurve(law, runfiles::readFile(curves[k].dir / "right.zul"))});
    riemann.push_back({dir / ("riemann" + std::to_string(k)), riemannScript(table[k], guess, settings)});
  }
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(riemann, program);
  std::vector<Outcome> outcomes;
  for (std::size_t k = 0; k < table.size(); ++k) {
    outcomes.push_back(judge(law, table[k], runs[k].status, runs[k].err));
    outcomes.back().crossings = counts[k];
    outcomes.back().guess = guesses[k];
    std::tie(outcomes.back().leftCurve, outcomes.back().rightCurve) = curveChecks[k];
  }
  return outcomes;
}

// Solves the pairs by "Transitional Riemann Problem": both wave curves,
// their crossings with the secondary-bifurcation lines nearest to the left
// and to the right state, the problem between the crossings.
inline std::vector<std::string> transitionalScript(Pair const& p) {
  return {"Left Wave Curve at point: " + coordinates(p.left),
          "Right Wave Curve at point: " + coordinates(p.right),
          "Left Wave Curve Sec. Bif. Lines Intersection at point: " + coordinates(p.left),
          "Right Wave Curve Sec. Bif. Lines Intersection at point: " + coordinates(p.right),
          "% WaveGroup",
          "Transitional Riemann Problem"};
}
inline std::vector<Outcome> solveTransitional(reference::ThreePhase const& law, std::vector<Pair> const& some,
                                              std::filesystem::path const& dir,
                                              std::string const& program = runfiles::zulProgram()) {
  std::vector<runfiles::BatchJob> jobs;
  for (std::size_t k = 0; k < some.size(); ++k)
    jobs.push_back({dir / ("transitional" + std::to_string(k)), transitionalScript(some[k])});
  std::vector<runfiles::Outcome> const runs = runfiles::runBatches(jobs, program);
  std::vector<Outcome> outcomes;
  for (std::size_t k = 0; k < some.size(); ++k) outcomes.push_back(judge(law, some[k], runs[k].status, runs[k].err, true));
  return outcomes;
}

// ---- the program's Riemann simulation ------------------------------------

// "Riemann Simulation" of the pair at each mesh size of `cells`, its
// profile saved to "sim<cells>", with the simulation settings `settings`
// (none: the defaults). By default the time step is set from the speeds at
// the two end states and shortened wherever the profile is faster, so that
// its Courant number stays at most "CFL Cond. Percentage"; with "Adaptive
// CFL: 1" it follows the largest characteristic speed on the profile both
// ways (recomputed every ten steps, the default "Adaptive CFL Frequency").
// A step from the end states alone runs the implicit (Crank-Nicolson)
// upwind scheme far above the Courant number asked for where the waves
// between them are faster: 0.8 x 1.47 / 0.30 = 3.9 at the fast fan of
// (0.9, 0.05) -> (0.1, 0.05), where its profile converges neither to the
// solution nor to the Lax-Friedrichs limit of the law (RusanovReference.h),
// but to a fan cut short by a jump faster than every characteristic speed
// on both of its sides, which no viscous profile admits.
inline std::vector<std::string> simulationScript(Pair const& p, std::vector<unsigned> const& cells,
                                                 std::vector<std::string> const& settings = {}) {
  std::vector<std::string> s{"Riemann Sim. Left State at point: " + coordinates(p.left),
                             "Riemann Sim. Right State at point: " + coordinates(p.right)};
  s.insert(s.end(), settings.begin(), settings.end());
  for (unsigned n : cells) {
    s.push_back("Space Mesh Points: " + std::to_string(n));
    s.push_back("Riemann Simulation");
    s.push_back("Save Riemann Simulation to file: sim" + std::to_string(n));
  }
  return s;
}

// One cell of a saved simulation: its state and its speed x / t.
struct Cell {
  Vec U;
  double xi;
};

inline std::vector<Cell> readProfile(std::string const& text) {
  std::vector<Cell> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    Cell c{};
    if (l >> c.U[0] >> c.U[1] >> c.xi) rows.push_back(c);
  }
  return rows;
}

// The self-similar solution at xi: linear in xi between listed states of
// different speeds, a jump between two of one speed.
inline Vec solutionAt(std::vector<Entry> const& s, double xi) {
  if (xi <= s.front().speed) return s.front().U;
  for (std::size_t k = 0; k + 1 < s.size(); ++k)
    if (xi < s[k + 1].speed) {
      double const t = (xi - s[k].speed) / (s[k + 1].speed - s[k].speed);
      return s[k].U + t * (s[k + 1].U - s[k].U);
    }
  return s.back().U;
}

inline double l1(Vec const& a, Vec const& b) { return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]); }

// The L1 distance over xi of a profile from the solution (the midpoint
// rule on each pair of neighbouring cells).
inline double distance(std::vector<Cell> const& rows, std::vector<Entry> const& s) {
  double d = 0;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    double const h = rows[i + 1].xi - rows[i].xi, xi = 0.5 * (rows[i].xi + rows[i + 1].xi);
    d += h * l1(0.5 * (rows[i].U + rows[i + 1].U), solutionAt(s, xi));
  }
  return d;
}

}  // namespace riemanntable
