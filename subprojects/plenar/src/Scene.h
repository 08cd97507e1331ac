#pragma once
// A scene: an ordered list of geometric objects of one space, itself a
// geometric object (so scenes nest). The entries share the bodies of the
// objects that were added; changing the list first gives the changed scene
// handle a private body.
#include "GeomObj.h"

#include <cstdint>
#include <list>

namespace plenar {

class ActualScene : public ActualGeomObj {
public:
  explicit ActualScene(const Space& space);
  // Reads the rest of a "#Scene" record: records up to "#end". A word that
  // is no record tag, the end of input, or a scene nested deeper than
  // MAX_SCENE_DEPTH() sets the bad flag; the objects read before stay.
  ActualScene(const Space& space, std::istream& is);
  // Shares the entries' bodies; the cached position is invalid.
  ActualScene(const ActualScene& other);

  // The image of every entry, in order; the scene's own space is not
  // checked (its first entry's image throws).
  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override;
  void reveal() override;
  void print(std::ostream& os) const override;
  void debug_print(std::ostream& os) const override;
  std::string name() const override { return "Scene"; }

  // The list for reading or changing; forgets the cached position.
  std::list<GeomObj>& list() {
    cacheIndex_ = -1;
    return list_;
  }
  const std::list<GeomObj>& list() const {
    cacheIndex_ = -1;
    return list_;
  }
  // Entry i through the cached position: a walk over i = 0, 1, 2, ... costs
  // one step per call. std::out_of_range "range violation" for i not below
  // the size.
  const GeomObj& at(std::size_t i) const;
  std::int64_t cache_index() const { return cacheIndex_; }

private:
  std::list<GeomObj> list_;
  mutable std::list<GeomObj>::const_iterator cacheIter_;
  mutable std::int64_t cacheIndex_ = -1;
};

class Scene : public GeomObj {
public:
  explicit Scene(const Space& space);
  Scene(const Space& space, std::istream& is);
  // The image of the scene under the map (the scene's own attributes are
  // not carried over; its entries' images carry theirs).
  Scene(const Map& map, const Scene& scene);

  // Appends obj, sharing its body; std::domain_error "incompatible space"
  // (after two lines on standard error) when its space differs.
  virtual void add(const GeomObj& obj);
  // Removes the last entry sharing obj's body; nothing when there is none.
  virtual void del_last(const GeomObj& obj);
  // Moves every entry of other to the end of this scene, emptying other's
  // body itself (every handle sharing it sees it empty).
  virtual void join(Scene& other);
  virtual void clear();

  // The body's list, without a private copy.
  std::list<GeomObj>& list() { return actual_scene()->list(); }
  const std::list<GeomObj>& list() const { return actual_scene()->list(); }
  const GeomObj& operator[](std::size_t i) const { return actual_scene()->at(i); }
  std::size_t n_objects() const { return actual_scene()->list().size(); }
  bool is_empty() const { return actual_scene()->list().empty(); }

  ActualScene* actual_scene() { return body<ActualScene>(); }
  const ActualScene* actual_scene() const { return body<ActualScene>(); }
  void make_copy() { own<ActualScene>(); }

protected:
  // The check of add and join: the two lines on standard error, then
  // std::domain_error "incompatible space".
  void check_space(const GeomObj& obj, const char* what) const;
};

}  // namespace plenar
