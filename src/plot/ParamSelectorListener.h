#pragma once
// The listener that picks the model's parameters with the mouse in the
// parameter plane. A red marker shows the current parameters; dragging moves
// the parameters with the mouse without publishing them, the release
// publishes the parameter setting once (its journal line is what replays the
// click). Any change of the parameters, typed or clicked, moves the marker.
//
// The listener keeps a handle of its own marker and removes exactly that
// object, whatever else was drawn into the scene since.
#include <string>

#include "plenar/GeomObj.h"
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "helia/Subscriber.h"
#include "plot/CompactListener2d.h"
#include "settings/Notifier.h"

class ParamSelectorListener : public CompactListener2d, public Subscriber {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  // paramMap: from the setting's values to a point of the parameter plane.
  ParamSelectorListener(plenar::SourceScene& scene, plenar::Map const& viewMap, plenar::Map const& paramMap,
                        Notifier<double>& params);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info(double x, double y, bool keep) override;
  void delete_info() override;
  void set_point(double x, double y, DVec2& out) override;
  void receive(Publisher& publisher) override;
  std::string subscriberId() const override { return "ParamSelectorListener"; }

  // Draws the marker at the parameter point.
  void addPoint();
  DVec2 const& paramPoint() const { return paramPoint_; }

private:
  plenar::SourceScene& scene_;
  plenar::Map const& viewMap_;
  plenar::Map const& paramMap_;
  Notifier<double>& params_;
  DVec2 paramPoint_;
  bool isDragging_ = false;
  plenar::GeomObj marker_;
};
