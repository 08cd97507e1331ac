// The command windows of a run in the fixed window behaviour (the default):
// one application object for the whole program, its GUI started as the
// program starts it. The settings and commands tab windows stand at their
// places with their pages in order, every page control follows the settings
// it binds and no other, the settings panel and tab stay in step, and the
// state selection makes a picked point the current state.
#include "PanelFixture.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Value_Input.H>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "kestra/LabeledWidget.h"
#include "plenar/Point.h"
#include "commands/PanelCreatorCommand.h"
#include "app/GUILoop.h"
#include "app/startGUI.h"
#include "commands/QuitCommand.h"
#include "gui/MainPanel.h"
#include "app/RunWindows.h"
#include "gui/SettingsPanel.h"
#include "app/SplitTabsCommands.h"
#include "app/SplitTabsSettings.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/Table.h"

namespace {

class RunWindows : public Panels {
protected:
  static void SetUpTestSuite() {
    Panels::SetUpTestSuite();
    // "Quit" is the program's own command; this run enrols it as the
    // program does.
    zul().commandFactory.enroll<QuitCommand>("Quit", GUILoop::stop);
    plenar::GUI::windowBehavior(plenar::GUI::Fixed);
    Output quiet;
    startGUI(zul(), io());
    settle();
  }
  void SetUp() override {
    Panels::SetUp();
    // The default page of each window.
    settingsWindow().tabs().value(&settingsWindow().main.flow());
    commandsWindow().tabs().value(&commandsWindow().hugoniot.flow());
  }
  static inline bool const toggles_ = false;
  static SplitTabsSettings& settingsWindow() { return splitTabsSettings(zul(), io()); }
  static SplitTabsCommands& commandsWindow() { return splitTabsCommands(zul()); }
  // The echoed lines of a command line, run as the parser runs it.
  static std::string echo(std::string const& line) {
    StreamCapture out(std::cout);
    Parser::parse_line(line, true, false);
    settle();
    return out.str();
  }
};

std::vector<std::string> pageTitles(plenar::TabsWin& window) {
  std::vector<std::string> titles;
  for (int i = 0; i < window.tabs().children(); ++i)
    if (plenar::Tab* page = plenar::Tab::of(*window.tabs().child(i))) titles.push_back(page->display_label());
  return titles;
}

// The label a control is known by: its own, else the text of the label
// field of the labelled row that holds it.
std::string knownLabel(Fl_Widget& w) {
  if (w.label() && *w.label()) return w.label();
  for (Fl_Group* g = w.parent(); g; g = g->parent())
    if (auto* row = dynamic_cast<plenar::LabeledWidget*>(g)) return row->labelField().value();
  return "";
}

// The value a control shows, as text; empty for what is not a control.
std::string shownValue(Fl_Widget& w) {
  if (auto* c = dynamic_cast<Fl_Choice*>(&w)) return c->text() ? c->text() : "";
  if (auto* v = dynamic_cast<Fl_Value_Input*>(&w)) return std::to_string(v->value());
  if (auto* i = dynamic_cast<Fl_Input*>(&w)) return i->value();
  if (auto* b = dynamic_cast<Fl_Button*>(&w)) return b->value() ? "on" : "off";
  return "";
}

// Every control of a group in tree order: "where|label" -> value, where
// names the page or panel and a running number keeps equal labels apart.
using Controls = std::map<std::string, std::string>;

void collect(Fl_Group& group, std::string const& where, Controls& controls, int& n) {
  for (int i = 0; i < group.children(); ++i) {
    Fl_Widget& w = *group.child(i);
    if (Fl_Group* sub = w.as_group(); sub && !dynamic_cast<Fl_Value_Input*>(&w)) {
      collect(*sub, where, controls, n);
      continue;
    }
    std::string const value = shownValue(w);
    if (dynamic_cast<Fl_Output*>(&w)) continue;  // a label field
    if (dynamic_cast<Fl_Choice*>(&w) || dynamic_cast<Fl_Input*>(&w) || dynamic_cast<Fl_Value_Input*>(&w) ||
        dynamic_cast<Fl_Button*>(&w)) {
      std::ostringstream key;
      key << where << "|" << knownLabel(w) << "#" << n++;
      controls[key.str()] = value;
    }
  }
}

Controls controlsOf(plenar::TabsWin& window, Controls controls = {}) {
  for (int i = 0; i < window.tabs().children(); ++i)
    if (plenar::Tab* page = plenar::Tab::of(*window.tabs().child(i))) {
      int n = 0;
      collect(page->group(), page->display_label(), controls, n);
    }
  return controls;
}

// "where|label" of each control whose value differs.
std::multiset<std::string> changed(Controls const& before, Controls const& after) {
  std::multiset<std::string> keys;
  for (auto const& [key, value] : after) {
    auto const it = before.find(key);
    if (it == before.end() || it->second != value) keys.insert(key.substr(0, key.rfind('#')));
  }
  return keys;
}

}  // namespace

