#pragma once
// The listener that picks the point of a wave curve closest to the click and
// takes that point and its speed as the state and speed of a result that
// needs both (a correspondence of the wave curve's flow or invariant
// manifolds, for instance).
//
// A press (and every drag step) runs the search through an embedded point
// listener, whose state is the search's starting guess and whose result is
// the search itself, then makes the result at the point found with the
// speed given, both as temporary pictures. The release echoes the point
// found ("-at point: x y") and its speed ("-at speed: s"), as the echo type
// says; replay runs the result's " at point" and " at speed" forms. When the
// search found no point nothing is made and the release echoes nothing, so
// that a replay never computes what the live run did not.
//
// What a search S must offer (WaveCurveSearch below): it is a Result, made
// from its starting guess guess() (a modifiable state); afterwards
// closestPoint() gives the state found and interpPointPtr() the interpolated
// state-and-speed point there, empty when nothing was found.
#include <concepts>
#include <cstddef>
#include <iostream>
#include <memory>
#include <sstream>

#include "helia/Debug.h"
#include "plenar/SourceScene.h"
#include "numerics/conslaw/StateSpeedPoint.h"
#include "plot/ClosestPointListener.h"
#include "plot/CompactListener2d.h"
#include "plot/PointListener.h"
#include "results/Result.h"
#include "results/StateSlots.h"
#include "settings/AppEnums.h"
#include "graphutil/RenderTrace.h"

template <class S>
concept WaveCurveSearch = ClosestPointSearch<S> && std::derived_from<S, Result> && requires(S& s, S const& cs) {
  { s.guess() } -> std::same_as<VecMat::FixedVector<double, 2>&>;
  { cs.interpPointPtr() } -> std::convertible_to<std::shared_ptr<StateSpeedPoint<2>>>;
};

template <WaveCurveSearch S>
class WaveCurveTransitionListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  WaveCurveTransitionListener(plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode,
                              S& closest, Result& result, DVec2& state, double& speed, bool& speedGiven,
                              CommandStringType type)
      : scene_(scene), closest_(closest), result_(result), state_(state), speed_(speed),
        speedGiven_(speedGiven), type_(type), pointListener_(scene, map, closest.guess(), mode, closest) {}

  void button_proc(unsigned flags, double x, double y) override {
    using namespace MouseFlags;
    if (!plainLeft(flags)) return;
    if (flags & Press) {
      process_info(x, y, false);
      RenderTrace::callingRender("WaveCurveTransitionListener::button_proc()");
      scene_.render();
      return;
    }
    if (!found_) return;
    std::ostringstream os;
    if (type_ == CommandStringType::AtPoint || type_ == CommandStringType::AtPointSpeed)
      os << "-at point: " << state_[0] << ' ' << state_[1] << '\n';
    if (type_ == CommandStringType::AtSpeed || type_ == CommandStringType::AtPointSpeed)
      os << "-at speed: " << speed_ << '\n';
    if (!os.str().empty()) writeEcho(os.str());
    performInsertionIfNeeded();
  }

  // Each step first removes the temporary pictures of the step before: as
  // many as that step added (none of the result's when its search found
  // nothing), so that no older picture goes with them.
  void drag_proc(unsigned flags, double x, double y) override {
    using namespace MouseFlags;
    if (!(flags & LeftButton)) return;
    if (flags & NoModifier)
      for (; lastPictures_ > 0 && !scene_.is_empty(); --lastPictures_) scene_.del_last(scene_.list().back());
    process_info(x, y, false);
    RenderTrace::callingRender("WaveCurveTransitionListener::drag_proc()");
    scene_.render();
  }

  void process_info(double x, double y, bool keep) override {
    PictureCount const count(scene_, lastPictures_);
    found_ = false;
    pointListener_.process_info(x, y, keep);
    std::shared_ptr<StateSpeedPoint<2>> const found = closest_.interpPointPtr();
    if (!found) return;
    found_ = true;
    state_ = closest_.closestPoint();
    speed_ = found->speed();
    StateSlots::wrote(state_, "WaveCurveTransitionListener");
    StateSlots::wrote(speed_, "WaveCurveTransitionListener");
    SpeedGiven const given(speedGiven_);
    result_.make();
    result_.addTo(scene_, false);
  }

  bool found() const { return found_; }

private:
  // The speed is given to the result while it is made, and the flag is
  // back as it was afterwards, whatever the result does.
  class SpeedGiven {
  public:
    explicit SpeedGiven(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~SpeedGiven() { flag_ = was_; }
    SpeedGiven(SpeedGiven const&) = delete;
    SpeedGiven& operator=(SpeedGiven const&) = delete;

  private:
    bool& flag_;
    bool const was_;
  };

  // Counts the pictures that one step adds to the scene, also when the
  // step throws.
  class PictureCount {
  public:
    PictureCount(plenar::SourceScene const& scene, std::size_t& count)
        : scene_(scene), count_(count), before_(scene.n_objects()) {}
    ~PictureCount() {
      std::size_t const after = scene_.n_objects();
      count_ = after > before_ ? after - before_ : 0;
    }
    PictureCount(PictureCount const&) = delete;
    PictureCount& operator=(PictureCount const&) = delete;

  private:
    plenar::SourceScene const& scene_;
    std::size_t& count_;
    std::size_t const before_;
  };

  plenar::SourceScene& scene_;
  S& closest_;
  Result& result_;
  DVec2& state_;
  double& speed_;
  bool& speedGiven_;
  CommandStringType const type_;
  PointListener pointListener_;
  bool found_ = false;
  std::size_t lastPictures_ = 0;
};
