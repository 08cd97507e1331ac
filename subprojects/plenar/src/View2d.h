#pragma once
// A 2-D view: a 2-D graphics window that is also a scene (see SceneView).
#include "SceneView.h"

#include <doral/Bounds2d.h>
#include <doral/GWin2d.h>

#include <string>

namespace plenar {

class View2d : public SceneView<GWin2d, Bounds2d> {
public:
  // m1, m2: the offsets of the 2-D transformation. The space must have
  // dimension 2 (std::domain_error "inappropriate dimension").
  View2d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
         unsigned w, unsigned h, double m1 = 0, double m2 = 0);
};

}  // namespace plenar