TEST_F(RunWindows, TheFixedBehaviourShowsBothTabWindowsAtTheirPlacesAndNoMainPanel) {
  using plenar::GUI;
  SplitTabsSettings& settings = settingsWindow();
  SplitTabsCommands& commands = commandsWindow();
  EXPECT_TRUE(settings.showing());
  EXPECT_TRUE(commands.showing());
  EXPECT_EQ(settings.display_label(), "ZUL: Tamsin Model Settings");
  EXPECT_EQ(commands.display_label(), "ZUL: Tamsin Model Commands");
  EXPECT_FALSE(mainPanelBuilt());
  // The row height at full scale: the plot windows halve the toolkit's
  // scaling factor while they are built and restore it.
  unsigned const B = GUI::default_border_thickness, R = GUI::default_height_one_row;
  unsigned const T = (GUI::default_frame_width - 2 * B) / 2;
  EXPECT_EQ(settings.x(), B);
  EXPECT_EQ(settings.y(), B);
  EXPECT_EQ(commands.x(), B + T);
  EXPECT_EQ(commands.y(), B);
  for (plenar::TabsWin* w : {static_cast<plenar::TabsWin*>(&settings), static_cast<plenar::TabsWin*>(&commands)}) {
    EXPECT_EQ(w->width(), T);
    EXPECT_EQ(w->height(), 16 * R);
    EXPECT_EQ(w->tabs().tabHeight(), R);
  }
  // The state-space window is shown too.
  EXPECT_TRUE(zul().plotWindows.stateSpaceWindow_.showing());
  // A second call builds nothing: the same windows, whatever it is given.
  std::multiset<std::string> const titles = shownTitles();
  EXPECT_EQ(&splitTabsSettings(zul(), io()), &settings);
  EXPECT_EQ(&splitTabsCommands(zul()), &commands);
  EXPECT_EQ(shownTitles(), titles);
}

TEST_F(RunWindows, PagesStandInTheirOrder) {
  EXPECT_EQ(pageTitles(settingsWindow()),
            (std::vector<std::string>{"Main", "Tamsin", "Domain", "WorkAreas", "Ext. WorkAreas", "4D WorkAreas",
                                      "Raref. Orbits", "Profile Orbits", "Trans. Grid", "Trans. Settings",
                                      "Command Mods", "Settings"}));
  EXPECT_EQ(pageTitles(commandsWindow()),
            (std::vector<std::string>{"Hugoniot Loci", "Fund. Curves", "Wave Curves", "Simulations",
                                      "Bifurcation Loci", "Extensions", "Orbits", "Teach Orbits", "Transitional",
                                      "Teach Trans.", "Table", "Construct"}));
}

TEST_F(RunWindows, OnlyTheBifurcationLociPageOffersTheBoundaryExtension) {
  ASSERT_TRUE(zul().boundary.boundaryExtensions());
  // The bifurcation loci's page gets the model's flag; the extensions' page
  // is given it unset, so it has no "Boundary" button.
  EXPECT_NE(commandsWindow().bifurcationLoci.commands.boundaryExtension, nullptr);
  EXPECT_EQ(commandsWindow().extensions.commands.boundary, nullptr);
}

