#pragma once
// A 3-D view: a 3-D graphics window that is also a scene (see SceneView).
#include "SceneView.h"

#include <doral/Bounds3d.h>
#include <doral/GWin3d.h>

#include <string>

namespace plenar {

class View3d : public SceneView<GWin3d, Bounds3d> {
public:
  // The space must have dimension 3 (std::domain_error "inappropriate
  // dimension").
  View3d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
         unsigned w, unsigned h);
};

}  // namespace plenar
