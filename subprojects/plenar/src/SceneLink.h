#pragma once
// The link between one source scene and one window: every object of the
// source scene goes through the link's map into the window's scene, and the
// pairing remembers which image belongs to which source object. The link
// owns its pairs and its composite map; the source scene, the maps and the
// target must outlive it.
#include "CompositeMap.h"
#include "Pairing.h"
#include "Scene.h"

#include <iosfwd>
#include <memory>

namespace plenar {

class GWinScene;
class Scene;

class SceneLink {
public:
  SceneLink(Scene& source, const Map& map, GWinScene& target);
  // Objects go through map1, then map2. With atDraw (for an affine map2
  // that changes, as a plot's range does) the images keep the objects
  // through map1 and take map2 when they are drawn (see DrawnThrough), so
  // that a change of map2 needs no remap.
  SceneLink(Scene& source, const Map& map1, const Map& map2, GWinScene& target, bool atDraw = false);

  // The image of obj into the target, remembered with obj.
  void add(const GeomObj& obj);
  // Removes the image paired last with obj from the target;
  // std::logic_error "preimage not found" when this link has none.
  void del_last(const GeomObj& obj);
  // The images of the scene's objects into the target, in order (the scene
  // itself is only read).
  void join(const Scene& scene);
  // Removes every image that this link put into the target. The pairs are
  // forgotten first, so the target may call back into the link meanwhile.
  void clear();
  // The images of the whole source scene again (after the map changed, or
  // after clear()).
  void remap();
  // Renders the target's window.
  void render();
  void debug_print(std::ostream& os) const;

  const Map& map() const { return composite_ ? *composite_ : sourceMap_; }
  // Whether the second map is applied when the images are drawn.
  bool maps_at_draw() const { return atDraw_; }
  // Whether the target holds an image of every object of the source (none
  // were cleared away).
  bool complete() const { return pairing_.pairs().size() == source_.n_objects(); }
  GWinScene& target() const { return target_; }
  const Pairing& pairing() const { return pairing_; }

private:
  GeomObj image_of(const GeomObj& obj) const;
  // The images of the scene's objects, in order.
  Scene images_of(const Scene& scene) const;

  Scene& source_;
  const Map& sourceMap_;
  std::shared_ptr<const CompositeMap> composite_;
  GWinScene& target_;
  bool atDraw_ = false;
  Pairing pairing_;
};

}  // namespace plenar
