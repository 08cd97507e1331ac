#pragma once
// A wave-curve piece set by hand: a curve of given states and speeds, and a
// component of a given kind on it. The point of a speed lies on the first
// bond whose speeds enclose it (the one state of a reference state at any
// speed).
#include <memory>
#include <stdexcept>
#include <vector>

#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"

namespace listcurve {

using V2 = VecMat::FixedVector<double, 2>;

class ListCurve : public InterpCurve<2> {
public:
  ListCurve(WaveCurveType type, std::vector<V2> const& states, std::vector<double> const& speeds) : type_(type) {
    resizeStatesAndSpeeds(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) setStateAndSpeed(i, states[i], speeds[i]);
  }
  WaveCurveType const& waveCurveType() const override { return type_; }
  PointPtr interpolant(CurveIndex index) const override { return at(index, checks); }
  PointPtr interpolant(CurveIndex index, double t) const override { return interpolate(index, t, checks); }
  PointPtr interpolant(double speed, CurveIndex& index, double& t) const override {
    if (type_ == WaveCurveType::RefState) {
      index = 0;
      t = 0.0;
      return std::make_shared<StateSpeedPoint<2>>(states_.front(), speed);
    }
    for (std::size_t k = 0; k + 1 < states_.size(); ++k) {
      double const a = speeds_[k], b = speeds_[k + 1];
      if ((a <= speed && speed <= b) || (b <= speed && speed <= a)) {
        index = k;
        t = a == b ? 0.0 : (speed - a) / (b - a);
        return interpolate(index, t, checks);
      }
    }
    throw std::logic_error("speed not on the curve");
  }

private:
  static constexpr Checks checks{"n > 0", "i < n", "0 <= t <= 1"};
  WaveCurveType type_;
};

// A component of the given kind, family and sense on a ListCurve; its end
// points are the curve's first and last states.
class ListComponent : public WaveCurveComponent<2> {
public:
  ListComponent(WaveCurveType type, std::vector<V2> const& states, std::vector<double> const& speeds,
                Family family = Family::Slow, Sense sense = Sense::Forward, Ptr parent = nullptr)
      : WaveCurveComponent<2>(type, family, sense, std::move(parent)) {
    setCurve(std::make_shared<ListCurve>(type, states, speeds));
    if (!states.empty()) {
      setStart(states.front());
      setEnd(states.back());
    }
  }
};

}  // namespace listcurve
