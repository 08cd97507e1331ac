#include "TamsinCoincidence.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "TamsinConsLaw.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/conslaw/ShockWave.h"

namespace {

// Rounding in the Jacobian at the umbilic point leaves imaginary parts of up
// to about 3e-8 times the speed scale; genuinely complex speeds (gravity
// opens an elliptic region there) are far larger.
constexpr double IMAGINARY_RELTOL = 1e-6;

}  // namespace

TamsinCoincidence::TamsinCoincidence(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& values,
                                     Sense const& sense, Projection const& projection,
                                     CurveAttributes const& attributes, Interval const& speeds,
                                     ParallelMode const& mode)
    : Coincidence<2>(law, scales, values, sense, attributes, projection, speeds, mode) {}

double TamsinCoincidence::imaginaryTolerance(double realPart) const {
  return IMAGINARY_RELTOL * std::max(scales_.speedScale_, std::abs(realPart));
}

void TamsinCoincidence::make() {
  plCurve_.clear();
  isolatedCoincidencePoints_.clear();
  auto const& law = dynamic_cast<TamsinConsLaw const&>(law_);

  auto const list = [&](ClassPoint<2>& point, double sw, double so) {
    point.coords_ = VecMat::makeVector(sw, so);
    ShockWave<2> const wave(law, point.coords_, Family::Slow, Sense::Forward);
    point.shockSpeed_ = wave.shockSpeed_;
    if (!wave.isValid_) {
      // A complex pair only by rounding is the double speed.
      std::array<Eigenvalue, 2> evs;
      jacobianEigenvalues(law, point.coords_, evs);
      if (std::abs(evs[0].imag) <= imaginaryTolerance(evs[0].real)) point.shockSpeed_ = evs[0].real;
    }
    isolatedCoincidencePoints_.push_back(point);
  };
  list(gVertex_, law.cnw(), law.cno());
  list(wVertex_, (1.0 - law.cno()) - law.cng(), law.cno());
  list(oVertex_, law.cnw(), (1.0 - law.cng()) - law.cnw());
  double const S = (law.muw() + law.muo()) + law.mug();
  list(umbilicPoint_, law.muw() / S, law.muo() / S);
}
