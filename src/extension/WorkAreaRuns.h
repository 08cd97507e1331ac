#pragma once
// The rule that cuts a line of states to a work area: each run of
// consecutive states inside the rectangle between the two corners (border
// included) becomes one curve; a run of fewer than two states is dropped.
#include <list>
#include <vector>

#include "numerics/basics/FixedVector.h"

class WorkAreaRuns {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  WorkAreaRuns(DVec const& lower, DVec const& upper, std::list<std::vector<DVec>>& out);
  WorkAreaRuns(WorkAreaRuns const&) = delete;
  WorkAreaRuns& operator=(WorkAreaRuns const&) = delete;
  // Closes the last run.
  ~WorkAreaRuns() { end(); }

  // The next state of the line.
  void add(DVec const& x);
  // The line ends here (the next state starts a new one).
  void end();

private:
  std::vector<DVec> rectangle_;
  std::list<std::vector<DVec>>& out_;
  std::vector<DVec> run_;
};
