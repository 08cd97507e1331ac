/*
 * Gives each state pair of the raw locus its shock speed, its four relative speeds and a type
 * derived from a four-character sign string. makeClassification() freezes the settings and
 * prepares the speeds, then passes itself to classifyAllPairRuns, which fills the curve and the
 * change points. Position i of a sign string and entry i of a point's spectrum belong to the same
 * speed: 0 and 1 at the left state, 2 and 3 at the right.
 */
#include "loci/DoubleSonicClassification.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"
#include "loci/PairLocusRuns.h"
#include "loci/SonicClassification.h"
#include "settings/EnumIO.h"

DoubleSonicClassification::DoubleSonicClassification(ConsLaw<2> const& law, Family const& leftFamily,
                                                     Family const& rightFamily, Sense const& sense)
    : law_(law), leftFamily_(leftFamily), rightFamily_(rightFamily), sense_(sense), eigenvalues_(law) {}

std::string const& DoubleSonicClassification::search_string() const {
  static std::string const s = "DoubleSonic Classification";
  return s;
}

void DoubleSonicClassification::makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) {
  if (Debug::debugging(LociChannels::doubleSonicClassification))
    std::cerr << "DoubleSonicClassification::makeClassification():\n";
  // Points are typed with these copies, so a setting changed later cannot mix two family pairs
  // within one curve.
  actual_leftFamily_ = leftFamily_;
  actual_rightFamily_ = rightFamily_;
  actual_sense_ = sense_;
  changePointList_.clear();
  plCurve_.clear();
  // Must precede the classification, because the speeds of every point are computed through
  // eigenvalues_.
  eigenvalues_.setUp(law_.viscosityMatrixType());
  classifyAllPairRuns(*this, polylines, changePointList_, plCurve_);
  makeChangePointTable();
}

void DoubleSonicClassification::getEigenvalues(EigenvaluesExpression<2> const& expression, DVec4 const& x, Evs& left,
                                               Evs& right, double& s) {
  SonicClassification::getEigenvalues(expression, x, left, right, s);
}

void DoubleSonicClassification::makePoint(DVec4 const& x, ClassShockPoint<2>& point) const {
  Evs left, right;
  double s = 0.0;
  getEigenvalues(eigenvalues_, x, left, right, s);
  point.coords_ = x;
  point.shockSpeed_ = s;
  for (std::size_t i = 0; i < 2; ++i) {
    point.spectrum_[i] = left[i];
    point.spectrum_[2 + i] = right[i];
  }
  point.viscSignsType_ = toViscSignsType(toSigns(left, right, actual_leftFamily_, actual_rightFamily_),
                                         actual_leftFamily_, actual_rightFamily_);
}

// The signs are computed afresh from the coordinates, while the interpolation uses the speeds
// already stored in p1 and p2, so both points must have been filled by makePoint().
void DoubleSonicClassification::makeChangePoint(ClassShockPoint<2> const& p1, ClassShockPoint<2> const& p2,
                                                ClassShockPoint<2>& out) const {
  auto signsOf = [this](ClassShockPoint<2> const& p) {
    Evs left, right;
    double s = 0.0;
    getEigenvalues(eigenvalues_, p.coords_, left, right, s);
    return toSigns(left, right, actual_leftFamily_, actual_rightFamily_);
  };
  std::string const s1 = signsOf(p1);
  std::string s2 = signsOf(p2);
  for (std::size_t i = 0; i < 4; ++i) {
    if (s1[i] == s2[i]) continue;
    double const e1 = p1.spectrum_[i].real, e2 = p2.spectrum_[i].real;
    // The root of the straight line through e1 at t = 0 and e2 at t = 1: speeds 0.2 and -0.6 give
    // t = 0.2 / 0.8 = 0.25. The threshold avoids dividing by a vanishing difference.
    double const t = std::fabs(e1 - e2) > 1e-14 ? e1 / (e1 - e2) : 0.5;
    makePoint(p1.coords_ + t * (p2.coords_ - p1.coords_), out);
    // makePoint() has just typed the point by its own signs; that type is replaced by one showing
    // the zero at position i.
    s2[i] = '0';
    out.viscSignsType_ = toViscSignsType(s2, actual_leftFamily_, actual_rightFamily_);
    return;
  }
  makePoint(p2.coords_, out);
}

std::string DoubleSonicClassification::toSigns(Evs const& left, Evs const& right, Family leftFamily,
                                               Family rightFamily) {
  bool const L = leftFamily != Family::Slow;
  bool const R = rightFamily != Family::Slow;
  std::string s(4, ' ');
  s[0] = (left[0].real <= 0 || L) ? '-' : '+';
  s[1] = (left[1].real >= 0 || !L) ? '+' : '-';
  s[2] = (right[0].real <= 0 || R) ? '-' : '+';
  s[3] = (right[1].real >= 0 || !R) ? '+' : '-';
  // The family's own speed is marked zero whatever sign was found above, since rounding leaves it
  // slightly off zero on the locus. A Slow left and a Fast right family give "0+-0".
  s[L ? 1 : 0] = '0';
  s[R ? 3 : 2] = '0';
  return s;
}

ViscSignsType DoubleSonicClassification::toViscSignsType(std::string const& signs, Family leftFamily,
                                                         Family rightFamily) {
  bool const L = leftFamily != Family::Slow;
  bool const R = rightFamily != Family::Slow;
  static ViscSignsType const pairTypes[2][2] = {
      {ViscSignsType::Slow_Slow_Double_Sonic, ViscSignsType::Slow_Fast_Double_Sonic},
      {ViscSignsType::Fast_Slow_Double_Sonic, ViscSignsType::Fast_Fast_Double_Sonic}};
  static char const* const pairSigns[2][2] = {{"0+0+", "0+-0"}, {"-00+", "-0-0"}};
  // L and R serve as indices, 0 for Slow and 1 otherwise, into both tables, which must keep the
  // same layout.
  if (signs == pairSigns[L][R]) return pairTypes[L][R];
  // Accepts one further zero at the left state, which makes the left half "00"; the next test does
  // the same for the right half. With two Slow families "0+0+" becomes "000+" here and "0+00"
  // there.
  if (signs == (R ? "00-0" : "000+")) return R ? ViscSignsType::Signs_00M0 : ViscSignsType::Signs_000P;
  if (signs == (L ? "-000" : "0+00")) return L ? ViscSignsType::Signs_M000 : ViscSignsType::Signs_0P00;
  std::ostringstream os;
  os << "DoubleSonicClassification::toViscSigns(): unrecognized signs\nleftFamily = " << leftFamily
     << ", rightFamily = " << rightFamily << ", signs = '" << signs << "'\n";
  ErrorLines::warning(os.str());
  return ViscSignsType::Unrecognized;
}

void to_json(nlohmann::json& j, DoubleSonicClassification const& c) {
  nlohmann::json base;
  // classif() passes the object as its base class, which selects the base's to_json; passing c
  // itself would call this function again without end.
  to_json(base, c.classif());
  std::ostringstream l, r, s;
  l << c.actualLeftFamily();
  r << c.actualRightFamily();
  s << c.actualSense();
  j = nlohmann::json{{"actual_leftFamily_", l.str()},
                     {"actual_rightFamily_", r.str()},
                     {"actual_sense_", s.str()},
                     {"classif_", base}};
}
