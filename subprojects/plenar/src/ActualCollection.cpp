/*
 * Implements what polyline and polygon collections have in common: reading, mapping, searching,
 * printing and the drawing cache. Most operations simply pass over the members in order. Changes
 * to the collection mark the cache out of date, and update_cache rebuilds it on demand, also when
 * a member's body has changed without the collection being told.
 */
#include "ActualCollection.h"

#include "Map.h"
#include "MultiPolygon.h"
#include "MultiPolyline.h"
#include "Nearest.h"

#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace plenar {

template <class Derived, class Member>
ActualCollection<Derived, Member>::ActualCollection(const Space& space) : ActualGeomObj(space) {}

template <class Derived, class Member>
ActualCollection<Derived, Member>::ActualCollection(const Space& space, std::istream& is)
    : ActualGeomObj(space), outOfDate_(true) {
  for (;;) {
    std::string word;
    is >> word;
    if (word == CollectionNames<Member>::member) {
      members_.emplace_back(space, is);
      // A stream that is no longer good ends the reading without an exception. The member just
      // read stays in the list, so the caller has to look at the stream's state.
      if (!is.good()) return;
    } else if (word == "#end") {
      std::string rest;
      std::getline(is, rest);
      return;
    } else {
      // A record that stops before "#end" also arrives here, because the word read at the end of
      // input is empty.
      is.setstate(std::ios::badbit);
      throw std::logic_error("unrecognized GeomObj");
    }
  }
}

template <class Derived, class Member>
ActualCollection<Derived, Member>::ActualCollection(const ActualCollection& other)
    : ActualGeomObj(other), members_(other.members_), outOfDate_(true) {}

template <class Derived, class Member>
std::shared_ptr<ActualGeomObj> ActualCollection<Derived, Member>::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<Derived>(map.range());
  for (const Member& m : members_) img->members_.emplace_back(map, m);
  img->outOfDate_ = true;
  return img;
}

template <class Derived, class Member>
std::optional<double> ActualCollection<Derived, Member>::distance(const std::vector<double>& point,
                                                                  const Map& map) const {
  // Members that give no distance are skipped. If none gives one, as in an empty collection, the
  // result is the largest double and not an empty optional.
  double best = std::numeric_limits<double>::max();
  for (const Member& m : members_) {
    const std::optional<double> d = m.actual()->distance(point, map);
    if (d && *d < best) best = *d;
  }
  return best;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::find_nearest(const std::vector<double>& point, const Map& map,
                                                     Nearest& nearest) {
  if (members_.empty()) {
    nearest.clear();
    return;
  }
  double best = std::numeric_limits<double>::max();
  for (Member& m : members_) {
    Nearest local;
    m.find_nearest(point, map, local);
    if (local.found && local.distance < best) {
      nearest = local;
      best = local.distance;
      // Replaces whatever object the member's own search reported by the handle held here. The
      // pointer goes into members_, so it is valid only until an add reallocates the vector or a
      // clear empties it.
      nearest.object = &m;
    }
  }
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::obscure() {
  for (Member& m : members_) m.obscure();
  outOfDate_ = true;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::reveal() {
  for (Member& m : members_) m.reveal();
  outOfDate_ = true;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::print(std::ostream& os) const {
  os << CollectionNames<Member>::tag << '\n';
  for (const Member& m : members_) m.print(os);
  os << "#end of " << CollectionNames<Member>::name << '\n';
}

template <class Derived, class Member>
std::string ActualCollection<Derived, Member>::name() const {
  return CollectionNames<Member>::name;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::add(const Member& member) {
  members_.push_back(member);
  outOfDate_ = true;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::clear() {
  members_.clear();
  outOfDate_ = true;
}

template <class Derived, class Member>
void ActualCollection<Derived, Member>::update_cache() const {
  // Comparing the sizes first keeps the indexing of arrays_ and colors_ in the loop within bounds.
  bool stale = outOfDate_ || arrays_.size() != members_.size();
  for (std::size_t k = 0; !stale && k < members_.size(); ++k) {
    const std::vector<double>& c = members_[k].actual_multi_point()->coords();
    // Compares address and length, not the values. A body that shrinks in place from 12 to 9
    // coordinates keeps its address, and only the length gives it away.
    stale = arrays_[k].coords().data() != c.data() || arrays_[k].coords().size() != c.size() ||
            !(colors_[k] == members_[k].actual_multi_point()->colors().color);
  }
  if (!stale) return;
  arrays_.clear();
  colors_.clear();
  for (const Member& m : members_) {
    const ActualMultiPoint& body = *m.actual_multi_point();
    arrays_.emplace_back(m.space().dim(), body.coords());
    colors_.push_back(body.colors().color);
  }
  outOfDate_ = false;
}

// The member definitions are visible in this source only, so a further collection type needs its
// own instantiation here.
template class ActualCollection<ActualMultiPolyline, Polyline>;
template class ActualCollection<ActualMultiPolygon, Polygon>;

}  // namespace plenar
