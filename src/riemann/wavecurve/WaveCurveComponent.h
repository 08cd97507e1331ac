#pragma once
// A component of a wave curve: one interpolated curve of states and speeds
// (the searchable curve, curvePtr()), its kind, family and sense, its two
// end points and how each end came about (start and end type), whether its
// waves are admissible, and its links: the parent (the component its
// segment grew from), the predecessor and the successor in the chain.
//
// The links between neighbours point both ways, so they do not own: a
// component is kept alive by its segment and its wave curve, and
// predecessor() and successor() give an empty pointer once the neighbour is
// gone. The parent is owned (a parent never points back to its children).
//
// Text form (insert, extract), one line each, fields separated by tabs:
//   <kind's search string>
//   WaveCurve Component
//   WaveCurveType  Family  Sense  Admissibility  StartType  EndType
//     StartPoint  EndPoint        (the header line, then the values)
//   IDs: Parent Predecessor Sucessor Curve
//   <the four identities>
//   <the kind's points>
// Identities are the objects' addresses as toString writes them; reading
// keeps them as texts (parentID() ...) for the wave curve to relink. A read
// that fails part-way leaves the stream failed and the component as it was.
//
// operator<< writes the diagnostic listing of the component's fields and
// links instead.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ClassPoint.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "search/SearchableComponent.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class WaveCurveComponent;

template <>
class WaveCurveComponent<2> : public Insertable, public Extractable, public SearchableComponent<InterpCurve<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Ptr = std::shared_ptr<WaveCurveComponent<2>>;

  // No curve and no neighbours; zero end points of type Unrecognized;
  // admissibility Undetermined.
  WaveCurveComponent(WaveCurveType type, Family family, Sense sense, Ptr parent);
  WaveCurveComponent(WaveCurveComponent const&) = delete;
  WaveCurveComponent& operator=(WaveCurveComponent const&) = delete;
  ~WaveCurveComponent() override = default;

  // The common part of the text form (from its second line on).
  void insert(std::ostream& os) const override;
  std::string const& search_string() const override;
  // Reads the common part.
  void extract(std::istream& is) override;

  std::shared_ptr<InterpCurve<2>> const& curvePtr() const { return curve_; }
  WaveCurveType waveCurveType() const { return waveCurveType_; }
  Family family() const { return family_; }
  Sense sense() const { return sense_; }
  Ptr const& parent() const { return parent_; }
  Ptr predecessor() const { return predecessor_.lock(); }
  Ptr successor() const { return successor_.lock(); }
  DVec const& start() const { return startPoint_; }
  DVec const& end() const { return endPoint_; }
  WaveCurveEndType startType() const { return startType_; }
  WaveCurveEndType endType() const { return endType_; }
  WaveCurveComponentAdmissibility admissibility() const { return waveCurveComponentAdmissibility_; }

  void setParent(Ptr parent) { parent_ = std::move(parent); }
  void setPredecessor(Ptr const& predecessor) { predecessor_ = predecessor; }
  void setSuccessor(Ptr const& successor) { successor_ = successor; }
  void setStart(DVec const& point) { startPoint_ = point; }
  void setEnd(DVec const& point) { endPoint_ = point; }
  void setStartType(WaveCurveEndType type) { startType_ = type; }
  void setEndType(WaveCurveEndType type) { endType_ = type; }
  void setAdmissibility(WaveCurveComponentAdmissibility a) { waveCurveComponentAdmissibility_ = a; }

  // The identities of the linked objects as read from a wave-curve file;
  // empty for a component that was made.
  std::string const& parentID() const { return parentID_; }
  std::string const& predecessorID() const { return predecessorID_; }
  std::string const& successorID() const { return successorID_; }
  std::string const& curveID() const { return curveID_; }

protected:
  // The fields of the common part of the text form.
  struct Record {
    WaveCurveType waveCurveType = WaveCurveType::Unrecognized;
    Family family = Family::Unrecognized;
    Sense sense = Sense::Unrecognized;
    WaveCurveComponentAdmissibility admissibility = WaveCurveComponentAdmissibility::Undetermined;
    WaveCurveEndType startType = WaveCurveEndType::Unrecognized;
    WaveCurveEndType endType = WaveCurveEndType::Unrecognized;
    DVec startPoint{0.0};
    DVec endPoint{0.0};
    std::string parentID, predecessorID, successorID, curveID;
  };
  // Reads the common part into a record; the stream tells whether it was read.
  static Record readRecord(std::istream& is);
  // Takes over a record that was read whole.
  void assign(Record const& record);
  // Up to n lines "state<tab>speed", appended as they are read: a count that
  // the lines do not back costs nothing, and fewer lines fail the stream.
  static void readStateSpeedLines(std::istream& is, std::size_t n, std::vector<DVec>& states,
                                  std::vector<double>& speeds);
  // The first line of a kind's text form: its search string.
  static void expectSearchString(std::istream& is, std::string const& searchString);

  // The parent of a component whose start type is read from it; throws
  // std::logic_error "parent() != nullptr" without one.
  WaveCurveComponent<2> const& requiredParent() const;

  void setCurve(std::shared_ptr<InterpCurve<2>> curve) { curve_ = std::move(curve); }

  // The shock of a state to itself at its characteristic speed, as the
  // plotter draws the states of a reference state or a rarefaction: type
  // "Slow_RefState_0+0+" with signs "0+0+" for the slow family,
  // "Fast_RefState_-0-0" with signs "-0-0" for every other; the other fields
  // as a new point has them.
  static ClassShockPoint<2> stationaryShockPoint(DVec const& state, double speed, Family family);

private:
  WaveCurveType waveCurveType_;
  Family family_;
  Sense sense_;
  Ptr parent_;
  std::weak_ptr<WaveCurveComponent<2>> predecessor_;
  std::weak_ptr<WaveCurveComponent<2>> successor_;
  DVec startPoint_{0.0};
  DVec endPoint_{0.0};
  WaveCurveEndType startType_ = WaveCurveEndType::Unrecognized;
  WaveCurveEndType endType_ = WaveCurveEndType::Unrecognized;
  WaveCurveComponentAdmissibility waveCurveComponentAdmissibility_ = WaveCurveComponentAdmissibility::Undetermined;
  std::string parentID_, predecessorID_, successorID_, curveID_;
};

// The identity of the pointed-to object as an output stream writes an
// untyped pointer ("0x..."; an empty pointer gives the stream's null form).
std::string toString(std::shared_ptr<WaveCurveComponent<2>> const& component);
std::string toString(std::shared_ptr<InterpCurve<2>> const& curve);

// Whether the component's chain starts at the reference state: the first
// component reached through the predecessor links starts with type
// RefState. An empty pointer is a caller error (std::logic_error
// "compPtr != nullptr"); a chain whose links return into themselves has no
// first component and is not local.
bool isOnLocalBranch(std::shared_ptr<WaveCurveComponent<2>> const& compPtr);

// The diagnostic listing: the fields, then the predecessor, the successor
// and the parent, each by identity with its kind (the parent's with its
// types); no line end after the last line.
std::ostream& operator<<(std::ostream& os, WaveCurveComponent<2> const& component);
