#include "SceneLink.h"

#include "DrawnThrough.h"
#include "GWinScene.h"

#include <doral/GWin.h>

#include <ostream>

namespace plenar {

SceneLink::SceneLink(Scene& source, const Map& map, GWinScene& target)
    : source_(source), sourceMap_(map), target_(target) {}

SceneLink::SceneLink(Scene& source, const Map& map1, const Map& map2, GWinScene& target, bool atDraw)
    : source_(source), sourceMap_(map1), composite_(std::make_shared<const CompositeMap>(map1, map2)),
      target_(target), atDraw_(atDraw) {}

GeomObj SceneLink::image_of(const GeomObj& obj) const {
  if (!atDraw_) return GeomObj(map(), obj);
  return DrawnThrough(composite_->second(), GeomObj(sourceMap_, obj));
}

Scene SceneLink::images_of(const Scene& scene) const {
  if (!atDraw_) return Scene(map(), scene);
  Scene images(target_.space());
  for (const GeomObj& obj : scene.list()) images.add(image_of(obj));
  return images;
}

void SceneLink::add(const GeomObj& obj) {
  const GeomObj image = image_of(obj);
  pairing_.add(obj, image);
  target_.add(image);
}

void SceneLink::del_last(const GeomObj& obj) {
  const GeomObj image = pairing_.del_last(obj);
  target_.del_last(image);
}

void SceneLink::join(const Scene& scene) {
  Scene images = images_of(scene);
  pairing_.join(scene, images);
  target_.join(images);
}

void SceneLink::clear() {
  // The pairs leave the link before their images leave the window: removing
  // an image may run window code that comes back into this link (a plot
  // that relinks its scenes), which must then find the link consistent and
  // must not pull the pairs from under this walk.
  //
  // A window redraws itself when an image leaves it; every redraw draws all
  // that is left, so the images but the last leave the shown scene without
  // a redraw, and the last one leaves through the window, which redraws
  // once (the cost stays linear in the number of images).
  Pairing leaving;
  leaving.append(pairing_);
  const auto& pairs = leaving.pairs();
  std::size_t left = pairs.size();
  for (const auto& pair : pairs) {
    if (--left == 0)
      target_.del_last(pair.second);
    else
      target_.Scene::del_last(pair.second);
  }
}

void SceneLink::remap() {
  Scene images = images_of(source_);
  clear();
  pairing_.join(source_, images);
  target_.join(images);
}

void SceneLink::render() { target_.gWin().render(); }

void SceneLink::debug_print(std::ostream& os) const {
  os << "SceneLink: this = " << static_cast<const void*>(this) << '\n' << "SceneLink::";
  static_cast<const GeomObj&>(target_).debug_print(os);
}

}  // namespace plenar
