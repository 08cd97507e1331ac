#pragma once
// A 2-D graphics window that is also a scene: the objects added to it (the
// images sent by the source scenes linked to it) are drawn in it, over its
// bounding box and its fixed scene, and it saves itself as PostScript, SVG
// or `.plenar` scene text.
#include "BoundingBox.h"
#include "GWinScene.h"

#include <Bounds2d.h>
#include <GWin2d.h>

#include <string>

namespace plenar {

class View2d : public GWin2d, public GWinScene {
public:
  // m1, m2: the offsets of the 2-D transformation. The space must have
  // dimension 2 (std::domain_error "inappropriate dimension").
  View2d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
         unsigned w, unsigned h, double m1 = 0, double m2 = 0);

  const GWin& gWin() const override { return *this; }
  GWin& gWin() override { return *this; }
  // Of the shown scene; no redraw (the caller renders).
  void add(const GeomObj& obj) override;
  void join(Scene& scene) override;
  // Of the shown scene, then a redraw.
  void del_last(const GeomObj& obj) override;
  // Of the shown scene; redrawn only when the window is showing.
  void clear() override;

  // The world bounds of the window, which the bounding box follows.
  void bounds(const Bounds2d& b) override;
  const Bounds2d& bounds() const override { return GWin2d::bounds(); }
  void set_bbox(const Bounds2d& b);

  // The bounding box (when shown), the fixed scene, then the shown scene.
  void repaint_proc() override;
  // Page Up removes the last object shown and redraws; Page Down writes the
  // shown scene's record to standard error; other keys go to the window.
  void rightkey_event_proc(int key, int x, int y) override;
  // By extension: ".plenar", ".ps" or ".svg"; any other throws
  // std::logic_error "View2d::save".
  void save(const std::string& filename) override;
  // The space line, the bounds line and a scene holding one scene with the
  // fixed scene's objects and then the shown scene's. A file that cannot be
  // opened is skipped silently.
  void saveAsPlenar(const std::string& filename) const;
  void debug_print(std::ostream& os) const override;

  Scene& fixed() { return fixed_; }
  const BoundingBox& bbox() const { return bbox_; }
  bool showBBox_ = true;

private:
  void init();

  BoundingBox bbox_;
  Scene fixed_;
};

}  // namespace plenar
