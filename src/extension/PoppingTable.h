#pragma once
// Whether the first (or last) point of each polyline of an extension is a
// popping point: a point where the extension starts on the plane s = 0 of
// its base curve's parameter, at which composite wave curves split their
// segments. The table maps a polyline, by its address, to its flag.
//
// Being keyed by address, a table belongs to one list of polylines: a copy
// of the list needs the table rekeyed onto it (rekey), never the source's
// table as it is. With the debug channel "popping" on, set and
// isPoppingPoint trace to standard error.
#include <list>
#include <map>

template <class P>
class ExtensionPoppingTable {
public:
  using Polyline = std::list<P>;

  void set(Polyline const& polyline, bool flag);
  // The recorded flag; std::out_of_range when the polyline has none.
  bool isPoppingPoint(Polyline const& polyline) const;
  bool contains(Polyline const& polyline) const { return flags_.count(&polyline) != 0; }
  void clear() { flags_.clear(); }
  std::size_t size() const { return flags_.size(); }
  // A table over `to` with, for each polyline, the flag of the polyline at
  // the same position of `from` (polylines without a flag get none).
  ExtensionPoppingTable rekeyed(std::list<Polyline> const& from, std::list<Polyline> const& to) const;

private:
  std::map<Polyline const*, bool> flags_;
};
