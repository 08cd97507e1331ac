/*
 * Hands the kind name "View2d", the window geometry and the two offsets to the SceneView base.
 */
#include "View2d.h"

namespace plenar {

View2d::View2d(const Space& space, Frame& parent, std::string title, unsigned panelHeight, unsigned x, unsigned y,
               unsigned w, unsigned h, double m1, double m2)
    : SceneView(space, "View2d", parent, std::move(title), panelHeight, x, y, w, h, m1, m2) {}

}  // namespace plenar
