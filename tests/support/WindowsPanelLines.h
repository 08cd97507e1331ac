#pragma once
// The lines that open the model, work-area, wave-curve, table,
// constructions and convergence-test panels, each with the title of the
// window it opens, in the order of the panel set-up: shared by the tests
// that open these panels in the test's own process and in a running
// program.
#include <string>
#include <vector>

struct PanelLine {
  std::string line;
  std::string title;
};

inline std::vector<PanelLine> const& windowsPanelLines() {
  static std::vector<PanelLine> const lines{
      {"Model...", "Model"},
      {"ConsLaw Settings...", "ConsLaw Settings"},
      {"Viscosity Params Settings...", "Viscosity Params Settings"},
      {"Tolerances Settings...", "Tolerances Settings"},
      {"WorkAreas...", "WorkAreas"},
      {"Domain Settings...", "Domain Settings"},
      {"View Settings...", "View Settings"},
      {"WorkArea Settings...", "WorkArea Settings"},
      {"Extension WorkArea Settings...", "Extension WorkArea Settings"},
      {"Left 4D WorkArea Settings...", "Left 4D WorkArea Settings"},
      {"Right 4D WorkArea Settings...", "Right 4D WorkArea Settings"},
      {"Wave Curves...", "Wave Curves"},
      {"Wave Curve Settings...", "Wave Curve Settings"},
      {"Table...", "Table"},
      {"Constructions...", "Constructions"},
      {"Convergence Test...", "Convergence Test"}};
  return lines;
}
