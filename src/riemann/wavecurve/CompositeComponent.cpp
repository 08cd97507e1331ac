/*
 * Turns one classified piece of a rarefaction's extension into a wave-curve component, and writes
 * and reads that component as text. make_from splits the four coordinates of each shock point by
 * sense into reached state and rarefaction state, stores both with the speed in the curve it
 * shares with the base, and works out the start and end types. extract fills the same curve from
 * text. Both finish with make_rhComp, which derives the shock points from the curve, so code that
 * changes the curve has to empty that list and run make_rhComp again.
 */
#include "riemann/wavecurve/CompositeComponent.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "helia/ErrorLines.h"
#include "helia/expect.h"
#include "loci/Classification.h"
#include "settings/EnumIO.h"

namespace {

using V = ViscSignsType;
using E = WaveCurveEndType;

// The rows of the end-type table of one family and sense.
struct EndTypeRow {
  std::vector<V> types;
  E endType;
};

// No signs type occurs twice in the rows of one family and sense, so their order does not affect
// the result. The sense changes only the Boundary and SonicOpposite rows; a sense other than
// Forward is treated as backward.
std::vector<EndTypeRow> endTypeRows(Family family, Sense sense) {
  bool const forward = sense == Sense::Forward;
  if (family == Family::Slow)
    return {{{V::Slow_RefState, V::Complex_Slow_RefState}, E::RefState},
            {{forward ? V::Slow_Left_Sonic : V::Slow_Right_Sonic}, E::Boundary},
            {{V::Slow_Slow_Double_Sonic}, E::Sonic},
            {{forward ? V::Slow_Fast_Double_Sonic : V::Fast_Slow_Double_Sonic}, E::SonicOpposite},
            {{V::AdmissibilityBoundary}, E::AdmissibilityBoundary}};
  if (family == Family::Fast)
    return {{{V::Fast_RefState, V::Complex_Fast_RefState}, E::RefState},
            {{forward ? V::Fast_Left_Sonic : V::Fast_Right_Sonic}, E::Boundary},
            {{V::Fast_Fast_Double_Sonic}, E::Sonic},
            {{forward ? V::Fast_Slow_Double_Sonic : V::Slow_Fast_Double_Sonic}, E::SonicOpposite},
            {{V::AdmissibilityBoundary}, E::AdmissibilityBoundary}};
  // A family that is neither Slow nor Fast gets no rows, which sends calculateEndType to its
  // warning and Unrecognized.
  return {};
}

}  // namespace

CompositeComponent<2>::CompositeComponent(Family family, Sense sense, Ptr initial)
    : WaveCurveComponent<2>(WaveCurveType::Composite, family, sense, initial),
      curvePtr_(std::make_shared<CompositeInterpCurve<2>>(family, sense)) {
  // The base is constructed before curvePtr_, so the curve can be handed over only in the body.
  // curvePtr_ keeps the concrete type, which gives access to the rarefaction states.
  setCurve(curvePtr_);
  setPredecessor(initial);
}

std::string const& CompositeComponent<2>::search_string() const {
  static std::string const name = "Composite Component";
  return name;
}

void CompositeComponent<2>::make_from(Line const& line, ViscSignsType signsType, bool backIsPoppingPoint) {
  // Asked for before anything is emptied: if the parent is missing, the exception leaves the old
  // curve and shock points whole.
  WaveCurveEndType const parentEndType = requiredParent().endType();
  CompositeInterpCurve<2>& curve = *curvePtr_;
  curve.resize(0);
  shockPoints_.clear();
  if (line.empty()) return;
  curve.setViscSignsType(Classification<2, 4, ClassShockPoint<2>>::viscSignsType(line));
  curve.resize(line.size());
  bool const forward = sense() == Sense::Forward;
  std::size_t i = 0;
  // Coordinates 0 and 1 are the left state, 2 and 3 the right one. With (1, 2, 3, 4) and the sense
  // Forward, the reached state is (3, 4) and the rarefaction state (1, 2); for the other sense
  // they change places.
  for (ClassShockPoint<2> const& p : line) {
    auto const& a = p.coords();
    DVec const left = VecMat::makeVector(a[0], a[1]);
    DVec const right = VecMat::makeVector(a[2], a[3]);
    curve.set(i++, forward ? right : left, p.shockSpeed(), forward ? left : right);
  }
  // The line has at least one point here, so size() - 1 cannot wrap around. Start and end are
  // reached states, not rarefaction states.
  setStart(curve.state(0));
  setEnd(curve.state(curve.size() - 1));
  setStartType(calculateStartType(signsType, parentEndType));
  // The last point's own type decides, not the type of the whole line, because the closing point
  // can be of a special kind such as a double sonic one.
  setEndType(calculateEndType(line.back().viscSignsType(), backIsPoppingPoint));
  make_rhComp();
}

// The signs type counts only after an Inflection; for the other parent end types the result
// depends on the parent alone.
WaveCurveEndType CompositeComponent<2>::calculateStartType(ViscSignsType signsType,
                                                         WaveCurveEndType parentEndType) const {
  switch (parentEndType) {
    case E::Inflection:
      // At an inflection of the rarefaction the composite starts with the
      // weak shock of the inflection state itself; any other start there is
      // a jump to the far branch of the extension.
      return signsType == V::Slow_Inflection || signsType == V::Fast_Inflection ? E::Inflection : E::Hysteresis;
    case E::Boundary: return E::BoundaryExtension;
    case E::Coincidence: return E::CoincidenceExtension;
    default: break;
  }
  std::ostringstream os;
  os << "CompositeComponent<N>::calculateStartType(): WaveCurveEndType::UNRECOGNIZED\n"
     << "WaveCurveComponent<N>::family() = " << family() << '\n'
     << "WaveCurveComponent<N>::sense() = " << sense() << '\n'
     << "parentEndType = " << parentEndType << '\n';
  // An unknown case is reported but does not stop the construction: the component keeps its points
  // and carries Unrecognized.
  ErrorLines::warning(os.str());
  return E::Unrecognized;
}

