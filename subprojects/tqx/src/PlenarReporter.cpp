/*
 * Turns each report into polylines in one shared space and shows them through one projected window
 * per plot group. start builds the windows from the names its base class has just prepared, so the
 * base call comes first. make then fills a local scene, fits the ranges of the plots and replaces
 * the content of the shared scene that the windows are attached to.
 */
#include "PlenarReporter.h"

#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <plenar/Polyline.h>
#include <plenar/Scene.h>
#include <doral/nice_range.h>

#include <algorithm>
#include <limits>

using plenar::GUI;

PlenarReporter::PlenarReporter(int* argc, char** argv, std::string spaceName, unsigned long nGroups)
    : space(std::move(spaceName), static_cast<unsigned>(nGroups + 1)), scene(space) {
  (void)argc, (void)argv;
}

PlenarReporter::~PlenarReporter() {
  // Windows first, then what they look at.
  plots.clear();
  maps.clear();
  plotSpaces.clear();
}

void PlenarReporter::start() {
  PlotReporter::start();
  const std::size_t G = plotGroups.size();
  if (G == 0) return;
  // Windows left by an earlier run are shown again instead of being created a second time.
  if (!plots.empty()) {
    for (auto& p : plots) {
      p->hide();
      p->show();
    }
    return;
  }
  const GUI::WindowBehavior saved = GUI::windowBehavior();
  GUI::windowBehavior(GUI::Movable);
  for (std::size_t j = 0; j < G; ++j) {
    plotSpaces.emplace_back(spaceNames[j], 2u);
    maps.push_back(std::make_shared<plenar::Proj2dMap>(space, plotSpaces.back(), G, j, false));
    const std::string yLabel = j < componentNames.size() ? componentNames[j] : std::string("unknown");
    const unsigned uj = static_cast<unsigned>(j);
    // Windows stand side by side: the first is two widths in from default_x, each next one a width
    // and a gap further.
    const unsigned x = static_cast<unsigned>(GUI::default_x) + (uj + 2) * GUI::default_width +
                       uj * GUI::default_horizontal_space;
    const unsigned y = static_cast<unsigned>(GUI::default_y) + (3 * GUI::default_height) / 4;
    plots.push_back(std::make_shared<plenar::Plot2d>(plotSpaces.back(), axisName, yLabel, GUI::default_max_n_chars,
                                                     plenar::Frame::root(), x, y, GUI::default_width,
                                                     GUI::default_width));
    // Through the plot, so that the projection is followed by the plot's
    // scaling into its drawing box and a range change redraws the curves.
    plots.back()->attach(scene, *maps.back());
    plots.back()->show();
  }
  GUI::windowBehavior(saved);
}

void PlenarReporter::make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh,
                          double t, bool final) {
  (void)t, (void)final;
  const std::size_t G = plotGroups.size();
  if (G == 0) return;
  std::size_t L = 0;
  for (const auto& g : plotGroups) L = std::max(L, g.size());
  // Cells beyond the shortest component or the mesh are left out, so the cell indices below stay
  // in range.
  std::size_t P = mesh.size();
  for (const auto& s : solution) P = std::min(P, s.size());

  // Reversed limits: a plot that receives no value keeps smallest > largest and is skipped below.
  // A NaN compares false and leaves both limits unchanged.
  std::vector<double> largest(G, std::numeric_limits<double>::lowest());
  std::vector<double> smallest(G, std::numeric_limits<double>::max());

  plenar::Scene local(space);
  plenar::Polyline line(space, P);
  for (std::size_t l = 0; l < P; ++l) line[l][G] = mesh[l];
  for (std::size_t m = 0; m < L; ++m) {
    for (std::size_t j = 0; j < G; ++j) {
      // A group with fewer curves leaves coordinate j as the previous polyline had it, so its plot
      // repeats that curve.
      if (plotGroups[j].size() <= m) continue;
      const std::size_t k = plotGroups[j][m];
      if (k >= solution.size()) continue;
      for (std::size_t l = 0; l < P; ++l) {
        const double v = solution[k][l];
        line[l][j] = v;
        largest[j] = std::max(largest[j], v);
        smallest[j] = std::min(smallest[j], v);
      }
    }
    // The scene shares the body; the next write gives `line` a private copy.
    local.add(line);
  }

  for (std::size_t j = 0; j < G && j < plots.size(); ++j) {
    // Nothing was drawn in this plot: keep its range.
    if (!plots[j] || smallest[j] > largest[j]) continue;
    const double spread = largest[j] - smallest[j];
    plenar::Bounds2d b;
    b.xmin = autoRange && P > 0 ? mesh.front() : rangeFrom;
    b.xmax = autoRange && P > 0 ? mesh[P - 1] : rangeTo;
    // Values from 0 to 2 give the limits -0.3 and 2.3 before nice_range adjusts them.
    b.ymin = smallest[j] - 0.15 * spread;
    b.ymax = largest[j] + 0.15 * spread;
    if (autoRange && b.xmax > b.xmin) plenar::nice_range(b.xmin, b.xmax);
    if (b.ymax > b.ymin) plenar::nice_range(b.ymin, b.ymax);
    plots[j]->set_range(b);
  }

  // Without the clear, the curves of earlier reports would pile up under the new ones.
  scene.clear();
  scene.add(local);
  scene.render();
}

void PlenarReporter::finish() {}
