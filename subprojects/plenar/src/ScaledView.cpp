#include "ScaledView.h"

#include <algorithm>
#include <array>

namespace plenar {

template <class View, class Bounds, class Scaling>
std::shared_ptr<SceneLink> ScaledView<View, Bounds, Scaling>::attach(SourceScene& source, const Map& map) {
  // An affine view map (the scaling, after an affine work-area map) is
  // applied when the images are drawn: a range change then keeps every
  // image, and the drawing cache replays their lists.
  std::array<double, 16> matrix{};
  auto link = source.attach(map, view_map(), *this, view_map().affine(matrix));
  links_.push_back(link);
  return link;
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::detach(const std::shared_ptr<SceneLink>& link) {
  links_.remove(link);
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::clear() {
  {
    typename View::DeferRedraws const once(*this);
    for (auto& link : links_) link->clear();
  }
  this->render();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::remap() {
  remap_links(true);
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::remap_links(bool all) {
  // The images are replaced: the window is drawn by the caller, once.
  typename View::DeferRedraws const once(*this);
  for (auto& link : links_)
    if (all || !link->maps_at_draw() || !link->complete()) link->remap();
  if (showAxes_) axesLink_->remap();
  plotLink_->remap();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::hideAxes() {
  if (!showAxes_) return;
  showAxes_ = false;
  {
    typename View::DeferRedraws const once(*this);
    axesLink_->clear();
  }
  this->render();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::unhideAxes() {
  if (showAxes_) return;
  showAxes_ = true;
  {
    typename View::DeferRedraws const once(*this);
    refresh_axes();
    if (this->showing()) remap();
  }
  this->render();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::set_axes_range(const Bounds& r) {
  for (std::size_t i = 0; i < dimension(r); ++i) {
    axes_.corner_inf(i) = std::min(lower(r, i), upper(r, i));
    axes_.corner_sup(i) = std::max(lower(r, i), upper(r, i));
  }
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::refresh_axes() {
  axesScene_.clear();
  if (showAxes_) axesScene_.add(axes_);
  axes_refreshed();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::range_changed() {
  {
    // The axes and the images that do not take the view map when they are
    // drawn are replaced, then everything is drawn once.
    typename View::DeferRedraws const once(*this);
    refresh_axes();
    if (this->showing()) remap_links(false);
  }
  if (this->showing()) this->render();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::show_scaled() {
  this->CanvasWin::show();
  if (showAxes_) refresh_axes();
  remap();
  this->setupScaling();
}

template <class View, class Bounds, class Scaling>
void ScaledView<View, Bounds, Scaling>::hide_scaled() {
  if (!this->showing()) return;
  if (showAxes_) axesScene_.clear();
  this->CanvasWin::hide();
}

template class ScaledView<View2d, Bounds2d, Plot2dScalingMap>;
template class ScaledView<View3d, Bounds3d, Plot3dScalingMap>;
template class ScaledView<View2d, Bounds2d, Proj2dMap>;

}  // namespace plenar
