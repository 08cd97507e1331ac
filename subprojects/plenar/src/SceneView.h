#pragma once
// What the 2-D and 3-D views share: a graphics window (Win) that is also a
// scene, its shown scene. The objects added to it (the images sent by the
// source scenes linked to it) are drawn over its bounding box and its fixed
// scene, and it saves itself as PostScript, SVG or `.plenar` scene text.
#include "BoundingBox.h"
#include "GWinScene.h"

#include <doral/GWin.h>

#include <iosfwd>
#include <string>
#include <utility>

namespace plenar {

template <class Win, class Bounds>
class SceneView : public Win, public GWinScene {
public:
  const GWin& gWin() const override { return *this; }
  GWin& gWin() override { return *this; }
  // Of the shown scene; no redraw (the caller renders).
  void add(const GeomObj& obj) override;
  void join(Scene& scene) override;
  // Of the shown scene, then a redraw when the window is showing (a hidden
  // window is left hidden) and no DeferRedraws lives.
  void del_last(const GeomObj& obj) override;
  // Of the shown scene; redrawn only when the window is showing and no
  // DeferRedraws lives.
  void clear() override;

  // The world bounds of the window, which the bounding box follows.
  void bounds(const Bounds& b) override;
  const Bounds& bounds() const override { return Win::bounds(); }
  // The box's lower corner takes the minima of the bounds, its upper corner
  // their maxima.
  void set_bbox(const Bounds& b);

  // The bounding box (when shown), the fixed scene, then the shown scene.
  void repaint_proc() override;
  // Page Up removes the last object shown and redraws; Page Down writes the
  // shown scene's record to standard error; other keys go to the window.
  void rightkey_event_proc(int key, int x, int y) override;
  // By extension: ".plenar", ".ps" or ".svg"; any other throws
  // std::logic_error naming the view's class and "save" ("View2d::save").
  void save(const std::string& filename) override;
  // The space line, the bounds line and a scene holding one scene with the
  // fixed scene's objects and then the shown scene's. A file that cannot be
  // opened is skipped silently.
  void saveAsPlenar(const std::string& filename) const;
  void debug_print(std::ostream& os) const override;

  Scene& fixed() { return fixed_; }
  const Scene& fixed() const { return fixed_; }
  const BoundingBox& bbox() const { return bbox_; }
  bool showBBox_ = true;

protected:
  // kind: the class name in messages; the window is built from winArgs.
  // The space must have the window's dimension (std::domain_error
  // "inappropriate dimension").
  template <class... WinArgs>
  SceneView(const Space& space, const char* kind, WinArgs&&... winArgs)
      : Win(std::forward<WinArgs>(winArgs)...), GWinScene(space), bbox_(space), fixed_(space), kind_(kind) {
    init();
  }

protected:
  // While one lives, removing images does not redraw the window: a caller
  // that replaces many images redraws once when it is done.
  class DeferRedraws {
  public:
    explicit DeferRedraws(SceneView& view) : view_(view) { ++view_.deferredRedraws_; }
    ~DeferRedraws() { --view_.deferredRedraws_; }
    DeferRedraws(const DeferRedraws&) = delete;
    DeferRedraws& operator=(const DeferRedraws&) = delete;

  private:
    SceneView& view_;
  };

private:
  void init();

  int deferredRedraws_ = 0;
  BoundingBox bbox_;
  Scene fixed_;
  const char* kind_;
};

}  // namespace plenar
