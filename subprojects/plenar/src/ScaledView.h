#pragma once
// What the plots and the input window share: a view whose data reach the
// window through a map of its own (the scaling map), with axes drawn in the
// data space and a list of attached source scenes.
//
// Three source scenes feed the shown scene: the plot scene (objects given
// in the view's own unscaled coordinates, through the scaling map), the
// axes scene (the axes, in the data space, through the given map and then
// the scaling map, or the scaling map alone) and the scenes attached with
// attach(). After the scaling map changes, remap() sends every image again;
// an attached scene whose view map is affine needs none: its images take
// the view map as a matrix when they are drawn.
#include "Axes.h"
#include "CompositeMap.h"
#include "PlotScalingMaps.h"
#include "Proj2dMap.h"
#include "SceneLink.h"
#include "SourceScene.h"
#include "View2d.h"
#include "View3d.h"

#include <list>
#include <memory>
#include <utility>

namespace plenar {

template <class View, class Bounds, class Scaling>
class ScaledView : public View {
public:
  // The source's objects go through map, then the view's own map (the given
  // map followed by the scaling map, or the scaling map alone) into the
  // window. The link is kept and returned.
  std::shared_ptr<SceneLink> attach(SourceScene& source, const Map& map);
  // Forgets the link only: the source scene keeps mirroring into the window.
  void detach(const std::shared_ptr<SceneLink>& link);
  // Removes the images of the attached scenes (the scenes keep their
  // objects), then redraws. The axes and the plot scene stay.
  void clear() override;
  // Every image again: the attached links in order, the axes when shown,
  // then the plot scene.
  void remap();
  void hideAxes();
  void unhideAxes();
  // The axes' lower corner takes the minima of r, their upper corner its
  // maxima.
  void set_axes_range(const Bounds& r);

  Axes& axes() { return axes_; }
  const Axes& axes() const { return axes_; }
  bool axesShown() const { return showAxes_; }
  SourceScene& plotScene() { return plotScene_; }
  SourceScene& axesScene() { return axesScene_; }
  const Scaling& scaling() const { return scaling_; }
  const std::list<std::shared_ptr<SceneLink>>& links() const { return links_; }

protected:
  // map: null for a view on a space; else the map whose range the view shows
  // (it must outlive the view). The axes live in the map's domain, or in the
  // scaling map's domain for a view on a space.
  template <class... ViewArgs>
  ScaledView(const Map* map, Scaling scaling, ViewArgs&&... viewArgs)
      : View(std::forward<ViewArgs>(viewArgs)...),
        scaling_(std::move(scaling)),
        plotScene_(scaling_.domain()),
        plotLink_(plotScene_.attach(scaling_, *this)),
        composite_(map ? std::make_shared<const CompositeMap>(*map, scaling_) : nullptr),
        axes_(map ? map->domain() : scaling_.domain()),
        axesScene_(map ? map->domain() : scaling_.domain()),
        axesLink_(axesScene_.attach(view_map(), *this)) {}

  // The map from the data space into the window.
  const Map& view_map() const { return composite_ ? static_cast<const Map&>(*composite_) : scaling_; }
  // Empties the axes scene and, when the axes are wanted, puts them back
  // (one copy, whatever was there before); then axes_refreshed().
  void refresh_axes();
  // Called whenever the axes scene has been refilled: a window adds what it
  // keeps beside the axes (a frame), so that a range change draws it with
  // the axes in its one redraw.
  virtual void axes_refreshed() {}
  // After the range changed: the axes again and, when showing, the images
  // that do not take the view map when drawn (and those cleared away); then
  // a redraw.
  void range_changed();
  // The images of the links again: all, or only those of the links that do
  // not apply the view map at draw time or lost images to a clear; the axes
  // and the plot scene too.
  void remap_links(bool all);
  // The plots' show: the window (not the graphics window's own show), the
  // axes and every image, then the transformation set up afresh.
  void show_scaled();
  // The plots' hide: when showing, the axes leave, then the window hides.
  void hide_scaled();

  Scaling scaling_;
  SourceScene plotScene_;
  std::shared_ptr<SceneLink> plotLink_;
  std::shared_ptr<const CompositeMap> composite_;
  Axes axes_;
  SourceScene axesScene_;
  std::shared_ptr<SceneLink> axesLink_;
  bool showAxes_ = true;
  std::list<std::shared_ptr<SceneLink>> links_;
};

extern template class ScaledView<View2d, Bounds2d, Plot2dScalingMap>;
extern template class ScaledView<View3d, Bounds3d, Plot3dScalingMap>;
extern template class ScaledView<View2d, Bounds2d, Proj2dMap>;

}  // namespace plenar