// Each line gives one setting a value it does not hold; the controls that
// change are exactly those that bind it, on every page and in the settings
// panel, each listed as "page|label".
TEST_F(RunWindows, EverySettingShowsInTheControlsThatBindItAndInNoOther) {
  // The panel as the line "Settings..." makes it.
  PanelCreatorCommand<SettingsPanel> open(zul().panelFactory, toggles_);
  open.execute("Settings...");
  settle();
  std::shared_ptr<SettingsPanel> const panel = open.panel();
  ASSERT_NE(panel, nullptr);
  auto const everything = [&] {
    Controls c = controlsOf(commandsWindow(), controlsOf(settingsWindow()));
    int n = 0;
    collect(panel->panel().group(), "panel", c, n);
    return c;
  };
  using Set = std::multiset<std::string>;
  struct Row {
    Insertable const& setting;
    std::string line;
    Set expected;
  };
  std::vector<Row> const rows = {
      // The settings page and the settings panel.
      {zul().lowerLeftAreaPlot.notifier_, "LowerLeft Area Plot: ParamSpace", {"Settings|LowerLeft Area Plot: ", "panel|LowerLeft Area Plot: "}},
      {zul().rightAreaPlot.notifier_, "Right Area Plot: LeftProjection", {"Settings|Right Area Plot: ", "panel|Right Area Plot: "}},
      {zul().calcMode.notifier_, "Calculation Mode: General", {"Settings|Calculation Mode: ", "panel|Calculation Mode: "}},
      {zul().parallelMode.notifier_, "Parallel Mode: Parallel", {"Settings|Parallel Mode: ", "panel|Parallel Mode: "}},
      {zul().commandButtonState.notifier_, "Command Button State: NextAction", {"Settings|Command Button State: ", "panel|Command Button State: "}},
      {io().ignoreInputPanels.notifier_, "Ignore Input Panels: 1", {"Settings|Ignore Input Panels", "panel|Ignore Input Panels"}},
      {io().omitOutputPanels.notifier_, "Omit Output Panels: 1", {"Settings|Omit Output Panels", "panel|Omit Output Panels"}},
      {zul().axesLabelsToggleGroup.notifier_, "Axes Labels Toggle Group: 111011", {"Settings|StateSpeed", "panel|StateSpeed"}},
      {zul().axesLabelsSize.notifier_, "Axes Labels Size: 0.0625", {"Settings|Axes Labels Size", "panel|Axes Labels Size"}},
      {zul().numberOfAxesLabels.notifier_, "Number of Axes Labels: 7", {"Settings|Number of Axes Labels", "panel|Number of Axes Labels"}},
      {zul().lineWidth.notifier_, "LineWidth: Thick", {"Settings|LineWidth: ", "panel|LineWidth: "}},
      {zul().stippleFactor.notifier_, "Stipple Factor: 3.5", {"Settings|Stipple Factor", "panel|Stipple Factor"}},
      // The other settings pages.
      {zul().labelText.notifier_, "Label Text: a label", {"Main|Label Text: "}},
      {io().inputMode.notifier_, "Input Mode: TextOnce", {"Main|Input Mode: "}},
      {zul().rarefactionStepSize.notifier_, "Rarefaction Step Size: 0.0123", {"Raref. Orbits|Rarefaction Step Size"}},
      {zul().rarefactionMaxIntegrationSteps.notifier_, "Rarefaction Max Integration Steps: 4321", {"Raref. Orbits|Rarefaction Max Integration Steps"}},
      {zul().profileArrowSpacing.notifier_, "Profile Arrow Spacing: 0.0456", {"Profile Orbits|Profile Arrow Spacing"}},
      {zul().profileSSGapTolerance.notifier_, "Profile SS Gap Tolerance: 0.00789", {"Profile Orbits|Profile SS Gap Tolerance"}},
      {zul().adjugateChoice.notifier_, "Adjugate Choice: UseAdjugate",
       {"Profile Orbits|Adjugate Choice: ", "Tamsin|Adjugate Choice: "}},
      {zul().transitionalGridResolution.notifier_, "Transitional Grid Resol.: 2 11 13", {"Trans. Grid|sw", "Trans. Grid|so"}},
      {zul().showSSNBisectionSteps.notifier_, "Show SSN Bisection Steps: 1", {"Trans. Settings|Show SSN Bisection Steps"}},
      {zul().transCorrespViewMode.notifier_, "Trans. Corresp. View Mode: Hugoniot", {"Trans. Settings|Trans. Corresp. View Mode: "}},
      {zul().pointFrequency.notifier_, "Point Frequency: 17", {"Command Mods|Point Frequency"}},
      {zul().saveCurtain.notifier_, "Save Curtain: 1", {"Command Mods|Save Curtain"}},
      // The law's page, the domain and the work areas: each work-area page
      // edits its own work area.
      {zul().weakShockRelativeTolerance.notifier_, "Weak Shock Relative Tolerance: 0.000123",
       {"Tamsin|Weak Shock Relative Tolerance"}},
      {zul().speedIntervalSetting.notifier_, "Speed Interval: 2 -1.5 2.5", {"Domain|Min", "Domain|Max"}},
      {zul().workAreaResolution.notifier_, "WorkArea Resol.: 2 31 33", {"WorkAreas|sw", "WorkAreas|so"}},
      {zul().parameterResolution1D.notifier_, "1D Parameter Resol.: 41", {"WorkAreas|1D Parameter Resol."}},
      {zul().extensionWorkAreaResolution.notifier_, "Extension WorkArea Resol.: 2 35 37",
       {"Ext. WorkAreas|sw", "Ext. WorkAreas|so"}},
      {zul().leftWorkAreaResolution.notifier_, "Left WorkArea Resol.: 2 43 45",
       {"4D WorkAreas|sw", "4D WorkAreas|so"}},
      {zul().rightWorkAreaResolution.notifier_, "Right WorkArea Resol.: 2 47 49",
       {"4D WorkAreas|sw", "4D WorkAreas|so"}},
      // The commands pages: a setting that several features read shows on
      // each of their pages.
      {zul().sense.notifier_, "Sense: Backward", {"Hugoniot Loci|Sense: ", "Fund. Curves|Sense: ", "Wave Curves|Sense: "}},
      {zul().contourAlgorithm.notifier_, "Contour Algorithm: JetValues", {"Hugoniot Loci|Contour Algorithm: "}},
      {zul().hugoniotAttributes.notifier_, "Hugoniot Attributes: 11101", {"Hugoniot Loci|Arrows"}},
      {zul().family.notifier_, "Family: Fast",
       {"Fund. Curves|Family: ", "Wave Curves|Family: ", "Bifurcation Loci|Family: ", "Extensions|Family: "}},
      {zul().signsChoice.notifier_, "Signs Choice: --", {"Fund. Curves|Signs Choice: ", "Bifurcation Loci|Signs Choice: ",
                            "Extensions|Signs Choice: "}},
      {zul().characteristicSide.notifier_, "Characteristic Side: Curve", {"Bifurcation Loci|Characteristic Side: ", "Extensions|Characteristic Side: "}},
      {zul().extensionProjection.notifier_, "Extension Projection: Both", {"Bifurcation Loci|Extension Projection: ", "Extensions|Extension Projection: "}},
      {zul().maxWaveCurveSegments.notifier_, "Max Wave Curve Segments: 12", {"Wave Curves|Max Wave Curve Segments"}},
      {zul().waveCurveProjection.notifier_, "WaveCurve Projection: Both", {"Wave Curves|WaveCurve Projection: "}},
      {zul().finalSimulationTime.notifier_, "Final Simulation Time: 0.77", {"Simulations|Final Simulation Time"}},
      {zul().exclusionFactor4D.notifier_, "Exclusion Factor 4D: 0.0333", {"Bifurcation Loci|Exclusion Factor 4D"}},
      {zul().correspondenceMode.notifier_, "Correspondence Mode: SecondEquil", {"Extensions|Correspondence Mode: "}},
      {zul().incrementMode.notifier_, "Increment Mode: Decrease", {"Orbits|Increment Mode: "}},
      {zul().profileFlowResolution.notifier_, "Profile Flow Resol.: 2 21 23", {"Orbits|sw", "Orbits|so"}},
      // The rest of both tables.
      {io().textInputMode.notifier_, "Text Input Mode: Speed", {"Main|Text Input Mode: "}},
      {zul().zeroFluxAbsoluteTolerance.notifier_, "Zero Flux Absolute Tolerance: 0.000321",
       {"Tamsin|Zero Flux Absolute Tolerance"}},
      {zul().arclengthIntervalSetting.notifier_, "Arclength Interval: 2 -7 7", {"Domain|Min", "Domain|Max"}},
      {zul().extensionParameterResolution1D.notifier_, "Extension 1D Parameter Resol.: 43",
       {"Ext. WorkAreas|Extension 1D Parameter Resol."}},
      {zul().rarefactionODEIntegrator.notifier_, "Rarefaction ODE Integrator: LSODE",
       {"Raref. Orbits|Rarefaction ODE Integrator: "}},
      {zul().rarefactionSteppingMode.notifier_, "Rarefaction Stepping Mode: ConstParamIncr",
       {"Raref. Orbits|Rarefaction Stepping Mode: "}},
      {zul().profileEquilibriumPerturbation.notifier_, "Profile Equilibrium Perturbation: 0.00345",
       {"Profile Orbits|Profile Equilibrium Perturbation"}},
      {zul().viscosityMatrixType.notifier_, "Viscosity Matrix Type: Constant",
       {"Profile Orbits|Viscosity Matrix Type: ", "Tamsin|Viscosity Matrix Type: "}},
      {zul().ssConnCalcMode.notifier_, "Saddle to Saddle Conn. Calc. Mode: AnimCalcul",
       {"Trans. Settings|Saddle to Saddle Conn. Calc. Mode: "}},
      {zul().showSSBisectionSteps.notifier_, "Show SS Bisection Steps: 1", {"Trans. Settings|Show SS Bisection Steps"}},
      {zul().transitionalGridCalculation.notifier_, "Transitional Grid Calculation: 1",
       {"Trans. Settings|Transitional Grid Calculation"}},
      {zul().transitionalAttributes.notifier_, "Transitional Attributes: 11110", {"Trans. Settings|Color"}},
      {zul().listenerAutomaticSaving.notifier_, "Listener Automatic Saving: 1",
       {"Command Mods|Listener Automatic Saving"}},
      {zul().outputStyle.notifier_, "Output Style: MatlabData", {"Command Mods|Output Style: "}},
      {zul().hugoniotProjection.notifier_, "Hugoniot Projection: Left", {"Hugoniot Loci|Hugoniot Projection: "}},
      {zul().speedDisplayChoices.notifier_, "Speed Display Choices: 110", {"Hugoniot Loci|Shock Speed"}},
      {zul().swapStates.notifier_, "Swap States: Never", {"Hugoniot Loci|Swap States: "}},
      {zul().stepwiseVerifyConnection.notifier_, "Stepwise Verify Connection: 1",
       {"Fund. Curves|Stepwise Verify Connection"}},
      {zul().rarefactionFlowResolution.notifier_, "Rarefaction Flow Resol.: 2 51 53",
       {"Fund. Curves|sw", "Fund. Curves|so"}},
      {zul().rarefactionCurveAttributes.notifier_, "Rarefaction Curve Attributes: 11110", {"Fund. Curves|Color"}},
      {zul().transWaveCurveConnCalcMode.notifier_, "Trans. Wave Curve Conn. Calc. Mode: AnimCalcul",
       {"Wave Curves|Trans. Wave Curve Conn. Calc. Mode: "}},
      {zul().spaceMeshPoints.notifier_, "Space Mesh Points: 333", {"Simulations|Space Mesh Points"}},
      {zul().riemannSimLeftState.notifier_, "Riemann Sim. UL: 2 0.1 0.2", {"Simulations|swl", "Simulations|sol"}},
      {zul().boundarySide.notifier_, "Boundary Side: WO", {"Bifurcation Loci|Boundary Side: "}},
      {zul().doubleSonicProjection.notifier_, "Double Sonic Projection: Both",
       {"Bifurcation Loci|Double Sonic Projection: "}},
      {zul().secondaryBifurcationProjection.notifier_, "Secondary Bifurcation Projection: Both",
       {"Bifurcation Loci|Secondary Bifurcation Projection: "}},
      {zul().inflectionAttributes.notifier_, "Inflection Attributes: 11110", {"Bifurcation Loci|Color"}},
      {zul().exclusionFactor3D.notifier_, "Exclusion Factor 3D: 0.0444", {"Extensions|Exclusion Factor 3D"}},
      {zul().extensionCurveAttributes.notifier_, "Extension Curve Attributes: 11110", {"Extensions|Color"}},
      {zul().eigenvectorsInfo.notifier_, "Eigenvectors Info: On", {"Orbits|Eigenvectors Info: "}},
      {zul().flowConnCalcMode.notifier_, "Flow Conn. Calc. Mode: AnimCalcul", {"Orbits|Flow Conn. Calc. Mode: "}},
      {zul().profileOrbitAttributes.notifier_, "Profile Orbit Attributes: 11110", {"Orbits|Color"}},
      {zul().isPoincareSegmentEnabled.notifier_, "Is Poincare Segment Enabled: 1",
       {"Orbits|Is Poincare Segment Enabled"}},
  };
  // An empty label cannot be typed (a line without a value names the
  // setting): the label starts with a text of its own.
  run("Label Text: earlier");
  for (Row const& row : rows) {
    // The setting's own line puts it back afterwards, moving the same
    // controls back.
    std::ostringstream old;
    row.setting.insert(old);
    std::string restore = old.str();
    restore.pop_back();
    if (restore == row.line) {
      ADD_FAILURE() << row.line << " is the setting's own value";
      continue;
    }
    Controls const before = everything();
    run(row.line);
    settle();
    Controls const after = everything();
    EXPECT_EQ(changed(before, after), row.expected) << row.line;
    run(restore);
    settle();
    EXPECT_EQ(changed(after, everything()), row.expected) << restore;
    EXPECT_EQ(changed(before, everything()), Set{}) << restore;
  }
  open.execute("Settings...");
  settle();
  zul().labelText.value_.clear();
  zul().labelText.notifier_.notify();
}

