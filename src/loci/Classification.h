#pragma once
// The container of every classified curve: single-signed lines (polylines
// along which the viscous-sign type is the same at every interior point),
// the change points where the type changes, and the change-point table that
// links each line's ends to the change points lying there.
//
// N is the state dimension, M the dimension of the contour points that
// makeClassification consumes (ConsPoint<M>), P the classified point type.
//
// The table refers to this object's own lines and change points (by
// address): a copy rebuilds its table from its own lists, and every change
// of the lists must be followed by makeChangePointTable before the table is
// read.
//
// Text form: the search string and a newline, then plCurve_ as polylines of
// P. Change points and table are not written. JSON: {"changePointList_",
// "plCurve_"}.
#include <cstddef>
#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t M, class P>
class Classification : public Insertable, public Extractable {
public:
  using PointType = P;
  using Line = std::list<P>;
  using Lines = std::list<Line>;

  class ChangePointTable {
  public:
    // The change point recorded at the line's front (back), or the line's
    // own first (last) point when there is none.
    P const& frontChangePoint(Line const& line) const;
    P const& backChangePoint(Line const& line) const;

    std::map<Line const*, P const*> front_;
    std::map<Line const*, P const*> back_;
  };

  Classification() = default;
  // Copies both lists and builds the table over the copies.
  Classification(Classification const& other);
  Classification& operator=(Classification const& other);
  ~Classification() override = default;

  void insert(std::ostream& os) const override;
  virtual void makeClassification(std::list<std::list<ConsPoint<M>>> const& polylines) = 0;
  std::string const& search_string() const override;
  // Expects the search string line, then reads plCurve_; the change points
  // and the table stay as they were.
  void extract(std::istream& is) override;

  // Rebuilds the table: for every line, the first change point (reference-
  // state types skipped) whose first two coordinates equal exactly those of
  // the line's first (last) point.
  void makeChangePointTable();

  // The type of a line: its first point's for fewer than three points, else
  // its second point's (the ends are change points).
  static ViscSignsType viscSignsType(Line const& line);

  Line const& changePointList() const { return changePointList_; }
  Lines const& plCurve() const { return plCurve_; }
  Lines& plCurve() { return plCurve_; }
  ChangePointTable const& table() const { return table_; }

  // Debug listing of a line and one of its points.
  static void print(std::ostream& os, std::string const& name, Line const& line, P const& point);

  Line changePointList_;
  Lines plCurve_;

protected:
  // A copy of other without its lines and change points, for copies that
  // fill them themselves (and then make their table).
  struct WithoutLines {};
  Classification(Classification const& other, WithoutLines) : Insertable(other), Extractable(other) {}

  ChangePointTable table_;
};

// Debug listing of a line of classified points of a Hugoniot locus.
void print(std::ostream& os, std::string const& name, VecMat::FixedVector<double, 2> const& refState, Sense sense,
           std::list<ClassPoint<2>> const& line);

template <std::size_t N, std::size_t M, class P>
void to_json(nlohmann::json& j, Classification<N, M, P> const& c);
// Reads both lists (the JSON library's error when a key is missing) and
// rebuilds the table.
template <std::size_t N, std::size_t M, class P>
void from_json(nlohmann::json const& j, Classification<N, M, P>& c);

// A classified point from its JSON object (coordinates, speed, type, signs).
template <class P>
P classPointFromJSON(nlohmann::json const& j);

extern template class Classification<2, 2, ClassPoint<2>>;
extern template class Classification<2, 3, ClassInflPoint<2>>;
extern template class Classification<2, 4, ClassShockPoint<2>>;
extern template void to_json(nlohmann::json&, Classification<2, 2, ClassPoint<2>> const&);
extern template void to_json(nlohmann::json&, Classification<2, 3, ClassInflPoint<2>> const&);
extern template void to_json(nlohmann::json&, Classification<2, 4, ClassShockPoint<2>> const&);
extern template void from_json(nlohmann::json const&, Classification<2, 2, ClassPoint<2>>&);
extern template void from_json(nlohmann::json const&, Classification<2, 3, ClassInflPoint<2>>&);
extern template void from_json(nlohmann::json const&, Classification<2, 4, ClassShockPoint<2>>&);
