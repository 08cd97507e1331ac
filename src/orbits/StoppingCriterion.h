#pragma once
// A rule that ends an orbit.
//
// After every step the orbit asks its criteria in order whether to stop; the
// first that says so wins, its `bound()` point becomes the orbit's last
// point and its name tells the owner why the orbit ended. A criterion looks
// at the orbit's shared state: the current point y0 and the next point y1
// that the integrator has just produced. Values given by reference are read
// at each check, so they follow the settings.
#include <cstddef>
#include <exception>
#include <string>

#include "numerics/basics/FixedVector.h"
#include "orbits/OrbitState.h"

template <std::size_t N>
class StoppingCriterion {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  StoppingCriterion(OrbitState<N> const& state, std::string name);
  StoppingCriterion(StoppingCriterion const&) = default;
  StoppingCriterion& operator=(StoppingCriterion const&) = delete;
  virtual ~StoppingCriterion() = default;

  // The point that ends the orbit; asked right after `stop()` said stop,
  // with the state unchanged.
  virtual DVecN bound() const = 0;
  // Called on every criterion before a run: clears the applied flag.
  virtual void wasNotApplied() { applied_ = false; }
  // Whether the step from y0 to y1 must end the orbit.
  virtual bool check() const = 0;

  std::string getName() const { return name_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool wasApplied() const { return applied_; }
  // A copy of an orbit re-creates its criteria and takes over which of
  // them ended the orbit it was copied from.
  void setApplied(bool applied) const { applied_ = applied; }
  // False when disabled; otherwise the check, which sets the applied flag
  // when it says stop.
  // (Inline: the orbit asks every criterion after every step.)
  bool stop() const {
    if (!enabled_) return false;
    bool const stops = check();
    if (stops) applied_ = true;
    return stops;
  }

protected:
  OrbitState<N> const& state_;

private:
  std::string name_;
  bool enabled_ = true;
  mutable bool applied_ = false;
};

extern template class StoppingCriterion<2>;
