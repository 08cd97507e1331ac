#pragma once
// The body of a collection of point sets (polylines or polygons): members
// held as handles, which share their bodies with whoever added them until one
// side changes, and a drawing cache of one coordinate array and one colour
// per member. Its operations are instantiated in its source for the two
// collections.
#include "GeomObj.h"

#include <doral/Color.h>
#include <doral/CoordsArray.h>

#include <vector>

namespace plenar {

// The tags of a collection's record and of its members' records.
template <class Member>
struct CollectionNames;

template <class Derived, class Member>
class ActualCollection : public ActualGeomObj {
public:
  // Empty, with an up-to-date cache.
  explicit ActualCollection(const Space& space);
  // Reads the rest of the collection's record: member records up to "#end"
  // (the rest of whose line is dropped). Any other word sets the bad flag
  // and throws std::logic_error "unrecognized GeomObj".
  ActualCollection(const Space& space, std::istream& is);
  // Shares the members' bodies; the cache is out of date.
  ActualCollection(const ActualCollection& other);

  // One member per member, each the image of that member (attributes kept).
  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override;
  void reveal() override;
  void print(std::ostream& os) const override;
  std::string name() const override;

  const std::vector<Member>& members() const { return members_; }
  // Appends a member, or removes them all; the cache is out of date.
  void add(const Member& member);
  void clear();
  bool cache_out_of_date() const { return outOfDate_; }

protected:
  // Brings the cache up to date; a member that lost a vertex in place (a
  // search result's remove_point) is noticed too, since its coordinates no
  // longer match its cached array.
  void update_cache() const;

  mutable std::vector<CoordsArray> arrays_;
  mutable std::vector<Color> colors_;

private:
  std::vector<Member> members_;
  mutable bool outOfDate_ = false;
};

}  // namespace plenar
