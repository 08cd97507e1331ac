#pragma once
// A scene shown in any number of windows at once, each through its own map.
// Every change is mirrored at once, in order, into every attached window:
// additions reach the source scene first and then the windows in link
// order; removals, clears and joins reach the windows first.
#include "Scene.h"
#include "SceneLink.h"

#include <kestra/Canvas.h>

#include <iosfwd>
#include <list>
#include <memory>

namespace plenar {

class SourceScene : public Scene {
public:
  explicit SourceScene(const Space& space);

  void add(const GeomObj& obj) override;
  void del_last(const GeomObj& obj) override;
  void join(Scene& scene) override;
  void clear() override;

  using GeomObj::obscure;
  using GeomObj::reveal;
  // Hides or shows obj and its image in every window that holds one (no
  // redraw); an object that the scene no longer holds changes no window.
  void obscure(GeomObj& obj);
  void reveal(GeomObj& obj);

  // Each window once, in link order.
  void render();
  void swap_buffers();
  // Every link's window, once per link.
  void double_buffering(Canvas::DoubleBuffering mode);
  // Whether a link earlier than `link` targets the same window.
  bool alreadySeen(const std::shared_ptr<SceneLink>& link) const;

  // Links the window `target` through the map (or map1 then map2); the
  // window receives the images of the objects already here at once.
  std::shared_ptr<SceneLink> attach(const Map& map, GWinScene& target);
  // atDraw: see SceneLink.
  std::shared_ptr<SceneLink> attach(const Map& map1, const Map& map2, GWinScene& target, bool atDraw = false);
  // Later changes no longer reach that link's window; its images stay.
  void remove(const std::shared_ptr<SceneLink>& link);

  void debug_print(std::ostream& os) const;
  const std::list<std::shared_ptr<SceneLink>>& links() const { return sceneLinkPtrList_; }

private:
  std::shared_ptr<SceneLink> attach(std::shared_ptr<SceneLink> link);

  std::list<std::shared_ptr<SceneLink>> sceneLinkPtrList_;
};

}  // namespace plenar
