/*
 * Writes a wave curve component as a text record, reads such a record back, and finds where its
 * chain begins. Links to the parent, the neighbours and the curve are written as object addresses;
 * reading keeps them as ID texts and sets no pointers. A record is first read into a separate
 * Record and assigned only if the stream is still good, so a failed read leaves the component as
 * it was.
 */
#include "riemann/wavecurve/WaveCurveComponent.h"

#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "helia/expect.h"
#include "settings/EnumIO.h"

namespace {

std::string identity(void const* object) {
  std::ostringstream os;
  os << object;
  return os.str();
}

// Writer and reader share both header texts, and the reader expects them literally, so a changed
// character makes records saved earlier unreadable.
char const* const RECORD_HEADER =
    "WaveCurveType\tFamily\tSense\tAdmissibility\tStartType\tEndType\tStartPoint\tEndPoint\n";
char const* const IDS_HEADER = "IDs: Parent Predecessor Sucessor Curve\n";

}  // namespace

WaveCurveComponent<2>::WaveCurveComponent(WaveCurveType type, Family family, Sense sense, Ptr parent)
    : waveCurveType_(type), family_(family), sense_(sense), parent_(std::move(parent)) {}

std::string const& WaveCurveComponent<2>::search_string() const {
  static std::string const name = "WaveCurve Component";
  return name;
}

void WaveCurveComponent<2>::insert(std::ostream& os) const {
  os << "WaveCurve Component\n"
     << RECORD_HEADER << waveCurveType_ << '\t' << family_ << '\t' << sense_ << '\t'
     << waveCurveComponentAdmissibility_ << '\t' << startType_ << '\t' << endType_ << '\t' << startPoint_ << '\t'
     << endPoint_ << '\n'
     << IDS_HEADER << toString(parent_) << '\t' << toString(predecessor()) << '\t' << toString(successor()) << '\t'
     << toString(curve_) << '\n';
}

WaveCurveComponent<2>::Record WaveCurveComponent<2>::readRecord(std::istream& is) {
  Record r;
  is >> expect("WaveCurve Component\n") >> expect(RECORD_HEADER);
  is >> r.waveCurveType >> r.family >> r.sense >> r.admissibility >> r.startType >> r.endType >> r.startPoint >>
      r.endPoint;
  is >> expect("\n") >> expect(IDS_HEADER);
  is >> r.parentID >> r.predecessorID >> r.successorID >> r.curveID >> expect("\n");
  return r;
}

// Copies values and ID texts only; parent_ and curve_ keep what they held, so the links have to be
// restored from the IDs afterwards.
void WaveCurveComponent<2>::assign(Record const& r) {
  waveCurveType_ = r.waveCurveType;
  family_ = r.family;
  sense_ = r.sense;
  waveCurveComponentAdmissibility_ = r.admissibility;
  startType_ = r.startType;
  endType_ = r.endType;
  startPoint_ = r.startPoint;
  endPoint_ = r.endPoint;
  parentID_ = r.parentID;
  predecessorID_ = r.predecessorID;
  successorID_ = r.successorID;
  curveID_ = r.curveID;
}

void WaveCurveComponent<2>::extract(std::istream& is) {
  Record const r = readRecord(is);
  if (is) assign(r);
}

// Appends up to n lines to the vectors without clearing them. State and speed are added together
// once the whole line has been read, so both grow equally; a bad third line of five adds two
// entries, ends the loop and leaves the stream failed.
void WaveCurveComponent<2>::readStateSpeedLines(std::istream& is, std::size_t n, std::vector<DVec>& states,
                                                std::vector<double>& speeds) {
  for (std::size_t i = 0; i < n && is; ++i) {
    DVec state;
    double speed = 0.0;
    if (is >> state >> speed >> expect("\n")) {
      states.push_back(state);
      speeds.push_back(speed);
    }
  }
}

void WaveCurveComponent<2>::expectSearchString(std::istream& is, std::string const& searchString) {
  is >> expect(searchString + "\n");
}

WaveCurveComponent<2> const& WaveCurveComponent<2>::requiredParent() const {
  if (!parent_) throw std::logic_error("parent() != nullptr");
  return *parent_;
}

// Builds a shock point whose two states coincide: state (0.3, 0.5) gives the coordinates (0.3,
// 0.5, 0.3, 0.5). Every family other than Slow gets the Fast type and signs.
ClassShockPoint<2> WaveCurveComponent<2>::stationaryShockPoint(DVec const& state, double speed, Family family) {
  ClassShockPoint<2> point;
  point.coords_ = VecMat::makeVector(state[0], state[1], state[0], state[1]);
  point.shockSpeed_ = speed;
  bool const slow = family == Family::Slow;
  point.viscSignsType_ = slow ? ViscSignsType::Slow_RefState : ViscSignsType::Fast_RefState;
  point.signs_ = slow ? "0+0+" : "-0-0";
  return point;
}

// An empty pointer still yields a text, so the ID line keeps its four fields.
std::string toString(std::shared_ptr<WaveCurveComponent<2>> const& component) { return identity(component.get()); }

std::string toString(std::shared_ptr<InterpCurve<2>> const& curve) { return identity(curve.get()); }

// Follows the predecessors back to the first component of the chain and tests whether that one
// starts at the reference state. The component itself may be the first; an empty pointer throws.
bool isOnLocalBranch(std::shared_ptr<WaveCurveComponent<2>> const& compPtr) {
  if (!compPtr) throw std::logic_error("compPtr != nullptr");
  std::set<WaveCurveComponent<2> const*> visited{compPtr.get()};
  WaveCurveComponent<2>::Ptr first = compPtr;
  while (WaveCurveComponent<2>::Ptr previous = first->predecessor()) {
    // Meeting a component twice means the links form a cycle with no first component; without this
    // test the loop would never end.
    if (!visited.insert(previous.get()).second) return false;
    first = std::move(previous);
  }
  return first->startType() == WaveCurveEndType::RefState;
}

std::ostream& operator<<(std::ostream& os, WaveCurveComponent<2> const& c) {
  // The text is collected first and written in one piece, so formatting set on os, such as its
  // precision, does not reach the individual numbers.
  std::ostringstream s;
  s << "waveCurveType() = " << c.waveCurveType() << '\n'
    << "start() = " << c.start() << '\n'
    << "startType() = " << c.startType() << '\n'
    << "end() = " << c.end() << '\n'
    << "endType() = " << c.endType() << '\n'
    << "curvePtr()->size() = " << (c.curvePtr() ? c.curvePtr()->size() : 0) << '\n'
    << "admissibility() = " << c.admissibility() << '\n';
  auto neighbour = [&s](char const* label, WaveCurveComponent<2>::Ptr const& n) {
    if (n)
      s << label << toString(n) << " (" << n->waveCurveType() << ")\n";
    else
      s << label << "nullptr\n";
  };
  neighbour("predecessor() = ", c.predecessor());
  neighbour("successor() = ", c.successor());
  if (WaveCurveComponent<2>::Ptr const& p = c.parent())
    s << "parent() = " << toString(p) << '\n'
      << "parent()->waveCurveType() = " << p->waveCurveType() << '\n'
      << "parent()->startType() = " << p->startType() << '\n'
      << "parent()->endType() = " << p->endType();
  else
    s << "parent() = nullptr";
  return os << s.str();
}
