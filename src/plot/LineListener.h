#pragma once
// The listener that draws a straight segment with the mouse: the first
// click places the starting point, the second the ending point, dragging
// moves the point just placed, and Shift moves an end (when the click is
// near it) or the whole segment. The finished segment is echoed at each
// release as "-at points: " with the four coordinates.
#include <list>

#include "plenar/GeomObj.h"
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "plot/InsertableListener.h"
#include "results/LineResult.h"

class LineListener : public InsertableListener {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  LineListener(plenar::SourceScene& scene, plenar::Map const& map, LineResult<2>& line);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;

  // Moves the end near v, or the whole segment to be centred at v.
  void adjust_line(DVec2 const& v);
  void draw_line();
  void draw_point();
  void del_previous();

  bool lineComplete() const { return lineComplete_; }
  bool expectingStart() const { return expectingStart_; }

protected:
  plenar::SourceScene& scene_;
  plenar::Map const& map_;
  LineResult<2>& line_;
  bool expectingStart_ = true;
  bool lineComplete_ = false;
  std::list<plenar::GeomObj> pictures_;

private:
  DVec2 mapped(double x, double y) const;
  // The Shift step of a press or a drag.
  void shifted(DVec2 const& v);
};