TEST_F(RunWindows, TheSettingsPanelAndTabStayInStepAndTheirLinesReplay) {
  SettingsTab& tab = settingsWindow().settings;
  run("LowerLeft Area Plot: CharPaths");
  run("Axes Labels Toggle Group: 111111");
  PanelCreatorCommand<SettingsPanel> command(zul().panelFactory, toggles_);
  command.execute("Settings...");
  settle();
  std::shared_ptr<SettingsPanel> const panel = command.panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(shownWindow("Settings"), nullptr);

  // "ParamSpace" chosen in the tab: one journal line, the panel follows,
  // and the lower-left area shows the parameter space.
  std::string lines;
  {
    StreamCapture out(std::cout);
    pick(tab.widgets.lowerLeftAreaPlot, 0, 1);
    settle();
    lines = out.str();
  }
  EXPECT_EQ(lines, "LowerLeft Area Plot: ParamSpace\n");
  EXPECT_STREQ(panel->widgets.lowerLeftAreaPlot.control(0).choice().text(), "ParamSpace");
  EXPECT_TRUE(zul().plotWindows.paramSpaceWindow_.showing());
  // "CharPaths" (bit 3) unchecked from all six on.
  std::string axes;
  {
    StreamCapture out(std::cout);
    toggle(tab.widgets.axesLabelsToggleGroup, 3, false);
    axes = out.str();
  }
  EXPECT_EQ(axes, "Axes Labels Toggle Group: 110111\n");
  EXPECT_EQ(panel->widgets.axesLabelsToggleGroup.control(0).button(3).value(), 0);

  // The lines replay: back to the old values, then the written lines.
  run("LowerLeft Area Plot: CharPaths");
  run("Axes Labels Toggle Group: 111111");
  for (std::string const& line : runfiles::lines(lines + axes)) run(line);
  EXPECT_EQ(zul().lowerLeftAreaPlot.value_, LowerLeftAreaPlot::ParamSpace);
  std::ostringstream bits;
  bits << zul().axesLabelsToggleGroup.value_;
  EXPECT_EQ(bits.str(), "110111");

  // The tab puts the size and count of the axes labels on a row of their
  // own; the panel beside the check buttons.
  auto const top = [](Fl_Widget& w) {
    int x = 0, y = 0;
    w.top_window_offset(x, y);
    return y;
  };
  settingsWindow().tabs().value(&tab.flow());
  settle();
  Fl_Widget& tabButton = tab.widgets.axesLabelsToggleGroup.control(0).button(0);
  Fl_Widget& panelButton = panel->widgets.axesLabelsToggleGroup.control(0).button(0);
  EXPECT_GE(top(tab.widgets.axesLabelsSize.control(0).input()), top(tabButton) + tabButton.h());
  EXPECT_LT(std::abs(top(panel->widgets.axesLabelsSize.control(0).input()) - top(panelButton)), panelButton.h());

  // A second "Settings..." closes the panel and lets it go.
  command.execute("Settings...");
  settle();
  EXPECT_EQ(command.panel(), nullptr);
  EXPECT_EQ(shownWindow("Settings"), nullptr);
  run("LowerLeft Area Plot: CharPaths");
  run("Axes Labels Toggle Group: 111111");
}

