/*
 * Keeps classified lines together with the change points at their ends, and reads, writes and
 * prints them. makeChangePointTable() is the centre: it compares line ends with the change points
 * and records addresses, which the two lookup methods then use. Copying, assignment and JSON
 * reading replace the lists first and rebuild the table last, because the old addresses do not
 * belong to the new lists.
 */
#include "loci/Classification.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/expect.h"
#include "numerics/conslaw/PointLists.h"
#include "settings/EnumIO.h"
#include "loci/LociChannels.h"

namespace {

// Reference-state points sit in the change-point list but are not linked to line ends.
bool isRefStateType(ViscSignsType t) {
  return t == ViscSignsType::Slow_RefState || t == ViscSignsType::Fast_RefState;
}

}  // namespace

// The lookup goes by the line's address, so a copied line with equal points is not found and
// yields its own first point. The line must not be empty, as front() is then undefined.
template <std::size_t N, std::size_t M, class P>
P const& Classification<N, M, P>::ChangePointTable::frontChangePoint(Line const& line) const {
  auto const it = front_.find(&line);
  return it == front_.end() ? line.front() : *it->second;
}

template <std::size_t N, std::size_t M, class P>
P const& Classification<N, M, P>::ChangePointTable::backChangePoint(Line const& line) const {
  auto const it = back_.find(&line);
  return it == back_.end() ? line.back() : *it->second;
}

// other's table is not copied: its keys and values point into other's lists and would dangle once
// other is gone.
template <std::size_t N, std::size_t M, class P>
Classification<N, M, P>::Classification(Classification const& other)
    : Insertable(other), Extractable(other), changePointList_(other.changePointList_), plCurve_(other.plCurve_) {
  makeChangePointTable();
}

template <std::size_t N, std::size_t M, class P>
Classification<N, M, P>& Classification<N, M, P>::operator=(Classification const& other) {
  // Self-assignment has nothing to replace, and the existing table still fits the lists.
  if (this != &other) {
    changePointList_ = other.changePointList_;
    plCurve_ = other.plCurve_;
    makeChangePointTable();
  }
  return *this;
}

// The qualified call bypasses virtual dispatch, so the heading is "Classification" even if a
// derived class overrides search_string(). extract() expects the same heading.
template <std::size_t N, std::size_t M, class P>
void Classification<N, M, P>::insert(std::ostream& os) const {
  os << Classification::search_string() << '\n';
  writePointLists(os, plCurve_);
}

template <std::size_t N, std::size_t M, class P>
std::string const& Classification<N, M, P>::search_string() const {
  static std::string const s = "Classification";
  return s;
}

template <std::size_t N, std::size_t M, class P>
void Classification<N, M, P>::extract(std::istream& is) {
  is >> expect(Classification::search_string() + "\n");
  // Cleared before the stream is tested, so a wrong heading leaves plCurve_ empty instead of
  // holding the earlier lines.
  plCurve_.clear();
  if (!is) return;
  readPointLists(is, plCurve_);
}

// A line from (0, 0) to (1, 0) with a change point at (1, 0) only gets an entry in back_ and none
// in front_; the front lookup then falls back to the line's own point. List elements keep their
// addresses while other elements are added or removed, so the stored pointers stay good until
// their own element goes.
template <std::size_t N, std::size_t M, class P>
void Classification<N, M, P>::makeChangePointTable() {
  bool const debug = Debug::debugging(LociChannels::classification);
  if (debug) std::cerr << "Classification<" << N << ">::makeChangePointTable():\n";
  table_.front_.clear();
  table_.back_.clear();
  auto find = [&](P const& end) -> P const* {
    for (P const& cp : changePointList_) {
      if (isRefStateType(cp.viscSignsType_)) continue;
      // The comparison has no tolerance: an end must hold the very same doubles as the change
      // point, so 1.0 and 1.0000001 do not match.
      if (cp.coords_[0] == end.coords_[0] && cp.coords_[1] == end.coords_[1]) return &cp;
    }
    return nullptr;
  };
  for (Line const& line : plCurve_) {
    // Empty lines have no ends to look up, and front() and back() would be undefined.
    if (line.empty()) continue;
    if (P const* cp = find(line.front())) {
      table_.front_[&line] = cp;
      if (debug) print(std::cerr, "front", line, *cp);
    }
    if (P const* cp = find(line.back())) {
      table_.back_[&line] = cp;
      if (debug) print(std::cerr, "back", line, *cp);
    }
  }
}

// Three points are the least with an interior one, so the second point decides from there on. An
// empty line gives Unrecognized, which lets the listings call this without a check.
template <std::size_t N, std::size_t M, class P>
ViscSignsType Classification<N, M, P>::viscSignsType(Line const& line) {
  if (line.empty()) return ViscSignsType::Unrecognized;
  if (line.size() < 3) return line.front().viscSignsType_;
  return std::next(line.begin())->viscSignsType_;
}

