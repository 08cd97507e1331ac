#pragma once
// Draws every report into 2-D plot windows of the scene library: the solution
// lives in a space whose first coordinates are the plotted values (one per
// plot) and whose last coordinate is the position; each plot window projects
// onto (position, its value).

#include "PlotReporter.h"

#include <plenar/Plot2d.h>
#include <plenar/Proj2dMap.h>
#include <plenar/SourceScene.h>
#include <plenar/Space.h>

#include <memory>
#include <string>
#include <vector>

class PlenarReporter : public PlotReporter {
public:
  // argc and argv are not used. The caller sets nGroups plot groups.
  PlenarReporter(int* argc, char** argv, std::string spaceName, unsigned long nGroups);
  ~PlenarReporter() override;

  void start() override;
  void make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
            bool final) override;
  void finish() override;

  plenar::Space space;
  plenar::SourceScene scene;
  std::vector<plenar::Space> plotSpaces;
  std::vector<std::shared_ptr<plenar::Proj2dMap>> maps;
  std::vector<std::shared_ptr<plenar::Plot2d>> plots;
};
