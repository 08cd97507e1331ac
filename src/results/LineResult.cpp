/*
 * Draws, stores and serialises a line given by two points. The points live in the Line base, and
 * the result reaches them through two references, so a change through either name is seen by
 * make(), the picture and the JSON alike.
 */
#include "results/LineResult.h"

#include <memory>

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "results/JSONTable.h"
#include "results/RunningLine.h"
#include "graphutil/PointLine.h"
#include "results/Table.h"

LineResult<2>::LineResult(std::string name, bool showEndPoints)
    : startingPoint_(first_), endingPoint_(second_), name_(std::move(name)),
      showEndPoints_(showEndPoints) {}

// Written out because the references must bind to this object's own points; a generated copy would
// bind them to those of the source.
LineResult<2>::LineResult(LineResult const& other)
    : Line<2>(other), Result(other), startingPoint_(first_), endingPoint_(second_),
      name_(other.name_), onlyFirstPoint_(other.onlyFirstPoint_),
      showEndPoints_(other.showEndPoints_) {}

void LineResult<2>::make() { Line<2>::make(); }

std::string const& LineResult<2>::name() const { return name_; }

plenar::GeomObj LineResult<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (onlyFirstPoint_) {
    plenar::PointLine p(space, false);
    p[0] = startingPoint_[0];
    p[1] = startingPoint_[1];
    scene.add(p);
    // Cleared inside a const call, so just one picture shows the lone point and the next shows the
    // segment.
    onlyFirstPoint_ = false;
    return scene;
  }
  if (showEndPoints_) {
    for (Vec const* v : {&startingPoint_, &endingPoint_}) {
      plenar::Point p(space);
      p[0] = (*v)[0];
      p[1] = (*v)[1];
      scene.add(p);
    }
  }
  plenar::PointLine line(space, true);
  line[0] = startingPoint_[0];
  line[1] = startingPoint_[1];
  line[2] = endingPoint_[0];
  line[3] = endingPoint_[1];
  scene.add(line);
  return scene;
}

void LineResult<2>::store(bool keep) {
  if (!keep) return;
  // The line that drew it, which draws it again.
  std::string const key = RunningLine::keyOr(name() + " LineResult at points");
  // The table gets its own copy, so moving the points later leaves the stored line unchanged.
  auto const copy = std::make_shared<LineResult<2>>(*this);
  Table<GeomRepresentable>::store(key, copy);
  JSONTable::store(key, *copy);
}

void to_json(nlohmann::json& j, LineResult<2> const& line) {
  // Direction, normal and constant are left out, since make() derives them from the points.
  j = nlohmann::json{{"startingPoint_", line.startingPoint_}, {"endingPoint_", line.endingPoint_}};
}
