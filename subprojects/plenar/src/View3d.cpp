/*
 * Hands the kind name "View3d" and the window geometry to SceneView, without any offsets.
 */
#include "View3d.h"

namespace plenar {

View3d::View3d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
               unsigned w, unsigned h)
    : SceneView(space, "View3d", parent, std::move(title), panelHeight, x, y, w, h) {}

}  // namespace plenar
