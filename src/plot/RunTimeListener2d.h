#pragma once
// The listener that replays a construction at the clicked state: a click
// (and every drag step) runs "Start: x y" and then the lines of a command
// file ("construction.commands" in the application), so that a prepared
// sequence of commands starts from wherever the user points. A file that
// cannot be opened is skipped; a "pause" line ends the construction.
#include <string>

#include "plenar/Map.h"
#include "plot/CompactListener2d.h"

class RunTimeListener2d : public CompactListener2d {
public:
  RunTimeListener2d(plenar::Map const& map, std::string fileName);

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;
  void process_info(double x, double y, bool keep) override;

  VecMat::FixedVector<double, 2> const& state() const { return state_; }

private:
  plenar::Map const& map_;
  std::string fileName_;
  VecMat::FixedVector<double, 2> state_;
};
