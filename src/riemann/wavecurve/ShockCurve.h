#pragma once
// The shock curve of one family from a reference state: the part of the
// classified Hugoniot locus of the state made of Lax shocks of the family,
// each polyline oriented by its shock speeds (not increasing from first to
// last point for sense Forward, not decreasing for Backward; for any other
// sense every polyline is reversed).
//
// Every make asks the result factory for a new "Hugoniot" locus of its own
// (a StandaloneHugoniot<2>, which follows "Calculation Mode"), so the
// "RefState" locus of the run is left alone. When the product of that name
// is not such a locus the make warns and the curve stays empty.
//
// It has no text form of its own; its Matlab form (both Matlab styles) is
// the segment table of its polylines with their speeds and eigenvalues.
// store makes the reference state current with the speed of the first
// point; with keep it records a copy and its JSON under
// "Shock Curve at point: x y".
#include <list>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "commands/Factory.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "results/UnrecognizedResult.h"
#include "riemann/wavecurve/FundamentalCurve.h"
#include "riemann/wavecurve/ShockSelector.h"
#include "riemann/wavecurve/StandaloneHugoniot.h"

template <std::size_t N>
class ShockCurve;

template <>
class ShockCurve<2> : public FundamentalCurve<2> {
public:
  using Line = std::list<ClassPoint<2>>;
  using Lines = std::list<Line>;

  ShockCurve(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
             Scales<2> const& scales, DVec const& refState, Family const& family, Sense const& sense,
             CurveAttributes const& attributes, Projection const& projection, Interval const& interval);
  ShockCurve(ShockCurve const& other) = default;
  ShockCurve& operator=(ShockCurve const&) = delete;

  void make() override;
  void store(bool keep) override;
  void insertMatlab(std::ostream& os) const override;

  Lines const& curve() const { return curve_; }
  Scales<2> const& scales() const { return scales_; }
  std::shared_ptr<StandaloneHugoniot<2>> const& hugoniot() const { return hugoniot_; }

  // Reverses the polylines whose speeds run against the sense: for Forward
  // a polyline must not speed up from first to last point, for Backward it
  // must not slow down; for any other sense every polyline is reversed.
  // Speed gives a point's shock speed.
  template <class P, class Speed>
  static void orient(std::list<std::list<P>>& lines, Sense sense, Speed speed) {
    for (auto& line : lines) {
      if (line.empty()) continue;
      double const first = speed(line.front());
      double const last = speed(line.back());
      bool reverse = true;
      if (sense == Sense::Forward)
        reverse = first < last;
      else if (sense == Sense::Backward)
        reverse = first > last;
      if (reverse) line.reverse();
    }
  }

private:
  FactoryShared<Result, UnrecognizedResult> const& factory_;
  Scales<2> const& scales_;
  Interval const& interval_;
  Lines curve_;
  std::shared_ptr<StandaloneHugoniot<2>> hugoniot_;
  ShockSelector<2> selector_;
};

void to_json(nlohmann::json& j, ShockCurve<2> const& c);
