/*
 * Turns the contour points of an extension into typed shock components. makeClassification drives
 * the work: it sends each point through makePoint, which has makeSonicShockWave re-solve the pair
 * as a sonic shock, and it calls makeChangePoint wherever the type differs from that of the point
 * before. Family, sense and side are held as references to settings, and their values are captured
 * at the start of a run. The popping tables of the extension must be handed over by setUp
 * beforehand, or the flags come out false. The sign functions are independent of this path and
 * translate between eigenvalues, sign strings and types.
 */
#include "extension/ExtensionClassification.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "helia/Debug.h"
#include "numerics/conslaw/EigenSigns.h"
#include "loci/ClassificationPlotterImpl.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "extension/ExtensionChannels.h"

namespace {
// Eigenvalues of the two ends closer than this are equal: the change of
// sign is then placed halfway.
constexpr double EQUAL_EIGENVALUES = 1e-14;
}  // namespace

namespace {

bool debugging() { return Debug::debugging(ExtensionChannels::extensionClassification); }

// Whether the sonic state is the left one: the base-curve state is left for
// Forward, and the side Curve puts the sonic state there.
bool sonicLeft(Sense sense, CharacteristicSide side) {
  return (sense == Sense::Forward) == (side == CharacteristicSide::Curve);
}

// A negative imaginary part brings its own minus when printed, so a plus is written just for the
// others.
void writeEigenvalue(std::ostream& os, char const* label, Eigenvalue const& e) {
  os << label << e.real << (e.imag >= 0 ? " +" : " ") << e.imag << "i\n";
}

// The spectrum holds the left pair first, then the right, slow before fast in each, the same order
// as the characters of a sign string.
void writeEigenvalues(std::ostream& os, ClassShockPoint<2> const& p) {
  writeEigenvalue(os, "\t\tslow,left: ", p.spectrum_[0]);
  writeEigenvalue(os, "\t\tfast,left: ", p.spectrum_[1]);
  writeEigenvalue(os, "\t\tslow,right: ", p.spectrum_[2]);
  writeEigenvalue(os, "\t\tfast,right: ", p.spectrum_[3]);
}

}  // namespace

ExtensionClassification::ExtensionClassification(ConsLaw<2> const& law, Scales<2> const& scales,
                                                 Family const& family, Sense const& sense,
                                                 Projection const& projection, CharacteristicSide const& side)
    : law_(law), scales_(scales), familySetting_(family), senseSetting_(sense), projectionSetting_(projection),
      sideSetting_(side), eigenvalues_(law) {}

// The base is copied first, so plCurve_ already holds the copy's components when the tables are
// rekeyed from the other's components onto them. The setting references stay bound to the same
// settings as in the source.
ExtensionClassification::ExtensionClassification(ExtensionClassification const& other)
    : Base(other), law_(other.law_), scales_(other.scales_), familySetting_(other.familySetting_),
      senseSetting_(other.senseSetting_), projectionSetting_(other.projectionSetting_),
      sideSetting_(other.sideSetting_), family_(other.family_), sense_(other.sense_), side_(other.side_),
      eigenvalues_(other.law_), frontTable_(other.frontTable_.rekeyed(other.plCurve_, plCurve_)),
      backTable_(other.backTable_.rekeyed(other.plCurve_, plCurve_)) {}

std::string const& ExtensionClassification::search_string() const {
  static std::string const s = "Extension Classification";
  return s;
}

// Stores addresses alone, so both tables must still exist when makeClassification runs.
void ExtensionClassification::setUp(ExtensionTable const& front, ExtensionTable const& back) {
  extensionFront_ = &front;
  extensionBack_ = &back;
}

// Example: real parts (0, 3) on the left and (-2, 1) on the right give "-+-+"; for Slow, Forward
// and Curve the zero goes to position 0, which yields "0+-+".
std::string ExtensionClassification::toSigns(Evs const& left, Evs const& right, Family family, Sense sense,
                                             CharacteristicSide side) {
  std::string s(4, '-');
  for (std::size_t i = 0; i < 2; ++i) {
    s[i] = left[i].real > 0 ? '+' : '-';
    s[2 + i] = right[i].real > 0 ? '+' : '-';
  }
  // The sonic eigenvalue is zero up to rounding, so the sign computed for it means nothing and is
  // overwritten. Slow left is 0, fast left 1, slow right 2, fast right 3.
  std::size_t const position = (family == Family::Slow ? 0 : 1) + (sonicLeft(sense, side) ? 0 : 2);
  s[position] = '0';
  return s;
}

