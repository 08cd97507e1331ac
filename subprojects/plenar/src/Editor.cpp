#include "Editor.h"

#include "Nearest.h"
#include "SourceScene.h"

namespace plenar {

unsigned long Editor::toggles_ = 0;

Editor::Editor(SourceScene& scene, const Map& map) : scene_(scene), map_(map) {}

Nearest Editor::search(const std::vector<double>& point) {
  Nearest nearest;
  scene_.find_nearest(point, map_, nearest);
  return nearest;
}

void Editor::remove_nearest_object(const std::vector<double>& point) {
  const Nearest nearest = search(point);
  if (!nearest.found || nearest.object == nullptr) return;
  // A handle of its own: the entry found goes away during the removal.
  const GeomObj obj = *nearest.object;
  scene_.del_last(obj);
}

void Editor::toggle_nearest_object(const std::vector<double>& point) {
  const Nearest nearest = search(point);
  if (!nearest.found || nearest.object == nullptr) return;
  GeomObj obj = *nearest.object;  // shares the body: hiding reaches the entry
  if (toggles_++ % 2 == 0)
    scene_.obscure(obj);
  else
    scene_.reveal(obj);
  scene_.render();
}

void Editor::delete_nearest_point(const std::vector<double>& point) {
  const Nearest nearest = search(point);
  if (!nearest.found || nearest.object == nullptr || nearest.coordinates == nullptr) return;
  const GeomObj obj = *nearest.object;
  nearest.remove_point();
  // Out and in again: the old images leave every window, new ones of the
  // shortened object come in.
  scene_.del_last(obj);
  scene_.add(GeomObj(obj));
}

}  // namespace plenar
