/*
 * Turns a line of classified shock states into a shock component: a curve of states and speeds, a
 * start and end type, and a list of shock points for drawing. The start type is taken from the
 * parent, while the end type is looked up in a table by family, sense and the type of the line's
 * last point. Reading from text fills the same curve and rebuilds the drawn points from it, so
 * make_rhComp() must run after the curve is complete.
 */
#include "riemann/wavecurve/ShockComponent.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "helia/ErrorLines.h"
#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "helia/expect.h"
#include "loci/Classification.h"
#include "settings/EnumIO.h"

namespace {

using V = ViscSignsType;
using E = WaveCurveEndType;

// Which senses a row of the end-type table applies to.
enum class Senses { Forward, NotForward, Any };

// A row matches when the sense and the family fit and the point's type is one of those listed.
struct EndTypeRow {
  Senses senses;
  Family family;
  std::vector<V> types;
  E endType;
};

// How a shock line ends, by the type of its last point: at the reference
// state (a weak shock), at a shock that reaches the boundary of the domain,
// where the shock becomes sonic on the family's side (where a rarefaction
// or a composite continues it), sonic on the other family's side, or where
// the wave stops being a shock of the family at all.
std::vector<EndTypeRow> const& endTypeTable() {
  // Sonic and Stop change places with the sense: for the slow family Slow_Right_Sonic gives Sonic
  // with Forward and Stop otherwise, and Slow_Left_Sonic the reverse. This goes with the side on
  // which the curve's states lie, which is the right for Forward and the left otherwise. No type
  // appears twice for the same sense and family, so the order of the rows does not matter; a new
  // row should keep it that way.
  static std::vector<EndTypeRow> const table{
      {Senses::Forward, Family::Slow, {V::Slow_RefState, V::Complex_Slow_RefState, V::Slow_Inflection}, E::RefState},
      {Senses::Forward, Family::Slow, {V::Slow_Shock, V::Complex_Slow_Shock}, E::Boundary},
      {Senses::Forward, Family::Slow, {V::Slow_Left_Sonic}, E::Stop},
      {Senses::Forward, Family::Slow, {V::Slow_Right_Sonic}, E::Sonic},
      {Senses::Forward, Family::Slow, {V::Overcompressive_Fast_Right_Sonic}, E::SonicOpposite},
      {Senses::Forward, Family::Fast, {V::Fast_RefState, V::Complex_Fast_RefState, V::Fast_Inflection}, E::RefState},
      {Senses::Forward, Family::Fast, {V::Fast_Shock, V::Complex_Fast_Shock}, E::Boundary},
      {Senses::Forward, Family::Fast, {V::Overcompressive_Slow_Left_Sonic, V::Fast_Left_Sonic}, E::Stop},
      {Senses::Forward, Family::Fast, {V::Fast_Right_Sonic}, E::Sonic},
      {Senses::NotForward, Family::Slow, {V::Slow_RefState, V::Complex_Slow_RefState, V::Slow_Inflection},
       E::RefState},
      {Senses::NotForward, Family::Slow, {V::Slow_Shock, V::Complex_Slow_Shock}, E::Boundary},
      {Senses::NotForward, Family::Slow, {V::Slow_Left_Sonic}, E::Sonic},
      {Senses::NotForward, Family::Slow, {V::Overcompressive_Slow_Left_Sonic, V::Slow_Right_Sonic}, E::Stop},
      {Senses::NotForward, Family::Fast, {V::Fast_RefState, V::Complex_Fast_RefState, V::Fast_Inflection},
       E::RefState},
      {Senses::NotForward, Family::Fast, {V::Fast_Shock, V::Complex_Fast_Shock}, E::Boundary},
      {Senses::NotForward, Family::Fast, {V::Overcompressive_Slow_Left_Sonic}, E::SonicOpposite},
      {Senses::NotForward, Family::Fast, {V::Fast_Left_Sonic}, E::Sonic},
      {Senses::NotForward, Family::Fast, {V::Fast_Right_Sonic}, E::Stop},
      {Senses::Any, Family::Slow, {V::AdmissibilityBoundary}, E::AdmissibilityBoundary},
      {Senses::Any, Family::Fast, {V::AdmissibilityBoundary}, E::AdmissibilityBoundary},
  };
  return table;
}

bool applies(Senses senses, Sense sense) {
  switch (senses) {
    case Senses::Forward: return sense == Sense::Forward;
    case Senses::NotForward: return sense != Sense::Forward;
    case Senses::Any: return true;
  }
  return false;
}

}  // namespace