std::string ExtensionClassification::toSigns(Evs const& left, Evs const& right) const {
  return toSigns(left, right, family_, sense_, sideSetting_);
}

// Example: MinusPlus for the slow family with the left state sonic fills "00-+", then completes
// the sonic pair to "0+-+". PlusPlus for the fast family with the right state sonic gives "++-0".
std::string ExtensionClassification::toSigns(SignsChoice choice) const {
  std::string pair;
  switch (choice) {
    case SignsChoice::All: return "All";
    case SignsChoice::PlusPlus: pair = "++"; break;
    case SignsChoice::MinusPlus: pair = "-+"; break;
    case SignsChoice::MinusMinus: pair = "--"; break;
    default: throw std::logic_error("unrecognized SignsChoice");
  }
  std::string s = "0000";
  bool const left = sonicLeft(senseSetting_, sideSetting_);
  std::size_t const other = left ? 2 : 0;
  std::size_t const sonic = left ? 0 : 2;
  s[other] = pair[0];
  s[other + 1] = pair[1];
  // The family's speed is zero; the other one of the sonic state lies above
  // it for the slow family and below it for the fast one.
  if (family_ == Family::Slow) s[sonic + 1] = '+';
  else s[sonic] = '-';
  return s;
}

// Picks one of four rows by family and sonic side, then compares whole strings. The double sonic
// strings have two zeros and stand in two rows each, since either state may count as the sonic
// one: "0+-0" is found from slow left and from fast right.
ViscSignsType ExtensionClassification::toViscSignsType(std::string const& signs, Family family, Sense sense,
                                                       CharacteristicSide side) {
  using T = ViscSignsType;
  if (signs == "All") return T::All;
  struct Entry {
    char const* signs;
    T type;
  };
  static Entry const slowLeft[] = {{"0+++", T::Signs_0PPP},
                                   {"0+-+", T::Slow_Left_Sonic},
                                   {"0+--", T::Overcompressive_Slow_Left_Sonic},
                                   {"0+0+", T::Slow_Slow_Double_Sonic},
                                   {"0+-0", T::Slow_Fast_Double_Sonic}};
  static Entry const fastLeft[] = {{"-0++", T::Signs_M0PP},
                                   {"-0-+", T::Signs_M0MP},
                                   {"-0--", T::Fast_Left_Sonic},
                                   {"-00+", T::Fast_Slow_Double_Sonic},
                                   {"-0-0", T::Fast_Fast_Double_Sonic}};
  static Entry const slowRight[] = {{"++0+", T::Slow_Right_Sonic},
                                    {"-+0+", T::Signs_MP0P},
                                    {"--0+", T::Signs_MM0P},
                                    {"0+0+", T::Slow_Slow_Double_Sonic},
                                    {"-00+", T::Fast_Slow_Double_Sonic}};
  static Entry const fastRight[] = {{"++-0", T::Overcompressive_Fast_Right_Sonic},
                                    {"-+-0", T::Fast_Right_Sonic},
                                    {"---0", T::Signs_MMM0},
                                    {"0+-0", T::Slow_Fast_Double_Sonic},
                                    {"-0-0", T::Fast_Fast_Double_Sonic}};
  bool const slow = family == Family::Slow;
  bool const left = sonicLeft(sense, side);
  Entry const* row = slow ? (left ? slowLeft : slowRight) : (left ? fastLeft : fastRight);
  // The bound is the length of the rows, so each of the four must keep exactly five entries; a
  // longer row would be searched incompletely and a shorter one read past its end.
  for (std::size_t i = 0; i < 5; ++i)
    if (signs == row[i].signs) return row[i].type;
  std::ostringstream os;
  os << "ExtensionClassification::toViscSignsType(): "
     << "unrecognized signs\n"
     << "family = " << family << ", sense = " << sense << ", signs = '" << signs << "'\n";
  ErrorLines::warning(os.str());
  return T::Unrecognized;
}

