#pragma once
// Blinking of a selected picture.
//
// A blinker hides and shows one geometric object of a scene in turn, one
// toolkit interval each (starting with hidden), by re-arming a GUI timer from
// its own callback. Stopping it removes the timer and leaves the object
// visible. Destroying it removes its pending timer too, so that the event
// loop never calls a blinker that is gone; the scene is not touched then,
// since it may already have been destroyed.
//
// Scene is a scene type with obscure(GeomObj&), reveal(GeomObj&) and
// render() (a SourceScene).

#include "GeomObj.h"

#include <kestra/GUI.h>

#include <cstdint>
#include <functional>

namespace plenar {

template <class Scene>
class Blinker;

// The timer callback; its argument is the blinker.
template <class Scene>
void run(void* blinker);

template <class Scene>
class Blinker {
public:
  Blinker(const GeomObj& obj, Scene& scene)
      : obj_(obj), scene_(scene), phase_(0), interval_(GUI::default_timeout) {}
  ~Blinker() { GUI::remove_timeout(&run<Scene>, this); }
  Blinker(const Blinker&) = delete;
  Blinker& operator=(const Blinker&) = delete;

  void start() { GUI::add_timeout(interval_, &run<Scene>, this); }
  void stop() {
    GUI::remove_timeout(&run<Scene>, this);
    phase_ = 0;
    scene_.get().reveal(obj_);
    scene_.get().render();
  }
  // One tick: even phases hide, odd phases show; renders the scene.
  void tick() {
    std::int32_t const taken = phase_++;
    if (taken % 2 == 0)
      scene_.get().obscure(obj_);
    else
      scene_.get().reveal(obj_);
    scene_.get().render();
  }

  std::int32_t phase() const { return phase_; }
  double interval() const { return interval_; }
  const GeomObj& object() const { return obj_; }

private:
  GeomObj obj_;
  std::reference_wrapper<Scene> scene_;
  std::int32_t phase_;
  double interval_;
};

template <class Scene>
void run(void* blinker) {
  auto* b = static_cast<Blinker<Scene>*>(blinker);
  b->tick();
  GUI::repeat_timeout(b->interval(), &run<Scene>, blinker);
}

}  // namespace plenar