ShockComponent<2>::ShockComponent(DVec const& refState, Family family, Sense sense, Ptr parent)
    : WaveCurveComponent<2>(WaveCurveType::Shock, family, sense, std::move(parent)),
      shockInterpCurvePtr_(std::make_shared<ShockInterpCurve<2>>(refState, family, sense)) {
  // The base and the typed pointer share one curve, so the states set in make_from() and extract()
  // are visible through both.
  setCurve(shockInterpCurvePtr_);
}

std::string const& ShockComponent<2>::search_string() const {
  static std::string const name = "Shock Component";
  return name;
}

void ShockComponent<2>::make_from(Line const& line) {
  // A shock starts the way its parent ended: after a parent that ends Sonic, its start type is
  // Sonic. A parent is therefore needed even for an empty line.
  WaveCurveEndType const startType = requiredParent().endType();
  ShockInterpCurve<2>& curve = *shockInterpCurvePtr_;
  curve.resize(0);
  shockPoints_.clear();
  // An empty line leaves a curve without states and no shock points. The return is needed because
  // front() and back() below require at least one point.
  if (line.empty()) return;
  curve.setViscSignsType(Classification<2, 2, ClassPoint<2>>::viscSignsType(line));
  // Sized to the line beforehand, so each index passed to set() in the loop lies below the curve's
  // size.
  curve.resize(line.size());
  std::size_t i = 0;
  for (ClassPoint<2> const& p : line) curve.set(i++, p.coords(), p.shockSpeed());
  setStart(line.front().coords());
  setEnd(line.back().coords());
  setStartType(startType);
  // Only the last point decides the end type, whereas the type stored in the curve above is
  // derived from the line as a whole.
  setEndType(calculateEndType(line.back().viscSignsType()));
  make_rhComp();
  // An unrecognized end does not discard the component; with the debug channel on, the curve is
  // printed to show which states led to it.
  if (endType() == WaveCurveEndType::Unrecognized && Debug::debugging(WaveCurveChannels::shockComponent)) {
    std::ostringstream os;
    os << "shockInterpCurvePtr_->waveCurveType() = " << curve.waveCurveType() << '\n'
       << "shockInterpCurvePtr_->refState() = " << curve.refState() << '\n'
       << "shockInterpCurvePtr_->family() = " << curve.family() << '\n'
       << "shockInterpCurvePtr_->viscSignsType() = " << curve.viscSignsType() << '\n'
       << "shockInterpCurvePtr_->sense() = " << curve.sense() << '\n';
    for (std::size_t k = 0; k < curve.size(); ++k) os << curve.state(k) << ' ' << curve.speed(k) << '\n';
    std::cerr << os.str();
  }
}

// Returns the end type of the first matching row. For family Slow and type
// Overcompressive_Slow_Left_Sonic, a sense other than Forward gives Stop, while Forward matches no
// row and gives Unrecognized.
WaveCurveEndType ShockComponent<2>::calculateEndType(ViscSignsType type) const {
  for (EndTypeRow const& row : endTypeTable())
    if (row.family == family() && applies(row.senses, sense()) &&
        std::find(row.types.begin(), row.types.end(), type) != row.types.end())
      return row.endType;
  // A combination without a row, such as Fast_Shock in the slow family, is reported as a warning
  // and not thrown, so the caller still gets a component.
  std::ostringstream os;
  os << "ShockComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
     << "WaveCurveComponent<N>::family() = " << family() << '\n'
     << "WaveCurveComponent<N>::sense() = " << sense() << '\n'
     << "viscSignsType = " << type << '\n';
  ErrorLines::warning(os.str());
  return WaveCurveEndType::Unrecognized;
}

