#pragma once
// The mouse listener of a three-phase model's parameter plane: a click or
// drag at (x, y) of the (muw, muo) plane sets the water and oil viscosities
// to x and y and the gas viscosity to 1 - x - y, publishes the flux
// parameters (whose subscribers check them), and remakes and draws a result that depends on them.
// Each kept click also writes the table row "-: 4 " with the first four
// parameters (vel, muw, muo, mug).
//
// A drag step's picture is not kept: the next step or the release takes
// exactly that picture out of its scene again. (Remaking the result redraws
// the results it replays into the same scenes, so the last object of a
// scene need not be the listener's; and a result with no picture in a
// space adds nothing there.)
#include <functional>
#include <utility>
#include <vector>

#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "numerics/conslaw/ConsLaw.h"
#include "plot/InsertableListener.h"
#include "results/Result.h"
#include "settings/AppEnums.h"
#include "settings/Notifier.h"

class ViscosityListener : public InsertableListener {
public:
  ViscosityListener(plenar::SourceScene& scene, plenar::Map const& map, ConsLaw<2>& law, Notifier<double>& params,
                    InputMode const& mode, plenar::SourceScene& secondScene, Result& result);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;

  void set_viscosities(double x, double y);
  void draw_viscosity_point(std::vector<double> const& params, bool keep);

private:
  // Takes the last drag step's pictures out of their scenes.
  void removeDragged();

  ConsLaw<2>& law_;
  plenar::SourceSceneRefList scenes_;
  plenar::Map const& map_;
  Notifier<double>& params_;
  InputMode const& mode_;
  Result& result_;
  std::vector<double> values_;
  plenar::SourceScene& scene_;
  plenar::SourceScene& secondScene_;
  // The pictures of the last drag step, with their scenes.
  std::vector<std::pair<std::reference_wrapper<plenar::SourceScene>, plenar::GeomObj>> dragged_;
  bool isDragging_ = false;
};
