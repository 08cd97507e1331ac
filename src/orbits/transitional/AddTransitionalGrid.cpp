#include "orbits/transitional/AddTransitionalGrid.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "plenar/Scene.h"
#include "orbits/transitional/AddTransitionalPoint.h"
#include "results/JSONTable.h"
#include "results/Table.h"

void AddTransitionalGrid<2>::make() {
  // The pictures drawn so far belong to the copies stored before.
  forgetPictures();
  // The grid's corners follow its work area; the box is the grid's.
  boundary_.lower_ = grid_.lower_;
  boundary_.upper_ = grid_.upper_;
  GPoint const& m = grid_.n_points();
  for (unsigned long i0 = 0; i0 < m[0]; ++i0) {
    for (unsigned long k = 0; k < m[1]; ++k) {
      unsigned long const i1 = i0 % 2 == 0 ? m[1] - 1 - k : k;
      TransMapPoint<2> point;
      point.refState_ = grid_.local_coords(VecMat::makeVector(i0, i1));
      point.sense_ = sense_;
      points_.push_front(std::move(point));
    }
  }
}

void AddTransitionalGrid<2>::store(bool keep) {
  if (!keep) return;
  // The key is the line that adds the grid; the grid's corners are in the
  // copy and its JSON.
  std::string const key = "Add Transitional Grid";
  Table<GeomRepresentable>::store(key, std::make_shared<AddTransitionalGrid<2>>(*this));
  nlohmann::json json;
  json["grid_"] = grid_;
  json["boundary_"] = static_cast<Domain<2> const&>(boundary_);
  JSONTable::store(key, std::move(json));
}

std::string const& AddTransitionalGrid<2>::name() const {
  static std::string const text = "AddTransitionalGrid";
  return text;
}

plenar::GeomObj AddTransitionalGrid<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (TransMapPoint<2> const& p : points_) scene.add(transitionalPointPicture(space, p.refState_));
  return scene;
}
