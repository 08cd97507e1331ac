#pragma once
// Base of the reporters that draw: the plots (groups of solution components),
// their names and a wall-clock throttle that keeps the GUI from slowing down
// the time loop.

#include "Reporter.h"

#include <string>
#include <vector>

class PlotReporter : public Reporter {
public:
  PlotReporter();

  // Names the plot spaces after the axis and the component names, restarts the clock.
  void start() override;
  // True when more than `interval` seconds have passed since the last true answer.
  bool timetomake() override;
  void spaceRange() override;
  void spaceRange(double from, double to) override;

  double lastTime;                                   // wall-clock seconds
  std::vector<std::vector<unsigned long>> plotGroups;  // per plot, the components drawn
  std::string axisName;
  std::vector<std::string> componentNames;  // per plot, the vertical axis
  std::vector<std::string> spaceNames;
  double rangeFrom;
  double rangeTo;
  bool autoRange;
  double interval;  // seconds
};
