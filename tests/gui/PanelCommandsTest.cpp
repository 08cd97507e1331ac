// Every panel command of the registration on a virtual display: the command
// that the command registry makes for the name is the panel command of the
// panel's class; running it opens a window of that class labelled with the
// panel's title; running it again closes and drops a toggling panel (a
// panel closed by its frame comes back as it was) and replaces a recreated
// one by a new window.
#include "PanelFixture.h"

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "WindowsPanelLines.h"
#include "commands/PanelCreatorCommand.h"
// The window layer includes X11 last.
#include "gui/BifurcationLociPanel.h"
#include "gui/BifurcationLociSettingsPanel.h"
#include "gui/CommandModifiersPanel.h"
#include "gui/ConsLawSettingsPanel.h"
#include "gui/ConstructionsPanel.h"
#include "gui/ConvergenceTestPanel.h"
#include "gui/DomainSettingsPanel.h"
#include "gui/ExtensionWorkAreaPanel.h"
#include "gui/ExtensionsPanel.h"
#include "gui/ExtensionsSettingsPanel.h"
#include "gui/FourDWorkAreaPanel.h"
#include "gui/FundamentalCurvesPanel.h"
#include "gui/FundamentalCurvesSettingsPanel.h"
#include "gui/HugoniotPanel.h"
#include "gui/HugoniotSettingsPanel.h"
#include "gui/ModelPanel.h"
#include "gui/OrbitConfigPanel.h"
#include "gui/OrbitsPanel.h"
#include "gui/OrbitsSettingsPanel.h"
#include "gui/ReadFromQmfFilePanel.h"
#include "gui/ReadSaveFileDialog.h"
#include "gui/RiemannSimulationConfigPanel.h"
#include "gui/RiemannSimulationPanel.h"
#include "gui/SettingsPanel.h"
#include "gui/TablePanel.h"
#include "gui/TeachingOrbitsPanel.h"
#include "gui/TeachingTransitionalPanel.h"
#include "gui/TolerancesSettingsPanel.h"
#include "gui/TransitionalGridPanel.h"
#include "gui/TransitionalPanel.h"
#include "gui/TransitionalSettingsPanel.h"
#include "gui/ViewPanel.h"
#include "gui/ViscSettingsPanel.h"
#include "gui/WaveCurveSettingsPanel.h"
#include "gui/WaveCurvesPanel.h"
#include "gui/WorkAreaPanel.h"
#include "gui/WorkAreasPanel.h"

namespace {

struct PanelRow {
  std::string line;
  std::string title;  // empty: a window without a title
  bool recreate = false;
  void (*check)(ZUL&, PanelRow const&) = nullptr;
};

// Whether the panel's window is on the screen.
bool onScreen(plenar::Frame& panel) { return panel.showing() && panel.shown() && panel.visible(); }

// The command the registry makes for the row's name, run as a line of that
// name runs it.
template <class P>
void opensItsPanel(ZUL& z, PanelRow const& row) {
  std::unique_ptr<Command> const made = z.commandFactory.create(row.line);
  auto* const command = dynamic_cast<PanelCreatorCommand<P>*>(made.get());
  ASSERT_NE(command, nullptr) << "the command is " << typeid(*made).name();
  command->execute(row.line);
  settle();
  std::shared_ptr<P> const first = command->panel();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(typeid(*first) == typeid(P)) << typeid(*first).name();
  EXPECT_TRUE(onScreen(*first));
  EXPECT_EQ(first->display_label(), row.title);
  if (!row.title.empty()) {
    EXPECT_EQ(shownWindow(row.title), static_cast<Fl_Window*>(first.get()));
  }

  command->execute(row.line);
  settle();
  if (row.recreate) {
    // The first window hidden and dropped, a new one shown.
    std::shared_ptr<P> const second = command->panel();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->showing());
    EXPECT_TRUE(onScreen(*second));
    EXPECT_EQ(second->display_label(), row.title);
    EXPECT_EQ(first.use_count(), 1) << "the command still holds the first panel";
    return;  // the command goes with its panel
  }
  // Closed and dropped: the panel goes with the command's hold on it.
  EXPECT_EQ(command->panel(), nullptr);
  EXPECT_FALSE(first->showing());
  EXPECT_EQ(first.use_count(), 1);
  if (!row.title.empty()) {
    EXPECT_EQ(shownWindow(row.title), nullptr);
  }
  // A third run opens a new panel; closed by its frame, it comes back as it
  // was; the next run closes it.
  command->execute(row.line);
  settle();
  std::shared_ptr<P> const third = command->panel();
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, first);
  EXPECT_TRUE(onScreen(*third));
  third->do_callback();
  settle();
  EXPECT_FALSE(third->showing());
  command->execute(row.line);
  settle();
  EXPECT_EQ(command->panel(), third);
  EXPECT_TRUE(onScreen(*third));
  command->execute(row.line);
  settle();
  EXPECT_EQ(command->panel(), nullptr);
  EXPECT_FALSE(third->showing());
}

template <class P>
PanelRow row(std::string const& line, std::string const& title, bool recreate = false) {
  return {line, title, recreate, &opensItsPanel<P>};
}

// A row of the lines the window tests share: the title is theirs.
template <class P>
PanelRow row(std::string const& line) {
  for (auto const& [shared, title] : windowsPanelLines())
    if (shared == line) return row<P>(line, title);
  return row<P>(line, "(not among the shared panel lines)");
}

