#pragma once
// Bisection for a transitional (saddle-saddle) connection between two
// candidate states whose manifold crossings of a section line lie on
// opposite sides (crossing vectors of opposite sense).
//
// `findOrbitIntersections(state, crossVector, gap)` evaluates one candidate:
// the side on which the left state's crossing lies (a unit vector along the
// section line) and the distance between the two crossings. `execute`
// replaces the end whose side the middle point shares until the gap is
// below the tolerance or the bracket is shorter than the minimum increment.
// A middle point on neither side (crossing vector orthogonal to both ends)
// halves the step size and the minimum increment and doubles the cap, and
// the sixth such case ends the bisection with IntegrationProblem. At most
// `maxIterations_` middle points are evaluated: a middle point that never
// moves an end (as one that lands on or beyond an end of a curve would)
// cannot keep the loop running.
#include <cstddef>
#include <cstdint>

#include "numerics/basics/FixedVector.h"
#include "settings/OrbitEnums.h"

template <std::size_t N>
class TransitionalBisection;

template <>
class TransitionalBisection<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  TransitionalBisection(double ssGapTol, double stepSize, double minNormIncrement, std::uint64_t maxIterations);
  virtual ~TransitionalBisection() = default;

  virtual TransitionalStatus findOrbitIntersections(DVec const& state, DVec& crossVector, double& gap) = 0;
  virtual DVec calculateMiddlePoint(DVec const& a, DVec const& b);

  // Bisects [prev_, next_] given the crossing vectors at both ends.
  void execute();

  DVec prev_{0.0};
  DVec next_{0.0};
  DVec middlePoint_{0.0};
  DVec prevCrossVector_{0.0};
  DVec nextCrossVector_{0.0};
  TransitionalStatus status_ = TransitionalStatus::BisectionHasNotConverged;
  double ssGapTol_;
  double stepSize_;
  double minNormIncrement_;
  std::uint64_t maxIterations_;
  // Middle points evaluated by the last `execute`.
  std::uint64_t middlePoints_ = 0;
};