ViscSignsType ExtensionClassification::toViscSignsType(std::string const& signs) const {
  return toViscSignsType(signs, familySetting_, senseSetting_, sideSetting_);
}

// Uses the evaluator that makeClassification sets up with the law's viscosity matrix type.
void ExtensionClassification::getEigenvalues(DVec4 const& coords, Evs& left, Evs& right, double& speed) const {
  DVec const L = VecMat::makeVector(coords[0], coords[1]);
  DVec const R = VecMat::makeVector(coords[2], coords[3]);
  eigenvalues_.get(L, left, R, right, speed);
}

// Solves from the sonic state, with the other state of the pair passed along. The result may be
// invalid; makePoint tests for that before it reads the wave.
void ExtensionClassification::makeSonicShockWave(DVec4 const& coords, ShockWave<2>& wave) const {
  if (debugging()) std::cerr << "\nExtensionClassification::makeSonicShockWave():\n" << "coords = " << coords << '\n';
  DVec const left = VecMat::makeVector(coords[0], coords[1]);
  DVec const right = VecMat::makeVector(coords[2], coords[3]);
  bool const forward = senseSetting_ == Sense::Forward;
  DVec const& base = forward ? left : right;
  DVec const& extension = forward ? right : left;
  if (sideSetting_ == CharacteristicSide::Curve) {
    wave.set(law_, scales_, base, family_, sense_, extension, true);
    return;
  }
  // Sonic at the extension state: solved from there in the opposite sense,
  // then turned round so that the base-curve state is the reference again.
  // The eigenvalues and signs belong to the left and right states and stay.
  Sense const opposite = sense_ == Sense::Forward ? Sense::Backward : Sense::Forward;
  wave.set(law_, scales_, extension, family_, opposite, base, true);
  // Example: for Forward and Interior the extension is the right state, so the shock was solved
  // Backward from it. Flipping the sense and swapping the states must go together, so that left
  // stays left.
  wave.sense_ = wave.sense_ == Sense::Forward ? Sense::Backward : Sense::Forward;
  std::swap(wave.refState_, wave.oppState_);
}

// Returns false before anything is written to the point, so on failure the caller's point is
// unchanged.
bool ExtensionClassification::makePoint(DVec4 const& coords, ClassShockPoint<2>& point) const {
  ShockWave<2> wave;
  makeSonicShockWave(coords, wave);
  if (debugging()) std::cerr << "ExtensionClassification::makePoint():\n";
  if (!wave.isValid_) return false;
  if (debugging()) std::cerr << "ExtensionClassification::makePoint(): shock wave is\n" << wave << '\n';
  DVec const& L = wave.leftState();
  DVec const& R = wave.rightState();
  // The coordinates come from the solved wave, not from the input, so a classified point can lie
  // slightly off the contour point it was made from.
  point.coords_ = VecMat::makeVector(L[0], L[1], R[0], R[1]);
  point.shockSpeed_ = wave.shockSpeed_;
  point.spectrum_[0] = wave.leftEvs_[0];
  point.spectrum_[1] = wave.leftEvs_[1];
  point.spectrum_[2] = wave.rightEvs_[0];
  point.spectrum_[3] = wave.rightEvs_[1];
  point.signs_ = wave.viscSigns_;
  point.viscSignsType_ = wave.viscSignsType_;
  if (debugging()) std::cerr << "\nExtensionClassification::makePoint():\n" << "point = " << point << '\n';
  return true;
}

