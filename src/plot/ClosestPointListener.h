#pragma once
// A point listener whose result is a search for the point of a computed
// curve closest to the clicked state: after the search the application's
// state variable holds the point found, while the echo still names the
// clicked state, so that a replay repeats the search from the same start.
//
// What a search CP must offer (ClosestPointSearch below): it is made through
// the listener's result (the search itself or a result that runs it), which
// starts from the state variable, and afterwards closestPoint() gives the
// point found, the output point the search was built with.
//
// The button, drag, idle and echo behaviour is that of PointListener; only
// the processing of a click differs.
#include <concepts>
#include <iostream>

#include "helia/Debug.h"
#include "plot/PointListener.h"
#include "plot/PlotChannels.h"
#include "results/StateSlots.h"

template <class CP>
concept ClosestPointSearch = requires(CP const& search) {
  { search.closestPoint() } -> std::convertible_to<VecMat::FixedVector<double, 2>>;
};

template <ClosestPointSearch CP>
class ClosestPointListener : public PointListener {
public:
  ClosestPointListener(plenar::SourceSceneRefList const& scenes, plenar::Map const& map, DVec2& point,
                       InputMode const& mode, Result& result, CP& search)
      : PointListener(scenes, map, point, mode, result), search_(search) {}
  ClosestPointListener(plenar::SourceScene& scene, plenar::Map const& map, DVec2& point, InputMode const& mode,
                       Result& result, CP& search)
      : PointListener(scene, map, point, mode, result), search_(search) {}

  void process_info() override {
    echo_if_kept();
    result_.make();
    point_ = search_.closestPoint();
    StateSlots::wrote(point_, "ClosestPointListener");
    if (Debug::debugging(PlotChannels::closestPointListener))
      std::cerr << "actual_point_ = " << actual_point_[0] << ' ' << actual_point_[1] << '\n'
                << "point_ = " << point_[0] << ' ' << point_[1] << '\n';
    show_and_store();
  }

private:
  CP& search_;
};