template <std::size_t N, std::size_t M, class P>
void Classification<N, M, P>::print(std::ostream& os, std::string const& name, Line const& line, P const& point) {
  os << name << " of " << viscSignsType(line) << " (" << static_cast<void const*>(&line)
     << ") with comp.size() = " << line.size() << " has point.viscSignsType() = " << point.viscSignsType_ << '\n';
}

// An empty line prints the heading and column titles only.
void print(std::ostream& os, std::string const& name, VecMat::FixedVector<double, 2> const& refState, Sense sense,
           std::list<ClassPoint<2>> const& line) {
  using C = Classification<2, 2, ClassPoint<2>>;
  os << name << ": " << C::viscSignsType(line) << " (" << static_cast<void const*>(&line)
     << ") with comp.size() = " << line.size() << ", refState = " << refState << ", sense = " << sense << '\n';
  if (!line.empty()) {
    os << "front: " << line.front() << '\n';
    os << "back: " << line.back() << '\n';
  }
  os << "U\t\t\tshockSpeed\tviscSignsType\tviscSigns\tspeeds\n";
  for (auto const& p : line) {
    os << p.coords_ << '\t' << p.shockSpeed_ << '\t' << p.viscSignsType_ << '\t' << p.signs_ << '\t';
    auto const& e = p.spectrum_;
    // Only real parts are printed. For Sense::Backward the pairs swap places, giving the order 2,
    // 3, 0, 1 instead of 0, 1, 2, 3.
    if (sense == Sense::Backward)
      os << e[2].real << ' ' << e[3].real << ' ' << e[0].real << ' ' << e[1].real << '\n';
    else
      os << e[0].real << ' ' << e[1].real << ' ' << e[2].real << ' ' << e[3].real << '\n';
  }
}

// Fields not read here, such as spectrum_, keep the values P's default constructor gives them. A
// missing key or too few coordinates makes at() throw; surplus coordinates are ignored.
template <class P>
P classPointFromJSON(nlohmann::json const& j) {
  P p;
  auto const& coords = j.at("coords").at("data_");
  for (std::size_t i = 0; i < p.coords_.size(); ++i) p.coords_[i] = coords.at(i).get<double>();
  p.shockSpeed_ = j.at("shockSpeed").get<double>();
  from_json(j.at("viscSignsType"), p.viscSignsType_);
  p.signs_ = j.at("signs").get<std::string>();
  return p;
}

// The table is left out because it holds addresses, which mean nothing to a reader; from_json()
// derives it again from the two lists.
template <std::size_t N, std::size_t M, class P>
void to_json(nlohmann::json& j, Classification<N, M, P> const& c) {
  j = nlohmann::json::object();
  j["changePointList_"] = c.changePointList_;
  j["plCurve_"] = c.plCurve_;
}

template <std::size_t N, std::size_t M, class P>
void from_json(nlohmann::json const& j, Classification<N, M, P>& c) {
  // Both lists are read into locals, so an exception from a bad entry leaves c unchanged.
  typename Classification<N, M, P>::Line cps;
  for (auto const& p : j.at("changePointList_")) cps.push_back(classPointFromJSON<P>(p));
  typename Classification<N, M, P>::Lines lines;
  for (auto const& l : j.at("plCurve_")) {
    auto& line = lines.emplace_back();
    for (auto const& p : l) line.push_back(classPointFromJSON<P>(p));
  }
  c.changePointList_ = std::move(cps);
  c.plCurve_ = std::move(lines);
  // Must follow both moves, since the table has to point at the elements c now owns.
  c.makeChangePointTable();
}

// The member definitions are visible only here, so a further point type needs its instantiation
// added here along with the extern declaration in the header.
template class Classification<2, 2, ClassPoint<2>>;
template class Classification<2, 3, ClassInflPoint<2>>;
template class Classification<2, 4, ClassShockPoint<2>>;
// Instantiating the class does not instantiate these free function templates, so they are listed
// separately.
template void to_json(nlohmann::json&, Classification<2, 2, ClassPoint<2>> const&);
template void to_json(nlohmann::json&, Classification<2, 3, ClassInflPoint<2>> const&);
template void to_json(nlohmann::json&, Classification<2, 4, ClassShockPoint<2>> const&);
template void from_json(nlohmann::json const&, Classification<2, 2, ClassPoint<2>>&);
template void from_json(nlohmann::json const&, Classification<2, 3, ClassInflPoint<2>>&);
template void from_json(nlohmann::json const&, Classification<2, 4, ClassShockPoint<2>>&);
// Makes this reader available to other sources, which see only its declaration.
template ClassPoint<2> classPointFromJSON<ClassPoint<2>>(nlohmann::json const&);
