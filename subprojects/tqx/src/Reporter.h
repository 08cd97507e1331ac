#pragma once
// Receives the solution while the time loop runs. The driver calls `start`
// once per run, `timetomake` before every report (always, so that a timed
// reporter restarts its clock), `spaceRange` and `make` when a report is due
// and `finish` at the end of the run.

#include <vector>

class Reporter {
public:
  virtual ~Reporter() = default;
  virtual void start() = 0;
  virtual bool timetomake() = 0;
  // solution: one vector per unknown, one value per cell; mesh: the cell positions.
  virtual void make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
                    bool final) = 0;
  virtual void finish() = 0;
  // The x range of the next report follows the mesh ...
  virtual void spaceRange() {}
  // ... or is [from, to].
  virtual void spaceRange(double from, double to) { (void)from, (void)to; }
};