// The popping flag is tested first and overrides the signs type. For Slow and Forward, a last type
// Slow_Left_Sonic gives Boundary without the flag, but PopToShock with it if the rarefaction
// starts at RefState.
WaveCurveEndType CompositeComponent<2>::calculateEndType(ViscSignsType lastSignsType, bool backIsPoppingPoint) const {
  if (backIsPoppingPoint) {
    // The extension pops back to the rarefaction: a rarefaction that leaves
    // the reference state hands over to the reference state's shocks, any
    // other to another composite. The rarefaction's own start type tells
    // which (the wave curve links predecessors only once it is complete).
    Ptr const& rarefaction = parent();
    return rarefaction && rarefaction->startType() == E::RefState ? E::PopToShock : E::PopToComposite;
  }
  for (EndTypeRow const& row : endTypeRows(family(), sense()))
    for (V type : row.types)
      if (type == lastSignsType) return row.endType;
  std::ostringstream os;
  os << "CompositeComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
     << "WaveCurveComponent<N>::family() = " << family() << '\n'
     << "WaveCurveComponent<N>::sense() = " << sense() << '\n'
     << "viscSignsType = " << lastSignsType << '\n'
     << "backIsPoppingPoint = " << (backIsPoppingPoint ? 1 : 0) << '\n';
  ErrorLines::warning(os.str());
  return E::Unrecognized;
}

// Appends one shock point per curve state and does not empty the list first; that is left to the
// caller.
void CompositeComponent<2>::make_rhComp() {
  CompositeInterpCurve<2> const& curve = *curvePtr_;
  bool const slow = family() == Family::Slow;
  bool const forward = sense() == Sense::Forward;
  V const type = slow ? (forward ? V::Slow_Left_Sonic : V::Slow_Right_Sonic)
                      : (forward ? V::Fast_Left_Sonic : V::Fast_Right_Sonic);
  // The 0 stands at the sonic characteristic: place one (slow) or two (fast) for a left-sonic
  // shock, place three (slow) or four (fast) for a right-sonic one.
  char const* const signs = slow ? (forward ? "0+-+" : "++0+") : (forward ? "-0--" : "-+-0");
  for (std::size_t i = 0; i < curve.size(); ++i) {
    DVec const& U = curve.state(i);
    DVec const& R = curve.rarefactionState(i);
    // Undoes the split of make_from, so that the point has its left state first again whatever the
    // sense.
    DVec const& left = forward ? R : U;
    DVec const& right = forward ? U : R;
    ClassShockPoint<2> point;
    point.coords_ = VecMat::makeVector(left[0], left[1], right[0], right[1]);
    point.shockSpeed_ = curve.speed(i);
    point.viscSignsType_ = type;
    point.signs_ = signs;
    shockPoints_.push_back(point);
  }
}

// extract expects exactly this order and these labels, so the two must change together. The shock
// points are not written, since a read derives them from the curve.
void CompositeComponent<2>::insert(std::ostream& os) const {
  os << search_string() << '\n';
  WaveCurveComponent<2>::insert(os);
  CompositeInterpCurve<2> const& curve = *curvePtr_;
  os << "CompositeInterpCurvePtr::viscSignsType(): " << curve.viscSignsType() << '\n'
     << "CompositeInterpCurvePtr::size(): " << curve.size() << '\n'
     << "ExtensionPoint\tRarefactionPoint\tSpeed\n";
  for (std::size_t i = 0; i < curve.size(); ++i)
    os << curve.state(i) << '\t' << curve.rarefactionState(i) << '\t' << curve.speed(i) << '\n';
}

void CompositeComponent<2>::extract(std::istream& is) {
  expectSearchString(is, search_string());
  Record const record = readRecord(is);
  ViscSignsType type = ViscSignsType::Unrecognized;
  std::size_t n = 0;
  is >> expect("CompositeInterpCurvePtr::viscSignsType(): ") >> type >> expect("\n") >>
      expect("CompositeInterpCurvePtr::size(): ") >> n >> expect("\n") >>
      expect("ExtensionPoint\tRarefactionPoint\tSpeed\n");
  // Lines "state<tab>rarefaction state<tab>speed", appended as they are
  // read, so that a count the lines do not back costs nothing.
  std::vector<DVec> states, rarefactionStates;
  std::vector<double> speeds;
  // The count is an upper limit for the lines taken. With a count of 5 and three good lines, the
  // fourth read fails, the loop ends and the component's curve stays as it was.
  for (std::size_t i = 0; i < n && is; ++i) {
    DVec U, R;
    double s = 0;
    if (is >> U >> R >> s >> expect("\n")) {
      states.push_back(U);
      rarefactionStates.push_back(R);
      speeds.push_back(s);
    }
  }
  // Up to here the curve and the shock points are untouched; they are replaced only once every
  // announced line has been read.
  if (!is) return;
  assign(record);
  CompositeInterpCurve<2>& curve = *curvePtr_;
  curve.setViscSignsType(type);
  curve.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) curve.set(i, states[i], speeds[i], rarefactionStates[i]);
  shockPoints_.clear();
  make_rhComp();
}

std::string toString(CompositeComponent<2> const& component) {
  std::ostringstream os;
  component.insert(os);
  return os.str();
}
