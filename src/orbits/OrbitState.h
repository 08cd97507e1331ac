#pragma once
// The moving window of an orbit being integrated: the previous, current and
// next point, the current and next time, and the number of integrator steps
// taken. The orbit and all its stopping criteria share one state; the
// step-size control writes the next time.
#include <cstddef>
#include <cstdint>

#include "numerics/basics/FixedVector.h"

template <std::size_t N>
class OrbitState {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  DVecN prevPoint() const { return prevPoint_; }
  DVecN currPoint() const { return currPoint_; }
  DVecN nextPoint() const { return nextPoint_; }
  double currTime() const { return currTime_; }
  double nextTime() const { return nextTime_; }
  std::uint64_t numberOfSteps() const { return numberOfSteps_; }

  void setPrevPoint(DVecN const& p) { prevPoint_ = p; }
  void setCurrPoint(DVecN const& p) { currPoint_ = p; }
  void setNextPoint(DVecN const& p) { nextPoint_ = p; }
  void setCurrTime(double t) { currTime_ = t; }
  void setNextTime(double t) { nextTime_ = t; }
  void setNumberOfSteps(std::uint64_t n) { numberOfSteps_ = n; }

  void setUp(DVecN const& prev, DVecN const& curr, DVecN const& next, double currTime, double nextTime,
             std::uint64_t numberOfSteps) {
    prevPoint_ = prev;
    currPoint_ = curr;
    nextPoint_ = next;
    currTime_ = currTime;
    nextTime_ = nextTime;
    numberOfSteps_ = numberOfSteps;
  }

private:
  DVecN prevPoint_;
  DVecN currPoint_;
  DVecN nextPoint_;
  double currTime_ = 0.0;
  double nextTime_ = 0.0;
  std::uint64_t numberOfSteps_ = 1;
};
