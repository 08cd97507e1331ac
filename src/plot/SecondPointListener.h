#pragma once
// The listener that picks two states in turn for a result that needs a pair
// of states: the first release sets the first state, the second makes,
// draws and stores the result and echoes "-at points: " with both states.
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plot/CompactListener2d.h"
#include "results/Result.h"
#include "settings/AppEnums.h"

class SecondPointListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  SecondPointListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map, DVec2& first,
                      DVec2& second, InputMode const& mode, Result& result);
  SecondPointListener(plenar::SourceScene& scene, plenar::Map const& map, DVec2& first, DVec2& second,
                      InputMode const& mode, Result& result);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info(double x, double y, bool keep) override;
  void delete_info() override;
  void set_point(double x, double y, DVec2& out) override;

  bool isSecondPoint() const { return isSecondPoint_; }

private:
  plenar::SourceSceneRefList ownScenes_;
  plenar::SourceSceneRefList const* scenes_;
  plenar::Map const& map_;
  DVec2& first_;
  DVec2& second_;
  DVec2 firstCopy_;
  DVec2 secondCopy_;
  InputMode const& mode_;
  Result& result_;
  bool isDragging_ = false;
  bool isSecondPoint_ = false;
};