// Appends one shock point per curve state and does not clear the list itself; make_from() and
// extract() empty it beforehand, or old points would remain in front of the new ones.
void ShockComponent<2>::make_rhComp() {
  ShockInterpCurve<2> const& curve = *shockInterpCurvePtr_;
  DVec const& ref = curve.refState();
  bool const slow = family() == Family::Slow;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    DVec const& U = curve.state(i);
    // The reference state is the left state for Forward and the right state otherwise. With
    // reference (0.2, 0.3) and curve state (0.6, 0.1), the coordinates are (0.2, 0.3, 0.6, 0.1)
    // for Forward and (0.6, 0.1, 0.2, 0.3) otherwise.
    DVec const& left = sense() == Sense::Forward ? ref : U;
    DVec const& right = sense() == Sense::Forward ? U : ref;
    ClassShockPoint<2> point;
    point.coords_ = VecMat::makeVector(left[0], left[1], right[0], right[1]);
    point.shockSpeed_ = curve.speed(i);
    // Type and signs depend on the family alone, so all points of a component get the same ones,
    // even a last point that was classified as sonic.
    point.viscSignsType_ = slow ? ViscSignsType::Slow_Shock : ViscSignsType::Fast_Shock;
    point.signs_ = slow ? "++-+" : "-+--";
    shockPoints_.push_back(point);
  }
}

void ShockComponent<2>::insert(std::ostream& os) const {
  os << search_string() << '\n';
  WaveCurveComponent<2>::insert(os);
  ShockInterpCurve<2> const& curve = *shockInterpCurvePtr_;
  // extract() expects these labels, tabs and line ends literally and in this order, so a change
  // here needs the same change there. The size precedes the points because the reader needs it to
  // know how many lines follow.
  os << "ShockInterpCurvePtr::viscSignsType(): " << curve.viscSignsType() << '\n'
     << "ShockInterpCurvePtr::size(): " << curve.size() << '\n'
     << "Point\tSpeed\n";
  for (std::size_t i = 0; i < curve.size(); ++i) os << curve.state(i) << '\t' << curve.speed(i) << '\n';
}

void ShockComponent<2>::extract(std::istream& is) {
  expectSearchString(is, search_string());
  Record const record = readRecord(is);
  ViscSignsType type = ViscSignsType::Unrecognized;
  std::size_t n = 0;
  is >> expect("ShockInterpCurvePtr::viscSignsType(): ") >> type >> expect("\n") >>
      expect("ShockInterpCurvePtr::size(): ") >> n >> expect("\n") >> expect("Point\tSpeed\n");
  std::vector<DVec> states;
  std::vector<double> speeds;
  readStateSpeedLines(is, n, states, speeds);
  // The type, states and speeds are still in locals here, so a damaged or short record returns
  // without changing the curve or the shock points.
  if (!is) return;
  assign(record);
  ShockInterpCurve<2>& curve = *shockInterpCurvePtr_;
  curve.setViscSignsType(type);
  curve.resize(states.size());
  // Relies on states and speeds having the same length, with one entry in each per line read.
  for (std::size_t i = 0; i < states.size(); ++i) curve.set(i, states[i], speeds[i]);
  shockPoints_.clear();
  make_rhComp();
}

std::string toString(std::shared_ptr<ShockComponent<2>> const& component) {
  // The explicit conversion selects the overload for the base pointer; passing component unchanged
  // would call this function again without end.
  return toString(std::shared_ptr<WaveCurveComponent<2>>(component));
}
