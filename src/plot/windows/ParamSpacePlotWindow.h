#pragma once
// The parameter-plane window: the plane of the model's two parameters over
// the box of the "Parameter WorkArea", with no settings panel, in which the
// parameter listeners pick points. Its scenes are drawn through the
// parameter-space map; its axes and range are in the window's own, unmapped
// coordinates. While the work area is Triangular the window draws the
// outline of its triangle (through the map, so the triangle shows
// equilateral) instead of its bounding box.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plenar/GeomObj.h"
#include "plenar/InputWin2d.h"
#include "plenar/Map.h"
#include "plenar/SceneLink.h"
#include "plenar/SourceScene.h"
#include "helia/Subscriber.h"
#include "plot/WorkAreaNotifier.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

class ParamSpacePlotWindow : public plenar::InputWin2d, public Subscriber {
public:
  // map: from the parameter space into the plane the window shows; names:
  // the parameter names (the first two label the axes).
  ParamSpacePlotWindow(std::reference_wrapper<plenar::SourceScene> scene, plenar::Map const& map,
                       std::vector<std::string> const& names, WorkAreaNotifier<2>& workArea,
                       Notifier<AxesLabelsToggles>& axes, plenar::Frame& parent, unsigned x, unsigned y, unsigned w,
                       unsigned h);

  // Bounding box or triangle outline by the work area's shape; with the
  // axes bit of the parameter space set, axes shown and the box as range,
  // otherwise axes hidden and the range kept.
  void update();
  void show() override;
  // The images of the attached scenes go; the outline stays.
  void clear() override;
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "ParamSpacePlotWindow"; }

  // The outline's own scene (the triangle, when there is one).
  plenar::SourceScene const& outlineScene() const { return outlineScene_; }

private:
  WorkAreaNotifier<2>& workArea_;
  Notifier<AxesLabelsToggles>& axesLabels_;
  plenar::SourceScene outlineScene_;
  std::shared_ptr<plenar::SceneLink> outlineLink_;
  std::unique_ptr<plenar::GeomObj> triangle_;
  std::shared_ptr<plenar::SceneLink> link_;
};
