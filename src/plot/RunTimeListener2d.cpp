/*
 * Feeds each picked point to the command interpreter as a start line, then the command file's
 * lines.
 */
#include "plot/RunTimeListener2d.h"

#include <fstream>
#include <sstream>

#include "plot/PointListener.h"
#include "plot/applyInverseMapping.h"
#include "results/CommandLineHook.h"

RunTimeListener2d::RunTimeListener2d(plenar::Map const& map, std::string fileName)
    : map_(map), fileName_(std::move(fileName)) {}

void RunTimeListener2d::button_proc(unsigned flags, double x, double y) {
  using namespace MouseFlags;
  // The release is ignored, so a click runs the construction once.
  if (plainLeft(flags) && (flags & Press)) process_info(x, y, false);
}

void RunTimeListener2d::drag_proc(unsigned flags, double x, double y) {
  if (flags & MouseFlags::LeftButton) process_info(x, y, false);
}

void RunTimeListener2d::process_info(double x, double y, bool) {
  // From here on x and y are state coordinates.
  applyInverseMapping(map_, x, y);
  state_[0] = x;
  state_[1] = y;
  std::ostringstream start;
  start << "Start: " << x << ' ' << y;
  CommandLineHook::parseLine(start.str(), true, true);
  // Opened anew each time, so edits to the file take effect at the next click.
  std::ifstream file(fileName_);
  if (!file) return;
  CommandLineHook::runLoop(file, true, true);
}
