#pragma once
// The three-phase law along its secondary-bifurcation base lines, seen
// through the law's own flux: Rankine-Hugoniot speeds of states of a line,
// and the characteristic speeds of a state from the eigenvalues of the flux
// Jacobian by the test's own formula.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TamsinConsLaw.h"
#include "TamsinEnums.h"
#include "TamsinSecBifLine.h"

namespace transitional_test {

using V2 = VecMat::FixedVector<double, 2>;
inline V2 vec(double a, double b) { return VecMat::makeVector(a, b); }

struct Viscosities {
  double muw, muo, mug;
};

// The law without gravity and residual saturations (the closed forms hold
// only then) with the given viscosities and vel.
inline void setLaw(TamsinConsLaw& law, Viscosities v, double vel = 1.0) {
  law.set_defaults();
  law.grw() = law.gro() = law.grg() = 0.0;
  law.cnw() = law.cno() = law.cng() = 0.0;
  law.vel() = vel;
  law.muw() = v.muw;
  law.muo() = v.muo;
  law.mug() = v.mug;
}

inline V2 flux(ConsLaw<2> const& law, V2 const& U, ConsLaw<2>::DMat* DF = nullptr) {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, J;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, J, D2F, U, 1);
  if (DF) *DF = J;
  return F;
}

// The slow and fast characteristic speeds at U (the accumulation is U).
inline std::pair<double, double> characteristicSpeeds(ConsLaw<2> const& law, V2 const& U) {
  ConsLaw<2>::DMat A;
  flux(law, U, &A);
  double const mean = 0.5 * (A(0, 0) + A(1, 1));
  double const h = 0.5 * (A(0, 0) - A(1, 1));
  double const disc = h * h + A(0, 1) * A(1, 0);
  double const root = std::sqrt(std::max(disc, 0.0));
  return {mean - root, mean + root};
}

// The Rankine-Hugoniot speed of U0 and U1 (least squares) and the size of
// what is left of F1 - F0 - s (U1 - U0).
struct RH {
  double speed;
  double residual;
};
inline RH rankineHugoniot(ConsLaw<2> const& law, V2 const& U0, V2 const& U1) {
  V2 const dU = U1 - U0;
  V2 const dF = flux(law, U1) - flux(law, U0);
  double const s = (dF * dU) / (dU * dU);
  V2 const rest = dF - s * dU;
  return {s, std::hypot(rest[0], rest[1])};
}

inline std::vector<Viscosities> const& viscositySets() {
  // Ratios r of the gas, oil and water lines: (2, 2, 2), (0.5, 5, 5),
  // (2/3, 3, 17/3), (6, 0.75, 2.5), (0.25, 29, 5).
  static std::vector<Viscosities> const sets{
      {1, 1, 1}, {1, 1, 4}, {0.3, 0.5, 1.2}, {1, 2, 0.5}, {0.5, 0.1, 2.4}};
  return sets;
}

inline std::vector<TamsinSecBifBaseLine> const& baseLines() {
  static std::vector<TamsinSecBifBaseLine> const lines{
      TamsinSecBifBaseLine::GasBaseLine_GD, TamsinSecBifBaseLine::OilBaseLine_OB,
      TamsinSecBifBaseLine::WaterBaseLine_WE};
  return lines;
}

}  // namespace transitional_test
