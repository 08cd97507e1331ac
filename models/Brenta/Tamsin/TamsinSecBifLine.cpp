/*
 * Computes a base line's ends and ratio r from the viscosities, and from r the parameters of two
 * special points on it. Call make() first: with the initial r of 0 both parameters come out as 0.
 */
#include "TamsinSecBifLine.h"

#include <cmath>
#include <stdexcept>

TamsinSecBifLine::TamsinSecBifLine(ConsLaw<2> const& law, TamsinSecBifBaseLine label, bool showEndPoints)
    : LineResult<2>("SecBif Base", showEndPoints), law_(law), label_(label) {}

TamsinSecBifLine& TamsinSecBifLine::operator=(TamsinSecBifLine const& other) {
  if (this == &other) return *this;
  // A reference member cannot be rebound, so lines of different laws cannot be assigned.
  if (&law_ != &other.law_) throw std::logic_error("ConsLaw objects differ");
  static_cast<Line<2>&>(*this) = other;
  label_ = other.label_;
  r_ = other.r_;
  return *this;
}

void TamsinSecBifLine::make() {
  auto const& p = law_.params();
  double const muw = p[1], muo = p[2], mug = p[3];
  switch (label_) {
    case TamsinSecBifBaseLine::GasBaseLine_GD:
      first_ = VecMat::makeVector(0.0, 0.0);
      second_ = VecMat::makeVector(muw / (muw + muo), muo / (muw + muo));
      // With muw = 1, muo = 1, mug = 2 the end is (0.5, 0.5) and r = 1, so U lies at s = 0.5,
      // which is (0.25, 0.25).
      r_ = (muw + muo) / mug;
      break;
    case TamsinSecBifBaseLine::OilBaseLine_OB:
      first_ = VecMat::makeVector(0.0, 1.0);
      second_ = VecMat::makeVector(muw / (mug + muw), 0.0);
      r_ = (mug + muw) / muo;
      break;
    case TamsinSecBifBaseLine::WaterBaseLine_WE:
      first_ = VecMat::makeVector(1.0, 0.0);
      second_ = VecMat::makeVector(0.0, muo / (mug + muo));
      r_ = (mug + muo) / muw;
      break;
  }
  LineResult<2>::make();
}

double TamsinSecBifLine::umbilic_parameter() const { return r_ / (r_ + 1.0); }

// For r = 8, q = 12 and the result is 6 / (18 - 12) = 1, exactly the edge. The denominator stays
// positive for r >= 0.
double TamsinSecBifLine::right_fundamental_parameter() const {
  double const q = std::sqrt(2.0 * r_ * (r_ + 1.0));
  return 0.5 * q / (2.0 * (r_ + 1.0) - q);
}