TEST_F(RunWindows, QuitInASettingsPageEndsTheLoopWithoutALine) {
  Fl::add_timeout(0.05, [](void*) { settingsWindow().settings.head.quit.proc(); });
  std::string out;
  {
    StreamCapture capture(std::cout);
    GUILoop::start();
    out = capture.str();
  }
  EXPECT_FALSE(GUILoop::eventLoop().running());
  EXPECT_EQ(out, "");
}

TEST_F(RunWindows, ASelectedStateBecomesTheCurrentStateAndIsNotStored) {
  std::size_t const stored = Table<GeomRepresentable>::tableList().size();
  std::size_t const json = JSONTable::size();
  std::size_t const drawn = zul().stateScene.list().size();
  CurrentStateSpeed<2>::unsetState("test");
  EXPECT_EQ(echo("Select State at point: 0.2 0.3"), "Select State at point: 0.2 0.3\n");
  EXPECT_TRUE(CurrentStateSpeed<2>::isStateSet_());
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[0], 0.2);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[1], 0.3);
  EXPECT_EQ(zul().stateScene.list().size(), drawn + 1);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().size(), stored);
  EXPECT_EQ(JSONTable::size(), json);
  // The picture in a space of three dimensions: the state, then 0.
  plenar::Space const space("three", 3);
  plenar::GeomObj const picture = zul().selectState.geomObj(space);
  auto const* point = dynamic_cast<plenar::ActualPoint const*>(picture.actual().get());
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->coords(), (std::vector<double>{0.2, 0.3, 0.0}));
  // The mouse form arms the state-space window; its clicks come as "-at point" lines.
  EXPECT_EQ(echo("Select State"), "Select State\n");
  echo("Reset Listener");
}

