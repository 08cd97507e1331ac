/*
 * Classifies each pair of states by the shock that is sonic at its primary index. The polyline
 * loop calls makePoint for each pair, which builds the sonic shock wave and turns it into a
 * classified point; where two neighbours differ in type, makeChangePoint supplies the point
 * between them. Signs, spectra and indices share one layout: positions 0 and 1 for the left state,
 * 2 and 3 for the right.
 */
#include "loci/SecBifClassification.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"
#include "loci/PairLocusRuns.h"
#include "loci/SonicClassification.h"
#include "numerics/conslaw/EigenSigns.h"
#include "settings/EnumIO.h"

namespace {

bool debugging() { return Debug::debugging(LociChannels::secBifClassification); }

}  // namespace

SecBifClassification::SecBifClassification(ConsLaw<2> const& law, Scales<2> const& scales, Sense const& sense)
    : law_(law), scales_(scales), sense_(sense), actual_sense_(sense) {}

std::string const& SecBifClassification::search_string() const {
  static std::string const s = "SecBif Classification";
  return s;
}

// The sense in force now is copied, so actualSense() keeps describing these results if the setting
// changes later. Both lists are emptied first because the loop only appends to them, and the table
// is made last, once they are full.
void SecBifClassification::makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) {
  if (debugging()) std::cerr << "SecBifClassification::makeClassification():\n";
  actual_sense_ = sense_;
  changePointList_.clear();
  plCurve_.clear();
  classifyPairRuns(
      polylines, 3, [this](DVec4 const& x, ClassShockPoint<2>& p) { return makePoint(x, p); },
      [this](ClassShockPoint<2> const& a, ClassShockPoint<2> const& b, ClassShockPoint<2>& c) {
        makeChangePoint(a, b, c);
      },
      changePointList_, plCurve_);
  makeChangePointTable();
}

// Strict comparison keeps the earlier candidate on a tie. With left parts -0.5 and 0.1 and right
// parts 0.1 and 0.9, the scan visits positions 0, 2, 1, 3: position 2 replaces 0, position 1 only
// equals it, and the result is 2.
unsigned SecBifClassification::primarySonicIndex(Evs const& left, Evs const& right) {
  // The scan order e_L0, e_R0, e_L1, e_R1 as positions of the sign string.
  static unsigned const order[4] = {0, 2, 1, 3};
  double const values[4] = {left[0].real, left[1].real, right[0].real, right[1].real};
  unsigned best = order[0];
  for (unsigned k = 1; k < 4; ++k)
    if (std::fabs(values[order[k]]) < std::fabs(values[best])) best = order[k];
  return best;
}

unsigned SecBifClassification::findPrimarySonicIndex(ConsLaw<2> const& law, DVec4 const& x) const {
  VecMat::FixedVector<double, 2> const UL = VecMat::makeVector(x[0], x[1]);
  VecMat::FixedVector<double, 2> const UR = VecMat::makeVector(x[2], x[3]);
  Evs left, right;
  double s = 0.0;
  viscEigenvalues(law, UL, UR, left, right, s);
  unsigned const index = primarySonicIndex(left, right);
  if (debugging())
    std::cerr << "SecBifClassification::findPrimarySonicIndex():\n"
              << "leftState = " << UL << ", rightState = " << UR << '\n'
              << "leftEvs = " << left[0].real << ' ' << left[1].real << ", rightEvs = " << right[0].real << ' '
              << right[1].real << '\n'
              << "primarySonicIndex = " << index << '\n';
  return index;
}

// The wave starts from the sonic state, whichever side that is: index 3 means family 1 at U_R, run
// Backward with U_L as the opposite state. The caller must check isValid_ before using the wave.
void SecBifClassification::makeSonicShockWave(DVec4 const& x, ShockWave<2>& wave) const {
  unsigned const i = findPrimarySonicIndex(law_, x);
  VecMat::FixedVector<double, 2> const UL = VecMat::makeVector(x[0], x[1]);
  VecMat::FixedVector<double, 2> const UR = VecMat::makeVector(x[2], x[3]);
  bool const atLeft = i < 2;
  wave.set(law_, scales_, atLeft ? UL : UR, atLeft ? i : i - 2, atLeft ? Sense::Forward : Sense::Backward,
           atLeft ? UR : UL);
  // A wave started at the right state is relabelled as Forward with its states exchanged, so that
  // the left state comes first in both cases.
  if (!atLeft) {
    wave.sense_ = Sense::Forward;
    std::swap(wave.refState_, wave.oppState_);
  }
  // The sonic speed is zero only up to rounding, so its sign is set by hand; the size test keeps
  // index i within the string.
  if (wave.viscSigns_.size() == 4) wave.viscSigns_[i] = '0';
}

bool SecBifClassification::makePoint(DVec4 const& x, ClassShockPoint<2>& point) const {
  if (debugging()) std::cerr << "SecBifClassification::makePoint():\ncoords = " << x << '\n';
  ShockWave<2> wave;
  makeSonicShockWave(x, wave);
  if (!wave.isValid_) return false;
  if (debugging()) std::cerr << "SecBifClassification::makePoint(): shock wave is\n" << wave << '\n';
  SonicClassification::makeChangePointFromShockWave(wave, point);
  return true;
}

// On success out keeps the type that makePoint gave it, while the fallback takes p2's type.
void SecBifClassification::makeChangePoint(ClassShockPoint<2> const& p1, ClassShockPoint<2> const& p2,
                                           ClassShockPoint<2>& out) const {
  if (debugging()) std::cerr << "SecBifClassification::makeChangePoint():\n";
  unsigned const i0 = findPrimarySonicIndex(law_, p1.coords_);
  // The position i0 is passed over since it is sonic along the line; a change of type is sought in
  // the other speeds.
  for (unsigned i = 0; i < 4; ++i) {
    if (i == i0 || p1.signs_.size() <= i || p2.signs_.size() <= i || p1.signs_[i] == p2.signs_[i]) continue;
    double const e1 = p1.spectrum_[i].real, e2 = p2.spectrum_[i].real;
    // Linear interpolation to the zero of the real part: e1 = -0.2 and e2 = 0.6 give t = 0.25, a
    // quarter of the way from p1 to p2.
    double const t = std::fabs(e2 - e1) > 1e-14 ? -e1 / (e2 - e1) : 0.5;
    DVec4 const candidate = p1.coords_ + t * (p2.coords_ - p1.coords_);
    if (debugging())
      std::cerr << "SecBifClassification::makeChangePoint(): adding the following point\n" << candidate << '\n';
    if (makePoint(candidate, out)) return;
    ErrorLines::write(ErrorLines::text("SecBifClassification::makeChangePoint(): makePoint() failed for change point\n",
                                       "middleCoords: ", candidate, '\n'));
  }
  if (!makePoint(p2.coords_, out)) out = p2;
  out.viscSignsType_ = p2.viscSignsType_;
}

std::string SecBifClassification::toSigns(Evs const& left, Evs const& right) {
  double const values[4] = {left[0].real, left[1].real, right[0].real, right[1].real};
  std::string s(4, '-');
  for (std::size_t k = 0; k < 4; ++k)
    if (values[k] > 0) s[k] = '+';
  s[primarySonicIndex(left, right)] = '0';
  return s;
}

void to_json(nlohmann::json& j, SecBifClassification const& c) {
  nlohmann::json base;
  to_json(base, c.classif());
  std::ostringstream s;
  s << c.actualSense();
  j = nlohmann::json{{"actual_sense_", s.str()}, {"classif_", base}};
}