// Looks for the first sign that differs between the two points, leaving out the sonic position,
// and places the change point where that eigenvalue vanishes. Later differing signs are not
// considered. Example: from "0+-+" to "0+--" the sign at index 3 flips, and the result carries
// "0+-0".
void ExtensionClassification::makeChangePoint(ClassShockPoint<2> const& a, ClassShockPoint<2> const& b,
                                              ClassShockPoint<2>& out) const {
  bool made = false;
  std::size_t const zero = a.signs_.find('0');
  std::size_t const z = zero == std::string::npos ? 0 : zero;
  std::size_t const n = std::min<std::size_t>(4, std::min(a.signs_.size(), b.signs_.size()));
  for (std::size_t k = 0; k < n; ++k) {
    if (k == z || a.signs_[k] == b.signs_[k]) continue;
    char const c = b.signs_[k];
    // The next point already has a zero at this position, so it is itself the change point and
    // nothing is interpolated.
    if (c != '+' && c != '-') {
      out = b;
      made = true;
      break;
    }
    double const ea = a.spectrum_[k].real, eb = b.spectrum_[k].real;
    // Root of the linear interpolation between the two eigenvalues: 0.2 and -0.6 give t = -0.2 /
    // -0.8 = 0.25, a quarter of the way from a to b. Opposite signs keep t between 0 and 1, and
    // the threshold avoids dividing by a vanishing difference.
    double const t = std::fabs(eb - ea) <= EQUAL_EIGENVALUES ? 0.5 : -ea / (eb - ea);
    DVec4 const candidate = a.coords_ + t * (b.coords_ - a.coords_);
    // Newton's iteration from the interpolated pair may reach a sonic shock
    // on another branch of the Hugoniot locus, far from the two points: only
    // a change point that stays within their distance of the candidate is
    // taken.
    if (makePoint(candidate, out) && norm(out.coords_ - candidate) <= norm(b.coords_ - a.coords_)) {
      // After the solve this eigenvalue is merely near zero and its sign arbitrary, so the zero is
      // set by hand and the type derived again from the corrected string.
      out.signs_[k] = '0';
      out.viscSignsType_ = viscSignsToViscSignsType(out.signs_, false);
      made = true;
    }
    break;
  }
  // Reached when no sign differed, the solve failed or its result lay too far away. In the last
  // case out already holds the rejected point, so it must be overwritten here. The type of b is
  // kept whatever the new solve reports.
  if (!made) {
    if (!makePoint(b.coords_, out)) out = b;
    out.viscSignsType_ = b.viscSignsType_;
  }
  if (debugging()) {
    std::ostream& os = std::cerr;
    os << "\n---\n" << "ExtensionClassification::calcChangePoint\n";
    os << "prev point: " << a << "\n\tprev signs: " << a.signs_ << "\n\tprev eigenvalues\n";
    writeEigenvalues(os, a);
    os << "next point: " << b << "\n\tnext signs: " << b.signs_ << "\n\tnext eigenvalues\n";
    writeEigenvalues(os, b);
    os << "change point: " << out << '\n';
  }
}

