#pragma once
// The listener that makes a saddle-to-saddle connection along a wave curve
// at the clicked state and passes the opposite state and the speed of the
// shock it produces on as the current state and speed.
//
// A kept click is echoed as "-at point: x y". In the connection's animated
// calculation mode the listener also drives the wave-curve point listener it
// was built with: a press is passed on to it (followed, for the mode
// "Wave Curve", by a release at the same place, so that it makes the wave
// curve there), the connection follows the middle point of its current
// bisection step, and the release writes the complete line
// "<mode name> at point: x y" as well, which replays the wave curve. The
// wave-curve listener's own echo of that click is left out, since the
// complete line stands for it.
//
// What a connection C must offer (ConnectionAlongWaveCurve below): it is a Result
// (make, store, its pictures); calcMode() gives its calculation mode;
// bisectionMiddlePoint() the point last evaluated between the two
// bracketing points of its bisection; shockWave() the shock it produces,
// with the opposite state oppState_ and the speed shockSpeed_.
#include <concepts>
#include <iostream>
#include <sstream>
#include <string>

#include "helia/Debug.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "results/CurrentStateSpeed.h"
#include "graphutil/BufferingPause.h"
#include "plot/CompactListener2d.h"
#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "results/Result.h"
#include "results/StateSlots.h"
#include "settings/AppEnums.h"
#include "settings/OrbitEnums.h"
#include "graphutil/RenderTrace.h"

template <class C>
concept ConnectionAlongWaveCurve = std::derived_from<C, Result> && requires(C const& c) {
  { c.calcMode() } -> std::convertible_to<ConnCalcMode>;
  { c.bisectionMiddlePoint() } -> std::convertible_to<VecMat::FixedVector<double, 2>>;
  { c.shockWave().oppState_ } -> std::convertible_to<VecMat::FixedVector<double, 2>>;
  { c.shockWave().shockSpeed_ } -> std::convertible_to<double>;
};

template <ConnectionAlongWaveCurve C>
class SSConnectionListener : public CompactListener2d {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  SSConnectionListener(plenar::SourceScene& scene, PointListener& waveCurveListener, C& connection, DVec2& state,
                       double& speed, bool& speedGiven, TextInputMode const& textMode, std::string modeName)
      : scenes_(scene), waveCurveListener_(waveCurveListener), map_(waveCurveListener.map()),
        mode_(waveCurveListener.inputMode()), connection_(connection), state_(state), speed_(speed),
        speedGiven_(speedGiven), textMode_(textMode), modeName_(std::move(modeName)) {}

  void button_proc(unsigned flags, double x, double y) override {
    using namespace MouseFlags;
    if (!plainLeft(flags)) return;
    if (flags & Press) {
      isDragging_ = false;
      if (animated())
        animatedStep([&] {
          waveCurveListener_.button_proc(flags, x, y);
          if (modeName_ == "Wave Curve") {
            waveCurveListener_.skipNextEcho();
            waveCurveListener_.button_proc(LeftButton | Release | NoModifier, x, y);
          }
        });
      return;
    }
    if (isDragging_ && (flags & NoModifier)) delete_info();
    process_info(x, y, true);
    RenderTrace::callingRender("SSConnectionListener::button_proc()");
    connection_.render();
    std::ostringstream os;
    os << "-at point: " << echoPoint_[0] << ' ' << echoPoint_[1] << '\n';
    writeEcho(os.str());
    // A complete line of its own: the next echo writes the arming line again.
    if (animated())
      std::cout << modeName_ << " at point: " << echoPoint_[0] << ' ' << echoPoint_[1] << '\n' << std::flush;
    connection_.store(true);
    performInsertionIfNeeded();
  }

  void drag_proc(unsigned flags, double x, double y) override {
    using namespace MouseFlags;
    if (!(flags & LeftButton)) return;
    if (isDragging_ && (flags & NoModifier)) delete_info();
    isDragging_ = true;
    if (animated())
      animatedStep([&] { waveCurveListener_.drag_proc(flags, x, y); });
    else
      process_info(x, y, false);
    RenderTrace::callingRender("SSConnectionListener::drag_proc()");
    connection_.render();
    connection_.store(false);
  }

  void process_info(double x, double y, bool keep) override {
    set_point(x, y, state_);
    connection_.make();
    connection_.addTo(scenes_, keep);
    auto const& shock = connection_.shockWave();
    CurrentStateSpeed<2>::setState(shock.oppState_, "SSConnectionListener::process_info");
    if (speedGiven_)
      echoPoint_ = shock.oppState_;
    else
      CurrentStateSpeed<2>::setSpeed(shock.shockSpeed_, "SSConnectionListener::process_info");
  }

  void delete_info() override { scenes_.del_last(); }

  // Mouse input: the clicked state. Typed input: the speed of the current
  // state and speed (text input Speed; the state is left alone) or its state
  // (text input Point).
  void set_point(double x, double y, DVec2& out) override {
    if (mode_ == InputMode::Mouse) {
      applyInverseMapping(map_, x, y);
      out = VecMat::makeVector(x, y);
      StateSlots::wrote(out, "SSConnectionListener");
      echoPoint_ = out;
      CurrentStateSpeed<2>::setState(out, "SSConnectionListener::set_point");
      speedGiven_ = false;
    } else if (textMode_ == TextInputMode::Speed) {
      speed_ = CurrentStateSpeed<2>::currentStateSpeed().speed_;
      StateSlots::wrote(speed_, "SSConnectionListener");
      speedGiven_ = true;
    } else {
      out = CurrentStateSpeed<2>::currentStateSpeed().state_;
      StateSlots::wrote(out, "SSConnectionListener");
      echoPoint_ = out;
      speedGiven_ = false;
    }
  }

  DVec2 const& echoPoint() const { return echoPoint_; }

private:
  bool animated() const { return connection_.calcMode() == ConnCalcMode::AnimCalcul; }

  // The wave-curve listener receives the event without double buffering
  // (and in this listener's window, where its deferred click shows the wait
  // cursor); then the connection is made, without keeping it, at the middle
  // point of the bisection step.
  template <class PassOn>
  void animatedStep(PassOn passOn) {
    if (!waveCurveListener_.gWin_) waveCurveListener_.gWin_ = gWin_;
    {
      BufferingPause const single(scenes_, "SSConnectionListener::animatedStep()");
      passOn();
    }
    DVec2 const middle = connection_.bisectionMiddlePoint();
    double in[2] = {middle[0], middle[1]}, out[2] = {0.0, 0.0};
    map_.apply(in, out);
    process_info(out[0], out[1], false);
  }

  plenar::SourceSceneRefList scenes_;
  PointListener& waveCurveListener_;
  plenar::Map const& map_;
  InputMode const& mode_;
  C& connection_;
  DVec2& state_;
  double& speed_;
  bool& speedGiven_;
  TextInputMode const& textMode_;
  std::string modeName_;
  DVec2 echoPoint_;
  bool isDragging_ = false;
};
