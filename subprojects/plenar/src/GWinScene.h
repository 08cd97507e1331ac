#pragma once
// A scene that is shown in a graphics window: the base of the views.
#include "Scene.h"

namespace plenar {

class GWin;

class GWinScene : public Scene {
public:
  explicit GWinScene(const Space& space) : Scene(space) {}

  // The window in which the scene is shown.
  virtual const GWin& gWin() const = 0;
  virtual GWin& gWin() = 0;
};

}  // namespace plenar