// Builds the components in one pass over each polyline, then the change-point table, and finally
// corrects the types of the ends. Results of an earlier run are dropped first, the flag tables
// together with the components they refer to.
void ExtensionClassification::makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) {
  family_ = familySetting_;
  sense_ = senseSetting_;
  side_ = sideSetting_;
  changePointList_.clear();
  plCurve_.clear();
  frontTable_.clear();
  backTable_.clear();
  eigenvalues_.setUp(law_.viscosityMatrixType());
  bool const debug = debugging();
  auto flag = [](ExtensionTable const* table, std::list<ConsPoint<4>> const& polyline) {
    return table ? table->isPoppingPoint(polyline) : false;
  };
  auto warnInvalid = [](char const* which, DVec4 const& coords) {
    std::ostringstream os;
    os << "ExtensionClassification::"
       << "makeClassification(): invalid shock for " << which << " = (" << coords[0] << ", " << coords[1] << ", "
       << coords[2] << ", " << coords[3] << ")\n";
    ErrorLines::warning(os.str());
  };
  bool stopped = false;
  for (auto const& polyline : polylines) {
    // An empty polyline has no first point to classify; it is passed over without a warning and
    // yields no component.
    if (polyline.empty()) continue;
    bool const frontFlag = flag(extensionFront_, polyline);
    bool const backFlag = flag(extensionBack_, polyline);
    if (debug) std::cerr << "ExtensionClassification::makeClassification(): prev->coords() = "
                         << polyline.front().coords_ << '\n';
    ClassShockPoint<2> first;
    if (!makePoint(polyline.front().coords_, first)) {
      warnInvalid("first", polyline.front().coords_);
      stopped = true;
      break;
    }
    Line current{first};
    // Tells whether this polyline has already yielded a component, because the front flag belongs
    // to the first one alone.
    bool closedAny = false;
    for (auto it = std::next(polyline.begin()); it != polyline.end(); ++it) {
      if (debug) std::cerr << "ExtensionClassification::makeClassification(): point->coords() = " << it->coords_
                           << '\n';
      ClassShockPoint<2> point;
      // The component under construction is dropped with the failing point; those of the same
      // polyline closed earlier by a change point stay.
      if (!makePoint(it->coords_, point)) {
        warnInvalid("next", it->coords_);
        stopped = true;
        break;
      }
      if (point.viscSignsType_ != current.back().viscSignsType_) {
        ClassShockPoint<2> change;
        makeChangePoint(current.back(), point, change);
        changePointList_.push_back(change);
        // The change point is stored twice, each time with the type of the component it joins.
        // With types A, A, B the components become A, A, change as A, and change as B, B; the list
        // of change points keeps the type found by makeChangePoint.
        ClassShockPoint<2> closing = change;
        closing.viscSignsType_ = current.back().viscSignsType_;
        current.push_back(closing);
        // The flags are set for the stored component, not for current, which has been moved from
        // and is filled anew below.
        Line const& done = plCurve_.emplace_back(std::move(current));
        frontTable_.set(done, closedAny ? false : frontFlag);
        // This component ends at a change point inside the polyline, so the polyline's back flag
        // cannot apply to it.
        backTable_.set(done, false);
        closedAny = true;
        ClassShockPoint<2> opening = change;
        opening.viscSignsType_ = point.viscSignsType_;
        current = Line{opening};
      }
      current.push_back(point);
    }
    if (stopped) break;
    // The rest of the polyline forms its last component and takes the back flag. Without any
    // change of type it is also the first and takes both flags.
    Line const& done = plCurve_.emplace_back(std::move(current));
    frontTable_.set(done, closedAny ? false : frontFlag);
    backTable_.set(done, backFlag);
  }
  if (debug) {
    std::cerr << "ExtensionClassification::make_from(): change markers: " << "size = " << changePointList_.size();
    for (auto const& cp : changePointList_) std::cerr << ' ' << cp.viscSignsType_;
    std::cerr << '\n';
  }
  // Must wait until the components and the change points are complete.
  makeChangePointTable();
  // A stopped classification keeps its ends as they were made.
  if (stopped) return;
  if (debug) std::cerr << "ExtensionClassification::make_from(): reinstate change point viscosity signs type:\n";
  // Both types are looked up before either end is written. From here on an end can differ in type
  // from the interior of its component; the types given to closing and opening points served while
  // the components were built.
  for (Line& line : plCurve_) {
    ViscSignsType const front = table_.frontChangePoint(line).viscSignsType_;
    ViscSignsType const back = table_.backChangePoint(line).viscSignsType_;
    line.front().viscSignsType_ = front;
    line.back().viscSignsType_ = back;
    if (debug) print(std::cerr, "\nPLComp", line, line.front());
  }
  if (debug) {
    std::cerr << "ExtensionClassification::make_from(): Table:\n" << "plCurve_.size() = " << plCurve_.size() << '\n';
    for (Line const& line : plCurve_) {
      print(std::cerr, "plComp", line, line.front());
      std::cerr << "table.frontChangePoint(plComp).viscSignsType() = " << table_.frontChangePoint(line).viscSignsType_
                << '\n'
                << "table.backChangePoint(plComp).viscSignsType() = " << table_.backChangePoint(line).viscSignsType_
                << '\n';
    }
  }
}

// The flag tables are emptied first because their entries belong to the components that were
// replaced; then each new component gets its own entry, and the change-point table is built last,
// over the new components and the emptied list.
void ExtensionClassification::resetAfterRead() {
  changePointList_.clear();
  frontTable_.clear();
  backTable_.clear();
  for (Line const& line : plCurve_) {
    frontTable_.set(line, false);
    backTable_.set(line, false);
  }
  makeChangePointTable();
}

// Instantiates the plotter's member templates for this class here, where the implementation header
// is included.
template class ClassificationPlotter<2, ExtensionClassification>;
