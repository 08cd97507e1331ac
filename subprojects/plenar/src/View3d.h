#pragma once
// A 3-D graphics window that is also a scene (as `View2d`, in three
// dimensions).
#include "BoundingBox.h"
#include "GWinScene.h"

#include <Bounds3d.h>
#include <GWin3d.h>

#include <string>

namespace plenar {

class View3d : public GWin3d, public GWinScene {
public:
  // The space must have dimension 3 (std::domain_error "inappropriate
  // dimension").
  View3d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
         unsigned w, unsigned h);

  const GWin& gWin() const override { return *this; }
  GWin& gWin() override { return *this; }
  void clear() override;
  void add(const GeomObj& obj) override;
  void del_last(const GeomObj& obj) override;
  void join(Scene& scene) override;

  void bounds(const Bounds3d& b) override;
  const Bounds3d& bounds() const override { return GWin3d::bounds(); }
  void set_bbox(const Bounds3d& b);

  void repaint_proc() override;
  void rightkey_event_proc(int key, int x, int y) override;
  // By extension: ".plenar", ".ps" or ".svg"; any other throws
  // std::logic_error "View3d::save".
  void save(const std::string& filename) override;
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
