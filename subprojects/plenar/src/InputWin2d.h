#pragma once
// The 2-D view in which the user picks points. Its world bounds are the data
// range itself, so the world coordinates that the graphics window reports
// for a click or a drag are data coordinates, with no conversion.
#include "ScaledView.h"

#include <string>

namespace plenar {

class InputWin2d : public ScaledView<View2d, Bounds2d, Proj2dMap> {
public:
  // The labels are accepted and not used. The space must have dimension 2
  // (std::domain_error "inappropriate dimension").
  InputWin2d(const Space& space, const Bounds2d& range, const std::string& xLabel, const std::string& yLabel,
             Frame& parent, unsigned panelHeight, unsigned x, unsigned y, unsigned w, unsigned h);
  // The window shows map's range (of dimension 2); axes live in map's
  // domain and go through map (which must outlive the window).
  InputWin2d(const Map& map, const Bounds2d& range, const std::string& xLabel, const std::string& yLabel,
             Frame& parent, unsigned panelHeight, unsigned x, unsigned y, unsigned w, unsigned h);

  // The range, the world bounds and the axes take r; the axes are put in
  // again; the images follow when showing.
  virtual void set_range(const Bounds2d& r);
  virtual Bounds2d get_range() const { return range_; }

private:
  void init();

  Bounds2d range_;
};

}  // namespace plenar
