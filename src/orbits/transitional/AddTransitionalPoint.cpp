/*
 * Puts the picked state at the front of the shared list and stores a copy of the command under a
 * key that contains the point. The copy keeps its own point_ but refers to the same list, so its
 * picture follows the list as it is when drawn.
 */
#include "orbits/transitional/AddTransitionalPoint.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "plenar/Point.h"
#include "results/JSONTable.h"
#include "results/Table.h"

plenar::GeomObj transitionalPointPicture(plenar::Space const& space, VecMat::FixedVector<double, 2> const& state) {
  plenar::Point p(space);
  p[0] = state[0];
  p[1] = state[1];
  return p;
}

void AddTransitionalPoint<2>::make() {
  // The pictures drawn so far belong to the copies stored before.
  forgetPictures();
  TransMapPoint<2> point;
  point.refState_ = point_;
  point.sense_ = sense_;
  points_.push_front(std::move(point));
}

void AddTransitionalPoint<2>::store(bool keep) {
  if (!keep) return;
  std::ostringstream key;
  // RemoveTransitionalPoint builds this same text to erase the entry, so the two must change
  // together.
  key << "Add Transitional Point at point: " << point_;
  Table<GeomRepresentable>::store(key.str(), std::make_shared<AddTransitionalPoint<2>>(*this));
  JSONTable::store(key.str(), nlohmann::json{{"point_", point_}});
}

std::string const& AddTransitionalPoint<2>::name() const {
  static std::string const text = "AddTransitionalPoint";
  return text;
}

plenar::GeomObj AddTransitionalPoint<2>::geomObj(plenar::Space const& space) const {
  // An empty list has no front to read, so the origin is drawn instead.
  return transitionalPointPicture(space, points_.empty() ? DVec(0.0) : points_.front().refState_);
}
