/*
 * Keeps an ordered list of objects and has it read, drawn, measured, printed and changed.
 * ActualScene holds the list and answers each request by passing it to the entries in order; Scene
 * is the handle, and its changes go through own<ActualScene>(), so another handle on the same body
 * keeps its own view of the list. Reading picks a reader by tag word, and a nested "#Scene" comes
 * back into the same constructor. Read errors show as stream flags, mismatched spaces as
 * exceptions.
 */
#include "Scene.h"

#include "Arrow.h"
#include "Axes.h"
#include "Axis.h"
#include "Bond.h"
#include "BoundingBox.h"
#include "Map.h"
#include "MultiPoint.h"
#include "MultiPolygon.h"
#include "MultiPolyline.h"
#include "Nearest.h"
#include "Point.h"
#include "Polygon.h"
#include "Polyline.h"
#include "ReadLimits.h"
#include "Text.h"

#include <helia/Debug.h>

#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include "PlenarChannels.h"

namespace plenar {

namespace {

// How deep the scene being read is nested in the scenes around it.
thread_local std::size_t readDepth = 0;

// Takes its level back on every way out of the reader, exceptions included. A copy would count
// down twice for one count up, so copying is deleted.
struct DepthGuard {
  DepthGuard() { ++readDepth; }
  ~DepthGuard() { --readDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

// Gives every record type one signature, so that the tag tables can hold plain function pointers.
template <class Kind>
GeomObj read_kind(const Space& space, std::istream& is) {
  return Kind(space, is);
}

using Reader = GeomObj (*)(const Space&, std::istream&);

// The records after which a stream that is no longer good means the object
// is incomplete and is dropped.
const std::map<std::string, Reader>& simpleReaders() {
  static const std::map<std::string, Reader> readers{
      {"#Arrow", &read_kind<Arrow>},         {"#Axes", &read_kind<Axes>},
      {"#Axis", &read_kind<Axis>},           {"#Bond", &read_kind<Bond>},
      {"#BoundingBox", &read_kind<BoundingBox>}, {"#MultiPoint", &read_kind<MultiPoint>},
      {"#Point", &read_kind<Point>},         {"#Polygon", &read_kind<Polygon>},
      {"#Polyline", &read_kind<Polyline>},   {"#Text", &read_kind<Text>},
  };
  return readers;
}

// The records that are kept even when the stream stops inside them.
const std::map<std::string, Reader>& nestingReaders() {
  static const std::map<std::string, Reader> readers{
      {"#MultiPolygon", &read_kind<MultiPolygon>},
      {"#MultiPolyline", &read_kind<MultiPolyline>},
      {"#Scene", &read_kind<Scene>},
  };
  return readers;
}

}  // namespace

ActualScene::ActualScene(const Space& space) : ActualGeomObj(space) {}

ActualScene::ActualScene(const Space& space, std::istream& is) : ActualGeomObj(space) {
  const bool trace = Debug::debugging(PlenarChannels::plenarRead);
  if (trace) std::cerr << "ActualScene ctor(const Space&, std::istream&):\n";
  // Tested before this scene is counted: were the limit 3, depths 0, 1 and 2 would be read and a
  // fourth level would fail without consuming a word.
  if (readDepth >= MAX_SCENE_DEPTH()) {
    is.setstate(std::ios::badbit);
    return;
  }
  const DepthGuard guard;
  for (;;) {
    // A failed extraction leaves the fresh word empty; that matches no tag, so the last branch
    // ends the loop at end of input.
    std::string word;
    is >> word;
    if (trace) std::cerr << "buf = '" << word << "'\n";
    if (auto it = simpleReaders().find(word); it != simpleReaders().end()) {
      GeomObj obj = it->second(space, is);
      if (!is.good()) return;
      list_.push_back(std::move(obj));
    } else if (auto jt = nestingReaders().find(word); jt != nestingReaders().end()) {
      // An inner scene cut short is stored first, then the flag it left ends this scene too, so
      // the stop travels outwards level by level.
      list_.push_back(jt->second(space, is));
      if (!is.good()) return;
    } else if (word == "#end") {
      // print() writes "#end of Scene"; the words after the tag must go, or an enclosing scene
      // would take "of" for a record tag.
      std::string rest;
      std::getline(is, rest);
      if (trace) print(std::cerr);
      return;
    } else {
      is.setstate(std::ios::badbit);
      return;
    }
  }
}

// The cache members keep their defaults, since a copied iterator would point into the other
// scene's list.
ActualScene::ActualScene(const ActualScene& other) : ActualGeomObj(other), list_(other.list_) {}

std::shared_ptr<ActualGeomObj> ActualScene::image(const Map& map) const {
  auto img = std::make_shared<ActualScene>(map.range());
  for (const GeomObj& obj : list_) img->list_.emplace_back(map, obj);
  return img;
}

void ActualScene::draw(Prims& prims) const {
  for (const GeomObj& obj : list_) obj.draw(prims);
}

// The largest double stands for "nothing found yet". Entries without a body or without a distance
// are passed over, so results of none, 4 and 2.5 give 2.5, and an empty scene gives nullopt.
std::optional<double> ActualScene::distance(const std::vector<double>& point, const Map& map) const {
  double best = std::numeric_limits<double>::max();
  for (const GeomObj& obj : list_) {
    if (!obj.actual()) continue;
    const std::optional<double> d = obj.actual()->distance(point, map);
    if (d && *d < best) best = *d;
  }
  if (best > std::numeric_limits<double>::max() / 2) return std::nullopt;
  return best;
}

// Each entry fills its own candidate, so a miss cannot overwrite an earlier hit. The comparison is
// strict: with distances 3, 1, 1 the second entry wins. With no hit, whatever the caller had in
// nearest is cleared.
void ActualScene::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  double best = std::numeric_limits<double>::max();
  for (GeomObj& obj : list_) {
    Nearest candidate;
    obj.find_nearest(point, map, candidate);
    if (candidate.found && candidate.distance < best) {
      nearest = candidate;
      best = candidate.distance;
    }
  }
  if (best > std::numeric_limits<double>::max() / 2) nearest.clear();
}

void ActualScene::obscure() {
  for (GeomObj& obj : list_) obj.obscure();
}

void ActualScene::reveal() {
  for (GeomObj& obj : list_) obj.reveal();
}

void ActualScene::print(std::ostream& os) const {
  os << "#Scene\n";
  for (const GeomObj& obj : list_) obj.print(os);
  os << "#end of Scene\n";
}

void ActualScene::debug_print(std::ostream& os) const {
  os << "ActualScene::debug_print(): this = " << static_cast<const void*>(this) << '\n';
  ActualGeomObj::debug_print(os);
  os << "Scene::list_.size() = " << list_.size() << '\n';
}

// Walks from the last position in either direction: after entry 5, entry 3 costs two steps back. A
// negative index means no position, and the walk starts at the front. Although const, the call
// moves the cache, so threads sharing a body must not call it at once.
const GeomObj& ActualScene::at(std::size_t i) const {
  if (i >= list_.size()) throw std::out_of_range("range violation");
  if (cacheIndex_ < 0) {
    cacheIter_ = list_.begin();
    cacheIndex_ = 0;
  }
  const auto target = static_cast<std::int64_t>(i);
  while (cacheIndex_ < target) {
    ++cacheIter_;
    ++cacheIndex_;
  }
  while (cacheIndex_ > target) {
    --cacheIter_;
    --cacheIndex_;
  }
  return *cacheIter_;
}

Scene::Scene(const Space& space) : GeomObj(std::make_shared<ActualScene>(space)) {}

Scene::Scene(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualScene>(space, is)) {}

Scene::Scene(const Map& map, const Scene& scene) : GeomObj(scene.actual()->image(map)) {}

// add and join call this before own, so a refused object leaves the list untouched.
void Scene::check_space(const GeomObj& obj, const char* what) const {
  if (obj.space() == space()) return;
  std::cerr << "space() = " << space() << '\n' << what << " = " << obj.space() << '\n';
  throw std::domain_error("incompatible space");
}

void Scene::add(const GeomObj& obj) {
  check_space(obj, "geom_obj.space()");
  own<ActualScene>().list().push_back(obj);
}

// Searches from the back by body identity, not by equal content: from A, B, A, removing A leaves
// A, B.
void Scene::del_last(const GeomObj& obj) {
  if (!(obj.space() == space())) throw std::domain_error("incompatible space");
  std::list<GeomObj>& list = own<ActualScene>().list();
  for (auto it = list.end(); it != list.begin();) {
    --it;
    if (it->same_body(obj)) {
      list.erase(it);
      return;
    }
  }
}

// The private copy comes before the comparison: two handles sharing a body with entry x part here,
// and this scene ends with x, x while the other is empty.
void Scene::join(Scene& other) {
  check_space(other, "scene.space()");
  std::list<GeomObj>& list = own<ActualScene>().list();
  if (other.actual_scene() == actual_scene()) return;  // a scene joined to itself keeps its entries
  // The other body is emptied in place, shared or not.
  list.splice(list.end(), other.actual_scene()->list());
}

void Scene::clear() { own<ActualScene>().list().clear(); }

}  // namespace plenar
