#include "SourceScene.h"

#include "GWinScene.h"

#include <doral/GWin.h>

#include <optional>
#include <ostream>

namespace plenar {

SourceScene::SourceScene(const Space& space) : Scene(space) {}

void SourceScene::add(const GeomObj& obj) {
  Scene::add(obj);
  for (const auto& link : sceneLinkPtrList_) link->add(obj);
}

void SourceScene::del_last(const GeomObj& obj) {
  for (const auto& link : sceneLinkPtrList_) link->del_last(obj);
  Scene::del_last(obj);
}

void SourceScene::join(Scene& scene) {
  check_space(scene, "scene.space()");
  for (const auto& link : sceneLinkPtrList_) link->join(scene);
  Scene::join(scene);
}

void SourceScene::clear() {
  for (const auto& link : sceneLinkPtrList_) link->clear();
  Scene::clear();
}

// Hiding and showing reach the images that the links hold. An object that
// is no longer in the scene (erased while its result stays selectable) has
// no image left: there is nothing to hide or show in the windows then.
void SourceScene::obscure(GeomObj& obj) {
  obj.obscure();
  for (const auto& link : sceneLinkPtrList_)
    if (std::optional<GeomObj> image = link->pairing().find(obj)) image->obscure();
}

void SourceScene::reveal(GeomObj& obj) {
  for (const auto& link : sceneLinkPtrList_)
    if (std::optional<GeomObj> image = link->pairing().find(obj)) image->reveal();
  obj.reveal();
}

bool SourceScene::alreadySeen(const std::shared_ptr<SceneLink>& link) const {
  const GWin* win = &link->target().gWin();
  for (const auto& earlier : sceneLinkPtrList_) {
    if (earlier == link) return false;
    if (&earlier->target().gWin() == win) return true;
  }
  return false;
}

void SourceScene::render() {
  for (const auto& link : sceneLinkPtrList_)
    if (!alreadySeen(link)) link->render();
}

void SourceScene::swap_buffers() {
  for (const auto& link : sceneLinkPtrList_)
    if (!alreadySeen(link)) link->target().gWin().canvas().swap_buffers();
}

void SourceScene::double_buffering(Canvas::DoubleBuffering mode) {
  for (const auto& link : sceneLinkPtrList_) link->target().gWin().canvas().double_buffering(mode);
}

std::shared_ptr<SceneLink> SourceScene::attach(std::shared_ptr<SceneLink> link) {
  // The link is kept before it joins, so a join that throws leaves it listed.
  sceneLinkPtrList_.push_back(link);
  link->join(*this);
  return link;
}

std::shared_ptr<SceneLink> SourceScene::attach(const Map& map, GWinScene& target) {
  return attach(std::make_shared<SceneLink>(*this, map, target));
}

std::shared_ptr<SceneLink> SourceScene::attach(const Map& map1, const Map& map2, GWinScene& target, bool atDraw) {
  return attach(std::make_shared<SceneLink>(*this, map1, map2, target, atDraw));
}

void SourceScene::remove(const std::shared_ptr<SceneLink>& link) {
  const std::shared_ptr<SceneLink> keep = link;  // the argument may be an entry of the list
  sceneLinkPtrList_.remove(keep);
}

void SourceScene::debug_print(std::ostream& os) const {
  os << "SourceScene::debug_print(): this = " << static_cast<const void*>(this) << '\n' << "SourceScene::";
  GeomObj::debug_print(os);
  os << "vvvvv SourceScene::sceneLinkPtrList_:\n"
     << "-----\n";
  for (const auto& link : sceneLinkPtrList_) {
    link->target().gWin().debug_print(os);
    os << "-----\n";
  }
  os << "^^^^^ end sceneLinkPtrList_\n";
}

}  // namespace plenar