// The buttons of the settings pages: "Select View" writes its line and shows
// it in the head row's info display; "Reset View to Domain" gives the view
// the domain's corners, and its line does the same; "Optimize Speed Range"
// writes its line even while "Omit Output Panels" is on.
TEST_F(RunWindows, ThePagesButtonsWriteTheirLinesAndAct) {
  DomainViewTab& domain = settingsWindow().domain;
  std::string out;
  {
    StreamCapture capture(std::cout);
    domain.view.selectView.proc();
    settle();
    out = capture.str();
  }
  EXPECT_EQ(out, "Select View\n");
  EXPECT_EQ(domain.head.info.control(0).value(), "Select View");
  echo("Reset Listener");

  auto const corners = [](WorkArea<2> const& area) {
    return std::vector<double>{area.lower_[0], area.lower_[1], area.upper_[0], area.upper_[1]};
  };
  std::vector<double> const whole = corners(zul().domainWorkArea);
  for (bool const typed : {false, true}) {
    run("View LowerLeft Corner: 2 0.1 0.2");
    run("View UpperRight Corner: 2 0.5 0.6");
    ASSERT_NE(corners(zul().viewWorkArea), whole);
    {
      StreamCapture capture(std::cout);
      if (typed)
        Parser::parse_line("Reset View to Domain", true, false);
      else
        domain.view.resetViewToDomain.proc();
      settle();
      out = capture.str();
    }
    EXPECT_EQ(out.rfind("Reset View to Domain\n", 0), 0u) << out;
    EXPECT_EQ(corners(zul().viewWorkArea), whole) << typed;
  }

  run("Omit Output Panels: 1");
  {
    StreamCapture capture(std::cout);
    settingsWindow().model.consLaw.optimizeSpeedRange.proc();
    settle();
    out = capture.str();
  }
  run("Omit Output Panels: 0");
  EXPECT_EQ(out.rfind("Optimize Speed Range\n", 0), 0u) << out;
}
