#pragma once
// The shock search of ShockSearch on one locus at many speeds. Its speed
// function n - s d (n = [F].[G], d = |[G]|^2 of the shock from U0) takes n
// and d of a point from the law alone: the table evaluates them once per
// point, with the test whether the point lies within 3 / max_n_points_
// (weighted norm) of U0, and a search at a speed s walks the polylines as
// ShockSearch does (the same points, the same values n - s d, the same
// Newton solves from the midpoints), so it finds the same states, bit for
// bit, in the same order.
#include <cstddef>
#include <list>
#include <vector>

#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"

class ShockSpeedTable {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Polylines = std::list<std::list<ConsPoint<2>>>;

  // The table of the polylines of the locus of refState; the polylines are
  // not kept.
  ShockSpeedTable(ConsLaw<2> const& law, Scales<2> const& scales, Polylines const& polylines,
                  DVec const& refState);

  // Appends the states of shocks from the reference state at the speed
  // (forward sense) that the search finds, polyline by polyline.
  void search(ConsLaw<2> const& law, Scales<2> const& scales, double speed, std::vector<DVec>& found) const;

  DVec const& refState() const { return refState_; }

private:
  struct Sample {
    DVec U{0.0};
    double n = 0.0, d = 0.0;
    bool nearRef = false;
  };
  DVec refState_;
  std::vector<Sample> samples_;
  // One past the last sample of each polyline of two or more points (the
  // others are not searched).
  std::vector<std::size_t> lineEnds_;
};
