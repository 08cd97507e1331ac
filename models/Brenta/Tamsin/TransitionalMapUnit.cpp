/*
 * Classifies how a right parameter s on a base line is reached and returns the parameters of the
 * left states involved. connectionType first refuses inputs out of order, then tries the shock,
 * and only then uses the inflection parameter to tell a pure rarefaction from one that ends in a
 * characteristic shock. The formulas below it depend only on the ratio r and on parameters, so
 * they can be used without a line. The debug labels do not affect the result.
 */
#include "TransitionalMapUnit.h"

#include <array>
#include <sstream>

#include "BrentaEnums.h"
#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "TamsinChannels.h"
#include "commands/Parser.h"
#include "loci/StarShapedHugoniotImpl.h"
#include "numerics/basics/EigenProblem.h"

namespace {

constexpr char const* channel = TamsinChannels::transitionalMapUnit;

// Clears the parameters so that a caller reusing the vector does not see values of an earlier
// connection.
int refuse(std::vector<double>& parameters, char const* text) {
  ErrorLines::write(text);
  parameters.clear();
  return static_cast<int>(BrentaTransitionalConnectionType::Unrecognized);
}

// The roots of a t^2 + b t + c (a != 0), the real part twice for a complex
// pair, which is reported.
std::array<double, 2> quadraticRoots(double a, double b, double c) {
  double x1, x1i, x2, x2i;
  if (!quadraticEquationSolver(a, b, c, x1, x1i, x2, x2i)) ErrorLines::write("Error: Not real roots\n");
  return {x1, x2};
}

}  // namespace

// For r = 1, s = 1 this is 1 / (4 - 1) = 1/3.
double TransitionalMapUnit::X1(double r, double s) { return r * s / (2 * (r + 1) * s * s + (1 - 2 * s) * r); }

// Index 1 is taken as the larger root, so the solver has to deliver real roots in ascending order.
// For r = 1, s = 1 the equation 2 t^2 - 4 t + 1 = 0 has the roots 0.293 and 1.707.
double TransitionalMapUnit::Q1Root(double r, double s, bool larger) {
  double const a = (2 * s - 1) * (r + 1);
  // The quadratic solver needs a nonzero leading coefficient; at s = 0.5 the linear root is r / (r
  // + 1), the umbilic parameter itself.
  if (a == 0) return r / (2 * s * (r + 1));
  auto const roots = quadraticRoots(a, -2 * s * (r + 1), r);
  return larger ? roots[1] : roots[0];
}

// For r = 4, s = 0.85 the equation is 8.5 t^2 - 10.8 t + 3.4 = 0, with larger root 0.695.
double TransitionalMapUnit::Q2LargerRoot(double r, double s) {
  return quadraticRoots(2 * s * (r + 1), -(2 * s + 1) * r, r * s)[1];
}

double TransitionalMapUnit::X2(double r, double s, double sC1) {
  if (s >= sC1 || (r <= 1 && s > 0.5)) return Q1Root(r, s, false);
  return Q2LargerRoot(r, s);
}

double TransitionalMapUnit::inflectionParameter(double sU, char const*& refusal) {
  std::array<double, 3> roots{-1, -1, -1};
  int const n = cubicEquationSolver(2, -3, 0, sU, roots);
  if (n <= 0) {
    refusal = "Error: No real roots for inflection point search\n";
    return -1;
  }
  // The starting value -1 doubles as the mark for "none found", which the test after the loop
  // turns into a refusal.
  double I = -1;
  for (int i = 0; i < n; ++i)
    if (roots[i] >= sU && roots[i] < 1) {
      I = roots[i];
      break;
    }
  if (!(I > 0)) refusal = "Error: Inflection point is outside required bounds\n";
  return I;
}

// Zero at both ends of the line, t = 0 and t = 1; for r = 1, t = 0.5 it is 0.5 / 0.25 = 2.
double TransitionalMapUnit::fanSpeed(double r, double t) {
  double const d = r * (1 - t) * (1 - t) + t * t;
  return 2 * r * t * (1 - t) / (d * d);
}

void TransitionalMapUnit::drawLabel(TamsinSecBifLine const& line, char const* debugChannel, std::string const& name,
                                    double t) {
  if (Debug::debugging(debugChannel)) drawLabel(debugChannel, name, line.getPoint(t));
}

void TransitionalMapUnit::drawLabel(char const* debugChannel, std::string const& name,
                                    VecMat::FixedVector<double, 2> const& point) {
  if (!Debug::debugging(debugChannel)) return;
  std::ostringstream text;
  text << point;
  Parser::parse_line("Label Text: " + name, true, true);
  Parser::parse_line("Label: " + text.str() + " " + text.str(), true, true);
}

int TransitionalMapUnit::connectionType(TamsinSecBifLine const& line, std::vector<double>& parameters, double s) {
  double const r = line.r_;
  double sC1 = line.right_fundamental_parameter();
  double const sU = line.umbilic_parameter();
  drawLabel(line, channel, "U", sU);
  drawLabel(line, channel, "C1", sC1);
  if (sU > s) return refuse(parameters, "Error: right_parameter_ < umbilic_parameter_\n");
  if (sU > sC1) return refuse(parameters, "Error: right_fundamental_parameter_ < umbilic_parameter_\n");
  // Clamped only after the order check above, which needs the raw value.
  sC1 = sC1 > 1 ? 1 : (sC1 < 0 ? 0 : sC1);

  if (isShockCase(r, sU, s)) {
    double const x1 = X1(r, s);
    double const x2 = X2(r, s, sC1);
    drawLabel(line, channel, "X1", x1);
    drawLabel(line, channel, "X2", x2);
    // Lower end first: the transitional map steps from the first entry up to the second.
    parameters.assign({x2, x1});
    return static_cast<int>(BrentaTransitionalConnectionType::TransitionalShock);
  }
  // A smaller s was already refused above, so only a NaN fails here.
  if (!(s >= sU)) return refuse(parameters, "Error: No transitional connection\n");

  char const* refusal = "";
  double const I = inflectionParameter(sU, refusal);
  if (!(I > 0)) return refuse(parameters, refusal);
  drawLabel(line, channel, "I_s", I);
  if (I > s) {
    parameters.assign({sU});
    return static_cast<int>(BrentaTransitionalConnectionType::TransitionalRarefaction);
  }
  double const m3 = Q1Root(r, s, true);
  drawLabel(line, channel, "M3", m3);
  parameters.assign({sU, m3});
  return static_cast<int>(BrentaTransitionalConnectionType::TransitionalCharacteristicShock);
}
