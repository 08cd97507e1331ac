#pragma once
// The transitional connections of a right state on a secondary-bifurcation
// base line, in closed form.
//
// Along a base line of parameter t the law reduces to a scalar law: with
// r the line's ratio, P(t) the state of parameter t and B the line's end,
// F(P(t)) = vel f(t) B with f(t) = t^2 / (t^2 + r (1 - t)^2), so the line's
// characteristic speed is
//
//   lambda(t) = vel f'(t) = vel 2 r t (1 - t) / (r (1 - t)^2 + t^2)^2,
//
// which is 2 vel at the umbilic parameter sU = r / (r + 1) and largest at
// the root in [0, 1) of the cubic 2 t^3 - 3 t^2 + sU = 0 (the inflection
// point of f). For a right parameter s beyond sU the left states that a
// transitional shock joins to P(s) fill [X2, X1]:
//
//   X1 = r s / (2 (r + 1) s^2 + (1 - 2 s) r)  (the shock is slow-sonic at X1),
//   X2 = the smaller root of Q1(s) when s >= sC1 (or r <= 1), where the
//        shock is fast-sonic at X2, else the larger root of Q2(s), where it
//        is fast-sonic at P(s),
//
//   Q1(s): (2s - 1)(r + 1) t^2 - 2s (r + 1) t + r = 0,
//   Q2(s): 2s (r + 1) t^2 - (2s + 1) r t + r s = 0,
//
// sC1 being the line's right fundamental parameter. Otherwise the right
// state is reached by a transitional rarefaction through the umbilic point,
// followed, when the inflection parameter I_s is not beyond s, by a
// characteristic shock from M3 = the larger root of Q1(s).
//
// Refusals are one "Error: " line on standard error each; complex roots of
// a quadratic are reported ("Error: Not real roots") and their common real
// part is used.
#include <string>
#include <vector>

#include "TamsinSecBifLine.h"

class TransitionalMapUnit {
public:
  // The connection type (BrentaTransitionalConnectionType as an integer)
  // of the right parameter s on the made line; parameters becomes [X2, X1]
  // for a transitional shock (0), [sU] for a transitional rarefaction (1),
  // [sU, M3] for a transitional characteristic shock (2) and stays empty
  // when there is none (3).
  static int connectionType(TamsinSecBifLine const& line, std::vector<double>& parameters, double s);

  // The closed-form pieces, shared with the transitional wave group.

  // Whether the right parameter s is joined by a transitional shock.
  static bool isShockCase(double r, double sU, double s) { return (r > 1 && s > sU) || (r <= 1 && s > 0.5); }
  static double X1(double r, double s);
  // sC1 clamped to [0, 1].
  static double X2(double r, double s, double sC1);
  // The smaller or larger root of Q1(s). At s = 0.5 Q1 is linear; its one
  // root r / (2 s (r + 1)) is the limit of the larger root as s rises to 0.5.
  static double Q1Root(double r, double s, bool larger);
  static double Q2LargerRoot(double r, double s);
  // The inflection parameter: the first root of 2 t^3 - 3 t^2 + sU in
  // [sU, 1). Without one, a negative value, and refusal is set to the
  // refusal's line.
  static double inflectionParameter(double sU, char const*& refusal);
  // The line's characteristic speed at vel = 1.
  static double fanSpeed(double r, double t);

  // With the debug channel on: the label `name` at the state of parameter t,
  // through the command lines "Label Text: " and "Label: ".
  static void drawLabel(TamsinSecBifLine const& line, char const* channel, std::string const& name, double t);
  static void drawLabel(char const* channel, std::string const& name, VecMat::FixedVector<double, 2> const& point);
};