// The panels of the registration with their classes, titles and recreate
// flags: those of the application's panel set-up, in its order, with the
// model's settings panels, then the read and save panels of every result
// with file commands and of every curve extension.
std::vector<PanelRow> registeredPanels() {
  std::vector<PanelRow> rows{
      row<ModelPanel>("Model..."),
      row<ViscSettingsPanel>("Viscosity Params Settings..."),
      row<TolerancesSettingsPanel>("Tolerances Settings..."),
      row<WorkAreasPanel>("WorkAreas..."),
      row<DomainSettingsPanel>("Domain Settings..."),
      row<ViewPanel>("View Settings..."),
      row<WorkAreaPanel>("WorkArea Settings..."),
      row<ExtensionWorkAreaPanel>("Extension WorkArea Settings..."),
      row<FourDWorkAreaPanel>("Left 4D WorkArea Settings..."),
      row<FourDWorkAreaPanel>("Right 4D WorkArea Settings..."),
      row<HugoniotPanel>("Hugoniot Loci...", "Hugoniot Loci"),
      row<HugoniotSettingsPanel>("Hugoniot Settings...", "Hugoniot Settings"),
      row<FundamentalCurvesPanel>("Fundamental Curves...", "Fundamental Curves"),
      row<FundamentalCurvesSettingsPanel>("Fundamental Curves Settings...", "Fundamental Curves Settings"),
      // The orbit configurations label their windows with their short
      // titles followed by " Orbits".
      row<OrbitConfigPanel>("Rarefaction Orbit Config...", "Rarefaction Orbits"),
      row<WaveCurvesPanel>("Wave Curves..."),
      row<WaveCurveSettingsPanel>("Wave Curve Settings..."),
      row<BifurcationLociPanel>("Bifurcation Loci...", "Bifurcation Loci"),
      row<BifurcationLociSettingsPanel>("Bifurcation Loci Settings...", "Bifurcation Loci Settings"),
      row<ExtensionsPanel>("Extensions...", "Extensions"),
      row<ExtensionsSettingsPanel>("Extension Settings...", "Extension Settings"),
      row<OrbitsPanel>("Orbits...", "Orbits"),
      row<OrbitsSettingsPanel>("Orbits Settings...", "Orbits Settings"),
      row<OrbitConfigPanel>("Profile Orbit Config...", "Profile Orbits"),
      row<TransitionalPanel>("Transitional...", "Transitional"),
      row<TransitionalGridPanel>("Transitional Grid...", "Transitional Grid"),
      row<TransitionalSettingsPanel>("Transitional Settings...", "Transitional Settings"),
      row<TeachingOrbitsPanel>("Teaching Orbits...", "Teaching Orbits"),
      row<TeachingTransitionalPanel>("Teaching Transitional...", "Teaching Transitional"),
      row<RiemannSimulationPanel>("Riemann Simulations...", "Riemann Simulations"),
      row<RiemannSimulationConfigPanel>("Riemann Simulation Config...", "Riemann Simulation Config"),
      row<TablePanel>("Table..."),
      row<ConstructionsPanel>("Constructions..."),
      row<SettingsPanel>("Settings...", "Settings"),
      row<CommandModifiersPanel>("Command Modifiers...", "Command Modifiers"),
      row<ConvergenceTestPanel>("Convergence Test..."),
      row<ReadFromQmfFilePanel>("Read Wave Curve From Qmf File...", "Read Wave Curve From Qmf File", true),
      row<ConsLawSettingsPanel>("ConsLaw Settings...")};
  // The file panels have no title and are made anew by every run.
  std::vector<std::string> files{"Hugoniot",         "Rarefaction Curve",     "Shock Curve",
                                 "Composite Curve",  "Wave Curve",            "Left Wave Curve",
                                 "Right Wave Curve", "Inflection",            "Coincidence",
                                 "BogdanovTakens",   "Double Sonic",          "Secondary Bifurcation",
                                 "Transitional Map", "Transitional Boundary", "Riemann Simulation"};
  for (std::string const curve :
       {"Hugoniot", "Shock Curve", "Composite Curve", "Wave Curve", "Left Wave Curve", "Right Wave Curve", "Boundary",
        "Inflection", "Coincidence", "BogdanovTakens", "Double Sonic", "Secondary Bifurcation",
        "Transitional Boundary", "Hugoniot WorkArea", "Shock Curve WorkArea", "Composite Curve WorkArea",
        "Wave Curve WorkArea", "Inflection WorkArea", "Coincidence WorkArea", "BogdanovTakens WorkArea",
        "Double Sonic WorkArea", "Secondary Bifurcation WorkArea", "Transitional Boundary WorkArea"})
    files.push_back(curve + " Extension");
  for (auto const& name : files) {
    rows.push_back(row<SaveToFilePanel>("Save " + name + "...", "", true));
    rows.push_back(row<ReadFromFilePanel>("Read " + name + "...", "", true));
  }
  return rows;
}

// The panel registry holds exactly the 114 panels of the table, each with a
// panel command of its name.
TEST_F(Panels, TheRegistryHoldsThePanelsOfTheTable) {
  std::set<std::string> expected;
  for (auto const& r : registeredPanels()) {
    EXPECT_TRUE(expected.insert(r.line).second) << r.line << " twice in the table";
    EXPECT_TRUE(zul().commandFactory.enrolled(r.line)) << r.line;
  }
  std::set<std::string> enrolled;
  for (auto const& [name, creator] : zul().panelFactory.creatorMap_) enrolled.insert(name);
  EXPECT_EQ(enrolled, expected);
}

// Each panel command opens its class with its title; a second run toggles
// or makes anew by its recreate flag.
TEST_F(Panels, EveryPanelCommandOpensItsClassWithItsTitleAndRecreateFlag) {
  StreamCapture err(std::cerr);
  for (auto const& r : registeredPanels()) {
    SCOPED_TRACE(r.line);
    r.check(zul(), r);
    settle();
  }
  EXPECT_EQ(err.str().find("WARNING"), std::string::npos) << err.str();
}

}  // namespace
