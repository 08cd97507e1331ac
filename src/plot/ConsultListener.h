#pragma once
// The listener of a consult: the first click marks the picked point, the
// second places the text of the answer and makes the consult. The pair is
// echoed as "-at points: " with the picked point and the text point.
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plot/CompactListener2d.h"
#include "results/Consult.h"
#include "results/PointResult.h"
#include "settings/AppEnums.h"

class ConsultListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  ConsultListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map, InputMode const& mode,
                  Consult& consult);
  ConsultListener(plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode, Consult& consult);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info(double x, double y, bool keep) override;
  void delete_info() override;
  void set_point(double x, double y, DVec2& out) override;
  void echoCommand() const override;

  bool isStartingPoint() const { return isStartingPoint_; }

private:
  plenar::SourceSceneRefList ownScenes_;
  plenar::SourceSceneRefList const* scenes_;
  plenar::Map const& map_;
  InputMode const& mode_;
  Consult& consult_;
  DVec2 guess_;
  PointResult marker_;
  bool isStartingPoint_ = true;
  bool isDragging_ = false;
};
