// The orbit, orbit-configuration, transitional, teaching and Riemann
// simulation windows on a virtual display, over the application object:
// what each panel and tab holds and in which rows, which setting each
// control follows, the lines the buttons send (plain, modified, in help
// mode, with output panels omitted), the panel lines that open them and the
// model's widgets in them. Windows whose settings the application does not
// have yet are bound to settings of the test.
#include "PanelFixture.h"
#include "PanelPresses.h"


#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "StreamCapture.h"
#include "kestra/TabsWin.h"
#include "TestWorkArea.h"
#include "settings/Monitor.h"
#include "settings/Primal.h"
#include "app/Model.h"
// The window layer includes X11 last.
#include "gui/MinimalModelWaveCurvesWidgets.h"
#include "gui/OrbitConfigPanel.h"
#include "gui/OrbitConfigTab.h"
#include "gui/OrbitsPanel.h"
#include "gui/OrbitsSettingsPanel.h"
#include "gui/OrbitsTab.h"
#include "gui/RiemannSimulationConfigPanel.h"
#include "gui/RiemannSimulationPanel.h"
#include "gui/RiemannSimulationTab.h"
#include "gui/TeachingOrbitsPanel.h"
#include "gui/TeachingOrbitsTab.h"
#include "gui/TeachingTransitionalPanel.h"
#include "gui/TeachingTransitionalTab.h"
#include "gui/TransitionalGridPanel.h"
#include "gui/TransitionalGridTab.h"
#include "gui/TransitionalPanel.h"
#include "gui/TransitionalSettingsPanel.h"
#include "gui/TransitionalSettingsTab.h"
#include "gui/TransitionalTab.h"
#include "kestra/TextWin.h"

namespace {

// The subscribers of each setting, for the controls a window binds.
std::vector<std::size_t> subscriberCounts(std::vector<Publisher const*> const& settings) {
  // The result keeps the order of the given list, so counts taken before and after a window is
  // built can be compared index by index. The pointers are borrowed: each setting must outlive the
  // call, and none may be null.
  std::vector<std::size_t> counts;
  for (auto const* s : settings) counts.push_back(s->subscriberCount());
  return counts;
}

// A control whose shown value the tests read as a number.
struct Shown {
  // Label printed when an expectation on this control fails, so that a mismatch inside a loop
  // names its control.
  std::string what;
  // Reads the control anew on each call, so one entry can be built once and still show a later
  // change of the setting.
  std::function<double()> value;
};
// Builds the reader for entry i of a control group, the first by default. The widget is captured
// by reference, so the result must not outlive its window. The conversion to double lets toggles,
// choices, counts and real numbers stand in one table and be compared with plain numbers.
template <class W>
Shown shown(std::string what, W& w, std::size_t i = 0) {
  return {std::move(what), [&w, i] { return double(w.control(i).value()); }};
}

// The transitional settings: the application's and two of the test's; the
// transitional grid and its resolution, the test's.
struct TransitionalSettings {
  // The four settings of the application are used through z; the remaining four objects are owned
  // here. Windows built from this object bind to both kinds, so a test declares it before its
  // windows: locals are destroyed in reverse order, and the controls then go before the settings
  // they follow.
  explicit TransitionalSettings(ZUL& z)
      : z(z), ssn("Show SSN Bisection Steps", false, false, true),
        gridCalculation("Transitional Grid Calculation", false, false, true), grid(Domain<2>(), "Transitional Grid"),
        resolution("Transitional Grid Resol.", std::span<unsigned long>(resolutionValues), {"u", "v"}, 2UL, 256UL) {}
  // Passes the same six notifiers in the same order as panel() below, which is what makes the two
  // windows mirror each other. The tab alone takes a creator as well, so a model's own widgets can
  // appear in it but not in the settings panel.
  std::unique_ptr<TransitionalSettingsTab> tab(plenar::Tabs& tabs, ModelTransWidgetsCreator const& creator) {
    return std::make_unique<TransitionalSettingsTab>(tabs, z.ssConnCalcMode.notifier_,
                                                     z.showSSBisectionSteps.notifier_, ssn.notifier_,
                                                     gridCalculation.notifier_, z.transCorrespViewMode.notifier_,
                                                     z.transitionalAttributes.notifier_, creator);
  }
  std::unique_ptr<TransitionalSettingsPanel> panel() {
    return std::make_unique<TransitionalSettingsPanel>(
        "Transitional Settings", z.ssConnCalcMode.notifier_, z.showSSBisectionSteps.notifier_, ssn.notifier_,
        gridCalculation.notifier_, z.transCorrespViewMode.notifier_, z.transitionalAttributes.notifier_);
  }
  // A reference, not a copy: the application object must stay alive as long as this one and the
  // windows built from it.
  ZUL& z;
  Primal<bool> ssn;
  Primal<bool> gridCalculation;
  TestWorkArea grid;
  // Must stay declared before the monitor below, whose constructor takes a span over these two
  // numbers. Members are initialised in declaration order, so with the two swapped the span would
  // be taken from a vector not yet constructed. Resizing the vector later would leave the span
  // dangling.
  std::vector<unsigned long> resolutionValues{20, 30};
  Monitor<unsigned long> resolution;
};

// ---- model widget creators --------------------------------------------------

// A model's transitional widgets: a button of its own.
using TestTransCreator = CountingCreator<ModelTransWidgetsCreator>;
// A bundle that hands out the test's transitional creator and the defaults
// for the rest.
class TestCreators : public ModelWidgetsCreatorsBase {
public:
  // Overrides one creator and inherits the others. The returned reference is to a member, so the
  // bundle must outlive whoever keeps it; the test reads the record of built widgets from that
  // same member.
  ModelTransWidgetsCreator const& modelTransWidgetsCreator() const override { return trans; }
  TestTransCreator trans{"Model Trans"};
};

// The first four creators must return a non-null object and yet leave the number of children in
// the group unchanged. The wave-curve creator is the exception among the defaults tried here: it
// adds four real buttons, so it is checked apart, by names, rows and sent lines.
TEST_F(Panels, TheDefaultCreatorsBuildTheirDefaultWidgets) {
  ModelWidgetsCreatorsBase const bundle;
  TestPanel panel;
  auto& g = panel.group();
  for (auto const* name : {"conservation law", "transitional", "transitional panel", "viscosity"}) {
    SCOPED_TRACE(name);
    int const before = g.group().children();
    // Each creator may return a different type. A shared pointer to void can hold any of them and
    // still destroys the object correctly, since the deleter is kept from the original pointer. If
    // no branch below matches the name it stays null and the check after the branches fails.
    std::shared_ptr<void> built;
    if (std::string(name) == "conservation law") built = bundle.modelConsLawWidgetsCreator().create(g);
    if (std::string(name) == "transitional") built = bundle.modelTransWidgetsCreator().create(g);
    if (std::string(name) == "transitional panel") built = bundle.modelTransitionalPanelCreator().create(g);
    if (std::string(name) == "viscosity") built = bundle.modelViscWidgetsCreator().create(g);
    EXPECT_NE(built, nullptr);
    EXPECT_EQ(g.group().children(), before) << "the default adds nothing";
  }
  std::shared_ptr<void> const waveCurves = bundle.modelWaveCurvesWidgetsCreator().create(g);
  // The cast from void is unchecked. It holds because the default creator builds exactly this
  // type; if that default changes, this line must change with it, or the reads below have
  // undefined behaviour.
  auto& w = *static_cast<MinimalModelWaveCurvesWidgets*>(waveCurves.get());
  panel.show();
  // The vertical positions compared below are read only after the window has been shown and
  // settled, so that they are those of the laid-out rows.
  settle();
  EXPECT_EQ(w.leftWaveCurve.name(), "Left Wave Curve");
  EXPECT_EQ(w.rightWaveCurve.name(), "Right Wave Curve");
  EXPECT_EQ(w.riemannProblem.name(), "Riemann Problem");
  EXPECT_EQ(w.transWaveCurveConnection.name(), "Trans. Wave Curve Conn.");
  EXPECT_EQ(w.rightWaveCurve.y(), w.leftWaveCurve.y());
  EXPECT_EQ(w.riemannProblem.y(), w.leftWaveCurve.y());
  EXPECT_GT(w.transWaveCurveConnection.y(), w.leftWaveCurve.y()) << "a row of its own";
  // In help mode the two wave curves show their pages, the others run.
  checkButtons(home_, {{&w.leftWaveCurve, "Left Wave Curve", true},
                       {&w.rightWaveCurve, "Right Wave Curve", true},
                       {&w.riemannProblem, "Riemann Problem", false},
                       {&w.transWaveCurveConnection, "Trans. Wave Curve Conn.", false}});
  panel.hide();
}

// A model's transitional widgets stand after the commands in the panel and
// the tabs that ask for them, one instance per window, and go with it.
TEST_F(Panels, AModelsTransitionalWidgetsStandInTheirWindowsAndGoWithThem) {
  // Declared outside the inner block on purpose: the windows built there use this creator, and its
  // record of built widgets is read once more after they are gone.
  TestCreators creators;
  // The creator is fetched through the base class, the way a window's owner sees it, so the test
  // also covers the virtual override and not just the member.
  ModelWidgetsCreatorsBase const& bundle = creators;
  auto const& creator = bundle.modelTransWidgetsCreator();
  TransitionalSettings s(zul());
  {
    TransitionalPanel panel("Transitional", creator, io().omitOutputPanels.value_);
    TeachingTransitionalPanel teaching("Teaching Transitional", creator, io().omitOutputPanels.value_);
    // A tab window each, so that each tab is laid out.
    TestTabs tabs, teachingTabs, settingsTabs;
    TransitionalTab tab(tabs.tabs(), creator);
    TeachingTransitionalTab teachingTab(teachingTabs.tabs(), creator);
    auto const settingsTabPage = s.tab(settingsTabs.tabs(), creator);
    auto& settingsTab = *settingsTabPage;
    for (auto* t : {&tabs, &teachingTabs, &settingsTabs}) t->window.show();
    settle();
    // One instance for each of the five windows that take the creator. The indices used below
    // follow the order of construction: 0 the panel, 1 the teaching panel, 2 the transitional tab,
    // 3 the teaching tab, 4 the settings tab. Reordering the declarations above shifts these
    // indices.
    ASSERT_EQ(creators.trans.built.size(), 5u);
    for (auto const& w : creators.trans.built) EXPECT_FALSE(w.expired());
    // The record holds weak pointers, and lock() yields a strong one that lives only to the end of
    // the expression using it. Storing its result in a variable of the outer scope would keep the
    // widgets alive and defeat the expiry check at the end.
    auto widgets = [&](std::size_t i) { return creators.trans.built[i].lock(); };
    // The panel: the model's button on the row after the commands, the two
    // panel buttons after it, side by side.
    int const modelRow = widgets(0)->button.y();
    // The correspondence button belongs to the last row of commands and so serves as the lower
    // edge of the commands: the model's row must lie below it and the panel buttons below that.
    // Larger y means further down the window.
    EXPECT_GT(modelRow, panel.commands.map.correspondence.y());
    EXPECT_GT(panel.grid.y(), modelRow);
    EXPECT_EQ(panel.settings.y(), panel.grid.y());
    // The teaching panel: the model's row, then each panel button on a row
    // of its own.
    int const teachingRow = widgets(1)->button.y();
    EXPECT_GT(teachingRow, teaching.commands.waveCurveBisectionSteps.y());
    EXPECT_GT(teaching.grid.y(), teachingRow);
    EXPECT_GT(teaching.settings.y(), teaching.grid.y());
    // The tabs: after the commands, after the settings.
    EXPECT_GT(widgets(2)->button.y(), tab.commands.map.correspondence.y());
    EXPECT_GT(widgets(3)->button.y(), teachingTab.commands.waveCurveBisectionSteps.y());
    EXPECT_GT(widgets(4)->button.y(), settingsTab.transitionalAttributes.control(0).y());
    // A model's button sends its line like the others.
    EXPECT_EQ(press(widgets(0)->button), std::vector<std::string>{"Model Trans"});
    panel.hide();
    teaching.hide();
  }
  // The tabs, the tab windows and the panels have been destroyed at the closing brace above. A
  // pointer that is still alive here would mean that something other than the window shares
  // ownership of the model's widgets.
  for (auto const& w : creators.trans.built) EXPECT_TRUE(w.expired()) << "the widgets go with their window";
}

// ---- orbits -----------------------------------------------------------------

std::unique_ptr<OrbitsSettingsPanel> orbitsSettingsPanel(ZUL& z) {
  // These are the same six notifiers, in the same order, as in orbitsTab() below. Both windows
  // therefore follow one set of settings, and a change in either can be seen in the other.
  return std::make_unique<OrbitsSettingsPanel>("Orbits Settings", z.eigenvectorsInfo.notifier_,
                                               z.incrementMode.notifier_, z.flowConnCalcMode.notifier_,
                                               z.profileOrbitAttributes.notifier_,
                                               z.isPoincareSegmentEnabled.notifier_, z.profileFlowResolution.notifier_);
}

// The tab is placed in the given tab group, which must outlive it. The tests declare the group
// first, so the tab is destroyed before it.
std::unique_ptr<OrbitsTab> orbitsTab(plenar::Tabs& tabs, ZUL& z) {
  return std::make_unique<OrbitsTab>(tabs, z.eigenvectorsInfo.notifier_, z.incrementMode.notifier_,
                                     z.flowConnCalcMode.notifier_, z.profileOrbitAttributes.notifier_,
                                     z.isPoincareSegmentEnabled.notifier_, z.profileFlowResolution.notifier_);
}

// The panel's commands on two rows and its two panel buttons; the settings
// panel's three rows; the tab's modifiers.
TEST_F(Panels, TheOrbitsWindowsHoldTheirWidgetsInRows) {
  auto& z = zul();
  OrbitsPanel panel("Orbits", io().omitOutputPanels.value_);
  auto settings = orbitsSettingsPanel(z);
  TestTabs tabs;
  auto const tab = orbitsTab(tabs.tabs(), z);
  tabs.window.show();
  settle();
  EXPECT_NE(shownWindow("Orbits"), nullptr);
  EXPECT_NE(shownWindow("Orbits Settings"), nullptr);
  EXPECT_EQ(tab->display_label(), "Orbits");
  auto const& c = panel.commands;
  // The buttons are listed by pointer so that one loop can compare a whole row with its first
  // button. Equal y values mean one row; the order from left to right is not checked.
  std::vector<CommandButtonWidget const*> const row1{&c.hugoniot,     &c.shockEigenvectors, &c.allEigenvectors,
                                                     &c.profileOrbit, &c.profileFlow,       &c.poincareSegment};
  std::vector<CommandButtonWidget const*> const row2{&c.shockInvariantManifolds, &c.allInvariantManifolds,
                                                     &c.connectedInvariantManifolds, &c.changePointInvariantManifolds};
  for (auto const* b : row1) EXPECT_EQ(b->y(), c.hugoniot.y()) << b->name();
  for (auto const* b : row2) EXPECT_EQ(b->y(), c.shockInvariantManifolds.y()) << b->name();
  EXPECT_GT(c.shockInvariantManifolds.y(), c.hugoniot.y());
  EXPECT_EQ(c.heading.value(), "Orbits Commands:");
  EXPECT_EQ(panel.settings.name(), "Orbits Settings...");
  EXPECT_EQ(panel.profileOrbitConfig.name(), "Profile Orbit Config...");
  // The second command row is already known to lie below the first, so comparing with it is enough
  // to place the panel buttons under both.
  EXPECT_GT(panel.settings.y(), c.shockInvariantManifolds.y());

  auto const& s = settings->settings;
  EXPECT_EQ(s.heading.value(), "Orbits Settings:");
  EXPECT_EQ(s.flowResolutionCaption.value(), "Profile Flow Resolution:");
  ASSERT_EQ(s.profileFlowResolution.count(), 2u);
  // The three rows are chained: resolution above choices above toggles. One control stands for
  // each row, and the other controls of the row are compared with it for equality.
  int const resolutionRow = s.profileFlowResolution.control(0).y();
  EXPECT_EQ(s.profileFlowResolution.control(1).y(), resolutionRow);
  int const choicesRow = s.eigenvectorsInfo.control(0).y();
  EXPECT_GT(choicesRow, resolutionRow);
  EXPECT_EQ(s.incrementMode.control(0).y(), choicesRow);
  EXPECT_EQ(s.flowConnCalcMode.control(0).y(), choicesRow);
  int const togglesRow = s.profileOrbitAttributes.control(0).y();
  EXPECT_GT(togglesRow, choicesRow);
  EXPECT_EQ(s.isPoincareSegmentEnabled.control(0).y(), togglesRow);
  EXPECT_EQ(s.flowConnCalcMode.notifier().name_, "Flow Conn. Calc. Mode");
  // The tab: modifiers on the help button's row, commands and settings
  // below.
  EXPECT_EQ(tab->unclassified.state(), CommandState::Unclassified);
  EXPECT_EQ(tab->closestPoint.state(), CommandState::ClosestPoint);
  EXPECT_EQ(tab->redraw.state(), CommandState::Redraw);
  EXPECT_GT(tab->commands.hugoniot.y(), tab->redraw.y());
  EXPECT_GT(tab->settings.eigenvectorsInfo.control(0).y(), tab->commands.shockInvariantManifolds.y());
  settings->hide();
  panel.hide();
}

// Each setting, given a distinct value by its line, shows in its own
// control of the panel and the tab and in no other; a change in a control
// writes one line and shows in the other window.
TEST_F(Panels, OrbitsControlsFollowTheirSettings) {
  auto& z = zul();
  // The lines of the six settings are taken before anything below changes them. Taken later, they
  // would record the values of the test. The object is declared before the windows and so is
  // destroyed after them.
  RestoredLines const restore({lineOf(z.eigenvectorsInfo.notifier_), lineOf(z.incrementMode.notifier_),
                               lineOf(z.flowConnCalcMode.notifier_), lineOf(z.profileOrbitAttributes.notifier_),
                               lineOf(z.isPoincareSegmentEnabled.notifier_),
                               lineOf(z.profileFlowResolution.notifier_)});
  auto panel = orbitsSettingsPanel(z);
  TestTabs tabs;
  auto const tab = orbitsTab(tabs.tabs(), z);
  tabs.window.show();
  // The position in this list is the number used by the cases and by the table of base values: 0
  // and 1 are the two resolution entries, 2 the eigenvectors, 3 the increment, 4 the calculation
  // mode, 5 the attributes, 6 the segment toggle. A new control must be added in all three places.
  auto controls = [](OrbitsSettingsWidgets& g) {
    return std::vector<Shown>{shown("resolution 0", g.profileFlowResolution, 0),
                              shown("resolution 1", g.profileFlowResolution, 1),
                              shown("eigenvectors", g.eigenvectorsInfo),
                              shown("increment", g.incrementMode),
                              shown("conn. calc.", g.flowConnCalcMode),
                              shown("attributes", g.profileOrbitAttributes),
                              shown("poincare", g.isPoincareSegmentEnabled)};
  };
  // In a line with several entries the first number is their count: "2 30 40" stands for two
  // entries, 30 and 40. The choices and toggles of the base state all show as 0, so a case that
  // sets one of them to a nonzero value is visible at once.
  std::vector<std::string> const base{"Profile Flow Resol.: 2 30 40", "Eigenvectors Info: Off",
                                      "Increment Mode: BothWays",     "Flow Conn. Calc. Mode: Search",
                                      "Profile Orbit Attributes: 00000", "Is Poincare Segment Enabled: 0"};
  std::vector<double> const baseShown{30, 40, 0, 0, 0, 0, 0};
  struct Case {
    std::string line;
    std::size_t control;
    double expected;
  };
  // Each case gives the line to send, the index of the one control that must change, and the
  // number it must then show. The attribute flags are read as binary digits: 10101 shows as 16 + 4
  // + 1 = 21.
  std::vector<Case> const cases{
      {"Profile Flow Resol.: 2 77 40", 0, 77},
      {"Profile Flow Resol.: 2 30 99", 1, 99},
      {"Eigenvectors Info: On", 2, 1},
      {"Increment Mode: Decrease", 3, int(IncrementMode::Decrease)},
      {"Flow Conn. Calc. Mode: AnimCalcul", 4, int(ConnCalcMode::AnimCalcul)},
      {"Profile Orbit Attributes: 10101", 5, 0b10101},
      {"Is Poincare Segment Enabled: 1", 6, 1},
  };
  // Every case starts again from the base values, so exactly one entry differs from them. For "2
  // 30 99" control 1 must show 99 while control 0 stays at 30 and the rest at 0. A control bound
  // to the wrong setting fails twice: in its own case and in that of the other setting.
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    for (auto const& line : base) run(line);
    run(c.line);
    for (auto* g : {&panel->settings, &tab->settings}) {
      auto const shownHere = controls(*g);
      for (std::size_t i = 0; i < shownHere.size(); ++i)
        EXPECT_EQ(shownHere[i].value(), i == c.control ? c.expected : baseShown[i]) << shownHere[i].what;
    }
  }
  // Back to the base values, so that the actions below really change something: the increment goes
  // from BothWays to Increase and the segment toggle from 0 to 1.
  for (auto const& line : base) run(line);
  // Capturing starts only after the lines above have run, so it holds just what the controls
  // write. Each take() returns the text since the previous one, which lets every action be checked
  // for exactly one line.
  Output out;
  pick(tab->settings.incrementMode, 0, int(IncrementMode::Increase));
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Increment Mode: Increase"});
  EXPECT_EQ(panel->settings.incrementMode.control(0).value(), int(IncrementMode::Increase));
  toggle(panel->settings.isPoincareSegmentEnabled, 0, true);
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Is Poincare Segment Enabled: 1"});
  EXPECT_EQ(tab->settings.isPoincareSegmentEnabled.control(0).value(), 1u);
  // Only the second entry is typed, but the line carries both: the count 2, the untouched 30 and
  // the new 64.
  enter(tab->settings.profileFlowResolution, 1, "64");
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Profile Flow Resol.: 2 30 64"});
  EXPECT_EQ(panel->settings.profileFlowResolution.control(1).value(), 64u);
  panel->hide();
}

// Plain lines, a modifier that composes one press, the help mode in which
// five commands still run.
TEST_F(Panels, OrbitsButtonsSendTheirLines) {
  TestTabs tabs;
  auto const tab = orbitsTab(tabs.tabs(), zul());
  tabs.window.show();
  auto& c = tab->commands;
  // Besides checking the buttons, this call writes a help page for each name. The help-mode check
  // near the end of the test reads one of those pages, so the call has to come first.
  checkButtons(home_, {{&c.hugoniot, "Hugoniot", true},
                       {&c.shockEigenvectors, "Shock Eigenvectors", false},
                       {&c.allEigenvectors, "All Eigenvectors", true},
                       {&c.profileOrbit, "Profile Orbit", true},
                       {&c.profileFlow, "Profile Flow", false},
                       {&c.poincareSegment, "Poincare Segment", false},
                       {&c.shockInvariantManifolds, "Shock Invariant Manifolds", false},
                       {&c.allInvariantManifolds, "All Invariant Manifolds", true},
                       {&c.connectedInvariantManifolds, "Connected Invariant Manifolds", false},
                       {&c.changePointInvariantManifolds, "Change Point Invariant Manifolds", true}});
  StreamCapture err(std::cerr);
  Output out;
  // The modifier is used up by one press: the first press sends "Redraw Hugoniot", the second the
  // plain line. The count below compares whole lines, so the modified line is not counted and the
  // result is 1. Other output between the two is allowed, hence the lower bound on the number of
  // lines.
  tab->redraw.proc();
  c.hugoniot.proc();
  c.hugoniot.proc();
  std::vector<std::string> const lines = runfiles::lines(out.take());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Redraw Hugoniot");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hugoniot"), 1);
  // In help mode a help-enabled button keeps the pending modifier.
  run("Command Button State: WhatIs");
  // The pending modifier is set directly instead of by its button, because the text window already
  // stands in help mode at this point and the subject is what the command button does with the
  // state.
  Command::currentState() = int(CommandState::ClosestPoint);
  {
    Output shown;
    c.allEigenvectors.proc();
    EXPECT_EQ(shown.take(), "");
  }
  ASSERT_NE(c.allEigenvectors.help().textWindow(), nullptr);
  // The page is found under the name with underscores for spaces, and its text has the same form,
  // since writeHelpPages() replaces the spaces before it writes the file.
  EXPECT_EQ(c.allEigenvectors.help().textWindow()->text(), "About All_Eigenvectors.\n");
  c.allEigenvectors.help().textWindow()->hide();
  EXPECT_EQ(Command::currentState(), int(CommandState::ClosestPoint));
  // The help mode and the pending modifier live outside this tab. Left as they are, they would
  // change what the next press does, in this test or a later one, so both are put back before the
  // drawing is erased.
  run("Command Button State: Default");
  Command::currentState() = 0;
  run("Erase");
}

// The panel buttons keep quiet while "Omit Output Panels" is on, also in a
// panel made before the switch; the command buttons always echo.
TEST_F(Panels, OrbitsPanelButtonsKeepQuietWhenPanelsAreOmitted) {
  // The panel is built while the switch is still off. Buttons that keep quiet after the later
  // change must therefore look at the current value rather than at one read during construction.
  OrbitsPanel panel("Orbits", io().omitOutputPanels.value_);
  // The second text of each pair is the title of the window the button opens, which need not match
  // its label: "Profile Orbit Config..." opens "Profile Orbits".
  checkQuietPanelButtons({{&panel.settings, "Orbits Settings"}, {&panel.profileOrbitConfig, "Profile Orbits"}});
  StreamCapture err(std::cerr);
  run("Omit Output Panels: 1");
  // Contrast to the panel buttons: with the switch on, a command button still echoes. Using at(0)
  // turns an empty result into an exception instead of undefined behaviour.
  EXPECT_EQ(press(panel.commands.shockEigenvectors).at(0), "Shock Eigenvectors");
  run("Omit Output Panels: 0");
  run("Erase");
  panel.hide();
}

// ---- orbit configuration ----------------------------------------------------

// The twelve settings of the profile orbits, then the seven of the profile
// part, as the application holds them.
struct ProfileSettings {
  explicit ProfileSettings(ZUL& z) : z(z) {}
  // All nineteen notifiers are passed whatever the word is; the word alone decides whether the
  // last seven get controls. That is what lets a test build the panel under other words and count
  // which settings were really bound.
  std::unique_ptr<OrbitConfigPanel> panel(std::string const& word) const {
    return std::make_unique<OrbitConfigPanel>(
        word, z.profileODEIntegrator.notifier_, z.profileRelativeTolerance.notifier_,
        z.profileAbsoluteTolerance.notifier_, z.profileSteppingMode.notifier_, z.profileStepSize.notifier_,
        z.profileTargetDistance.notifier_, z.profileMinNormIncrement.notifier_, z.profileSingularityDistance.notifier_,
        z.profileMinNormRHS.notifier_, z.profileMaxIntegrationSteps.notifier_, z.profileArrowSize.notifier_,
        z.profileArrowSpacing.notifier_, z.profileTransBdryStepSize.notifier_,
        z.profileEquilibriumPerturbation.notifier_, z.profileZeroTolerance.notifier_,
        z.profileMaxSSIterations.notifier_, z.profileSSGapTolerance.notifier_, z.viscosityMatrixType.notifier_,
        z.adjugateChoice.notifier_);
  }
  // Same nineteen notifiers, in the same order, as in panel(). Many of them are neighbours of
  // similar meaning, so a change to the order in one factory has to be made in the other as well.
  std::unique_ptr<OrbitConfigTab> tab(plenar::Tabs& tabs, std::string const& word) const {
    return std::make_unique<OrbitConfigTab>(
        tabs, word, z.profileODEIntegrator.notifier_, z.profileRelativeTolerance.notifier_,
        z.profileAbsoluteTolerance.notifier_, z.profileSteppingMode.notifier_, z.profileStepSize.notifier_,
        z.profileTargetDistance.notifier_, z.profileMinNormIncrement.notifier_, z.profileSingularityDistance.notifier_,
        z.profileMinNormRHS.notifier_, z.profileMaxIntegrationSteps.notifier_, z.profileArrowSize.notifier_,
        z.profileArrowSpacing.notifier_, z.profileTransBdryStepSize.notifier_,
        z.profileEquilibriumPerturbation.notifier_, z.profileZeroTolerance.notifier_,
        z.profileMaxSSIterations.notifier_, z.profileSSGapTolerance.notifier_, z.viscosityMatrixType.notifier_,
        z.adjugateChoice.notifier_);
  }
  // The rarefaction tab through the twelve-setting constructor.
  std::unique_ptr<OrbitConfigTab> rarefactionTab(plenar::Tabs& tabs) const {
    // Here the seven profile settings are not passed at all, so this tab has nothing to bind them
    // to and its profile part must be null.
    return std::make_unique<OrbitConfigTab>(
        tabs, "Raref.", z.rarefactionODEIntegrator.notifier_, z.rarefactionRelativeTolerance.notifier_,
        z.rarefactionAbsoluteTolerance.notifier_, z.rarefactionSteppingMode.notifier_,
        z.rarefactionStepSize.notifier_, z.rarefactionTargetDistance.notifier_,
        z.rarefactionMinNormIncrement.notifier_, z.rarefactionSingularityDistance.notifier_,
        z.rarefactionMinNormRHS.notifier_, z.rarefactionMaxIntegrationSteps.notifier_,
        z.rarefactionArrowSize.notifier_, z.rarefactionArrowSpacing.notifier_);
  }
  // The order is that of the constructor arguments. It serves two uses: counting subscribers
  // around the construction of a window, and saving the lines of the settings before they are
  // changed.
  std::vector<Publisher const*> common() const {
    return {&z.profileODEIntegrator.notifier_,   &z.profileRelativeTolerance.notifier_,
            &z.profileAbsoluteTolerance.notifier_, &z.profileSteppingMode.notifier_,
            &z.profileStepSize.notifier_,        &z.profileTargetDistance.notifier_,
            &z.profileMinNormIncrement.notifier_, &z.profileSingularityDistance.notifier_,
            &z.profileMinNormRHS.notifier_,      &z.profileMaxIntegrationSteps.notifier_,
            &z.profileArrowSize.notifier_,       &z.profileArrowSpacing.notifier_};
  }
  // Kept apart from the twelve above because their subscriber counts must rise by 1 or by 0
  // depending on the title word, while those of the common settings must rise in either case.
  std::vector<Publisher const*> profileOnly() const {
    return {&z.profileTransBdryStepSize.notifier_, &z.profileEquilibriumPerturbation.notifier_,
            &z.profileZeroTolerance.notifier_,     &z.profileMaxSSIterations.notifier_,
            &z.profileSSGapTolerance.notifier_,    &z.viscosityMatrixType.notifier_,
            &z.adjugateChoice.notifier_};
  }
  ZUL& z;
};

// Only the word "Profile" adds the seven profile-only controls; any other
// word binds none of those settings. The window is titled by the word and
// " Orbits".
TEST_F(Panels, TheTitleWordProfileAloneAddsTheProfileControls) {
  ProfileSettings const p(zul());
  struct Case {
    std::string word;
    bool profile;
  };
  // The last two words probe the comparison: a lower-case letter or a trailing space must already
  // count as another word. "Raref." is the short form used by the tab.
  for (auto const& [word, profile] : std::vector<Case>{
           {"Profile", true}, {"Rarefaction", false}, {"Raref.", false}, {"profile", false}, {"Profile ", false}}) {
    SCOPED_TRACE("'" + word + "'");
    // Counts are taken afresh in each round and only the difference is checked, because a setting
    // may already have other subscribers. The panel of a round is destroyed at the end of that
    // round, so it does not raise the starting count of the next one.
    std::vector<std::size_t> const common = subscriberCounts(p.common());
    std::vector<std::size_t> const only = subscriberCounts(p.profileOnly());
    auto const panel = p.panel(word);
    settle();
    EXPECT_NE(shownWindow(word + " Orbits"), nullptr);
    EXPECT_EQ(panel->widgets.profile != nullptr, profile);
    std::vector<std::size_t> const commonNow = subscriberCounts(p.common());
    std::vector<std::size_t> const onlyNow = subscriberCounts(p.profileOnly());
    for (std::size_t i = 0; i < common.size(); ++i) EXPECT_EQ(commonNow[i], common[i] + 1) << "common " << i;
    for (std::size_t i = 0; i < only.size(); ++i) EXPECT_EQ(onlyNow[i], only[i] + (profile ? 1 : 0)) << "only " << i;
    panel->hide();
  }
  // The tabs: the rarefaction tab through the twelve settings, the profile
  // tab through the nineteen.
  TestTabs tabs;
  // Taken again after the loop, when its panels are gone. Building the rarefaction tab must leave
  // the seven counts exactly as they are here.
  std::vector<std::size_t> const only = subscriberCounts(p.profileOnly());
  auto const rarefaction = p.rarefactionTab(tabs.tabs());
  EXPECT_EQ(subscriberCounts(p.profileOnly()), only);
  auto const profile = p.tab(tabs.tabs(), "Profile");
  tabs.window.show();
  settle();
  EXPECT_EQ(rarefaction->display_label(), "Raref. Orbits");
  EXPECT_EQ(profile->display_label(), "Profile Orbits");
  EXPECT_EQ(rarefaction->widgets.profile, nullptr);
  ASSERT_NE(profile->widgets.profile, nullptr);
  EXPECT_EQ(rarefaction->head.quit.name(), "Quit");
  EXPECT_EQ(rarefaction->head.read.name(), "Read");
  EXPECT_EQ(rarefaction->widgets.odeIntegrator.notifier().name_, "Rarefaction ODE Integrator");
  // The two tabs are of one class, yet their limits differ: 40000 for the rarefaction and 200000
  // for the profile. The limit therefore has to come from the bound setting and must not be fixed
  // in the widget.
  EXPECT_EQ(rarefaction->widgets.maxIntegrationSteps.control(0).input().maximum(), 40000.0);
  EXPECT_EQ(profile->widgets.maxIntegrationSteps.control(0).input().maximum(), 200000.0);
  EXPECT_EQ(profile->widgets.profile->maxSSIterations.control(0).input().maximum(), 50.0);
}

// Each of the nineteen settings, given a distinct value by its line, shows
// in its own control of the panel and the tab; the rows stand as laid out; a
// change in a control writes one line and shows in the other window.
TEST_F(Panels, OrbitConfigControlsFollowTheirSettings) {
  auto& z = zul();
  ProfileSettings const p(z);
  std::vector<std::string> saved;
  // The settings are listed by their publisher base, which is not the one that writes text, so the
  // cast goes across to the other base. As a cast to a reference it throws if a setting has no
  // text form, rather than yielding null. The first line written is the one kept.
  for (auto const* n : p.common()) {
    std::ostringstream os;
    dynamic_cast<Insertable const&>(*n).insert(os);
    saved.push_back(runfiles::lines(os.str()).at(0));
  }
  for (auto const* n : p.profileOnly()) {
    std::ostringstream os;
    dynamic_cast<Insertable const&>(*n).insert(os);
    saved.push_back(runfiles::lines(os.str()).at(0));
  }
  // All nineteen lines are complete before the first change. The object is declared ahead of the
  // panel and the tab, so it is destroyed after both.
  RestoredLines const restore(saved);
  auto const panel = p.panel("Profile");
  TestTabs tabs;
  auto const tab = p.tab(tabs.tabs(), "Profile");
  tabs.window.show();
  settle();
  // Rows of the panel: three controls on each of the first three rows and
  // on the fifth, three and four on the fourth and sixth.
  auto const& w = panel->widgets;
  // The profile part exists because the panel was built with the word "Profile"; with another word
  // this would dereference a null pointer. The same holds for the readers of the profile members
  // further down.
  auto const& q = *w.profile;
  // The inner lists have different lengths: three entries in the first five rows and four in the
  // last. Each list is one row of the window, from top to bottom.
  std::vector<std::vector<int>> const rows{
      {w.odeIntegrator.control(0).y(), w.relativeTolerance.control(0).y(), w.absoluteTolerance.control(0).y()},
      {w.steppingMode.control(0).y(), w.stepSize.control(0).y(), w.targetDistance.control(0).y()},
      {w.minNormIncrement.control(0).y(), w.singularityDistance.control(0).y(), w.minNormRHS.control(0).y()},
      {w.maxIntegrationSteps.control(0).y(), w.arrowSize.control(0).y(), w.arrowSpacing.control(0).y()},
      {q.transBdryStepSize.control(0).y(), q.equilibriumPerturbation.control(0).y(), q.zeroTolerance.control(0).y()},
      {q.maxSSIterations.control(0).y(), q.ssGapTolerance.control(0).y(), q.viscosityMatrixType.control(0).y(),
       q.adjugateChoice.control(0).y()}};
  // Within a row every position must equal the first one, and the first one must lie below the row
  // before. Together these fix the whole order of rows without relying on any pixel value.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int y : rows[r]) EXPECT_EQ(y, rows[r][0]) << "row " << r + 1;
    if (r > 0) {
      EXPECT_GT(rows[r][0], rows[r - 1][0]) << "row " << r + 1;
    }
  }

  // Distinct values, then each control shows its own.
  struct Case {
    std::string line;
    std::function<double(OrbitConfigWidgets const&)> shown;
    double expected;
  };
  // Takes a pointer to a member and returns a function that reads this member's first control in
  // whatever widget group it is given. One table can so be applied to the panel and to the tab,
  // which both hold the same kind of group.
  auto value = [](auto member) {
    return [member](OrbitConfigWidgets const& g) { return double((g.*member).control(0).value()); };
  };
  // The same for a member of the profile part, reached through the pointer in the group. It may be
  // applied only to a group that has this part.
  auto profileValue = [](auto member) {
    return [member](OrbitConfigWidgets const& g) { return double(((*g.profile).*member).control(0).value()); };
  };
  using W = OrbitConfigWidgets;
  using P = ProfileODEConfigWidgets;
  // The real numbers carry the position of their setting: the relative tolerance is second and
  // gets 0.0102, the step size is fifth and gets 0.0105, the gap tolerance is seventeenth and gets
  // 0.0117. When two bindings are swapped, the value shown tells which setting the control really
  // follows.
  std::vector<Case> const cases{
      {"Profile ODE Integrator: RungeKutta", value(&W::odeIntegrator), int(ODEIntegrator::RungeKutta)},
      {"Profile Relative Tolerance: 0.0102", value(&W::relativeTolerance), 0.0102},
      {"Profile Absolute Tolerance: 0.0103", value(&W::absoluteTolerance), 0.0103},
      {"Profile Stepping Mode: ConstDistance", value(&W::steppingMode), int(ODESteppingMode::ConstDistance)},
      {"Profile Step Size: 0.0105", value(&W::stepSize), 0.0105},
      {"Profile Target Distance: 0.0106", value(&W::targetDistance), 0.0106},
      {"Profile Min Norm Increment: 0.0107", value(&W::minNormIncrement), 0.0107},
      {"Profile Singularity Distance: 0.0108", value(&W::singularityDistance), 0.0108},
      {"Profile Min Norm RHS: 0.0109", value(&W::minNormRHS), 0.0109},
      {"Profile Max Integration Steps: 1234", value(&W::maxIntegrationSteps), 1234},
      {"Profile Arrow Size: 0.0111", value(&W::arrowSize), 0.0111},
      {"Profile Arrow Spacing: 0.0112", value(&W::arrowSpacing), 0.0112},
      {"Profile Trans. Bdry Step Size: 0.0113", profileValue(&P::transBdryStepSize), 0.0113},
      {"Profile Equilibrium Perturbation: 0.0114", profileValue(&P::equilibriumPerturbation), 0.0114},
      {"Profile Zero Tolerance: 0.0115", profileValue(&P::zeroTolerance), 0.0115},
      {"Profile Max SS Iterations: 17", profileValue(&P::maxSSIterations), 17},
      {"Profile SS Gap Tolerance: 0.0117", profileValue(&P::ssGapTolerance), 0.0117},
      {"Viscosity Matrix Type: Variable", profileValue(&P::viscosityMatrixType), int(ViscosityMatrixType::Variable)},
      {"Adjugate Choice: UseAdjugate", profileValue(&P::adjugateChoice), int(AdjugateChoice::UseAdjugate)},
  };
  // All lines are run before the first check. A line that also disturbed another setting would
  // then show up as a wrong value in the control of that setting, which checking after each line
  // could miss.
  for (auto const& c : cases) run(c.line);
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_DOUBLE_EQ(c.shown(panel->widgets), c.expected);
    EXPECT_DOUBLE_EQ(c.shown(tab->widgets), c.expected);
  }
  Output out;
  pick(tab->widgets.profile->viscosityMatrixType, 0, int(ViscosityMatrixType::Constant));
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Viscosity Matrix Type: Constant"});
  EXPECT_EQ(panel->widgets.profile->viscosityMatrixType.control(0).value(), int(ViscosityMatrixType::Constant));
  enter(panel->widgets.stepSize, 0, "0.25");
  // Only the start of the line is matched, so the printed form of the number is not fixed here.
  // The value itself is checked in the other window, and 0.25 has an exact binary form, so plain
  // equality is enough.
  EXPECT_EQ(countLines(out.take(), "Profile Step Size: "), 1);
  EXPECT_EQ(tab->widgets.stepSize.control(0).value(), 0.25);
  panel->hide();
}

// The head row's "Quit" and "Read" write nothing on a plain press, in the
// configuration and the transitional tabs; in help mode "Quit" shows its
// page instead of quitting.
TEST_F(Panels, TheSettingsTabsQuitAndReadWriteNothing) {
  auto& z = zul();
  ProfileSettings const p(z);
  TransitionalSettings s(z);
  TestTabs tabs;
  auto const configuration = p.rarefactionTab(tabs.tabs());
  auto const settingsPage = s.tab(tabs.tabs(), z.modelWidgetsCreators.modelTransWidgetsCreator());
  auto& settings = *settingsPage;
  TransitionalGridTab gridTab(tabs.tabs(), s.grid.notifier, s.resolution.notifier_);
  tabs.window.show();
  // The page has to be written by hand, since this test does not go through checkButtons(), which
  // writes pages for its buttons. Without it the help mode would have no known text to compare.
  runfiles::writeFile(home_ / "help" / "Quit.whatis", "Ends the run.\n");
  StreamCapture err(std::cerr);
  // The three tabs are of different classes but share this head row, so one loop over pointers
  // covers them. Each round ends with the help mode off; otherwise "Read" of the next tab would be
  // pressed in help mode and its silence would prove nothing about a plain press.
  for (SettingsTabHeadWidgets* head : {&configuration->head, &settings.head, &gridTab.head}) {
    EXPECT_TRUE(press(head->read).empty());
    run("Command Button State: WhatIs");
    {
      Output shown;
      // "Quit" is pressed only after the switch to help mode. It is called directly and not
      // through press(), because press() hides the help page, which has to stay up until its text
      // is compared.
      head->quit.proc();
      EXPECT_EQ(shown.take(), "");
    }
    ASSERT_NE(head->quit.help().textWindow(), nullptr);
    EXPECT_EQ(head->quit.help().textWindow()->text(), "Ends the run.\n");
    head->quit.help().textWindow()->hide();
    run("Command Button State: Default");
  }
}

// ---- transitional -----------------------------------------------------------


// The commands of the panel and the tab, the six settings in their rows,
// and the grid's corners and resolution.
TEST_F(Panels, TheTransitionalWindowsHoldTheirWidgetsInRows) {
  auto& z = zul();
  TransitionalSettings s(z);
  auto const& creator = z.modelWidgetsCreators.modelTransWidgetsCreator();
  TransitionalPanel panel("Transitional", creator, io().omitOutputPanels.value_);
  auto const settingsPanel = s.panel();
  auto& settings = *settingsPanel;
  // A tab window each, so that each tab is laid out.
  TestTabs tabs, settingsTabs, gridTabs;
  TransitionalTab tab(tabs.tabs(), creator);
  auto const settingsTabPage = s.tab(settingsTabs.tabs(), creator);
  auto& settingsTab = *settingsTabPage;
  auto& grid = s.grid;
  // The panel and the tab are given the same two notifiers. This is what the end of the test
  // relies on when it types in one window and reads the other.
  TransitionalGridPanel gridPanel("Transitional Grid", grid.notifier, s.resolution.notifier_);
  TransitionalGridTab gridTab(gridTabs.tabs(), grid.notifier, s.resolution.notifier_);
  for (auto* t : {&tabs, &settingsTabs, &gridTabs}) t->window.show();
  settle();
  EXPECT_EQ(tab.display_label(), "Transitional");
  EXPECT_EQ(settingsTab.display_label(), "Trans. Settings");
  EXPECT_EQ(gridTab.display_label(), "Trans. Grid");
  auto const& c = panel.commands;
  std::vector<std::vector<CommandButtonWidget const*>> const rows{
      {&c.hugoniot, &c.sotomayorLine},
      {&c.ssConnection, &c.ssConnectionDrag, &c.ssnConnection},
      {&c.map.addPoint, &c.map.removePoint, &c.map.map, &c.map.clearMap, &c.map.boundary, &c.map.correspondence}};
  std::vector<std::string> names;
  // The names are collected across the rows into a single list, so the comparison below fixes both
  // the wording and the order. Each button is compared with the first of its own row and with the
  // first of the row before.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (auto const* b : rows[r]) {
      names.push_back(b->name());
      EXPECT_EQ(b->y(), rows[r][0]->y()) << b->name();
      if (r > 0) {
        EXPECT_GT(b->y(), rows[r - 1][0]->y()) << b->name();
      }
    }
  EXPECT_EQ(names, (std::vector<std::string>{"Hugoniot", "Sotomayor Line", "Saddle to Saddle Connection",
                                             "Saddle to Saddle Connection Drag", "Saddle to Saddle-Node Connection",
                                             "Add Transitional Point", "Remove Transitional Point",
                                             "Transitional Map", "Clear Transitional Map", "Transitional Boundary",
                                             "Transitional Correspondence"}));
  // With the default creator the panel buttons stand alone on the next row.
  EXPECT_GT(panel.grid.y(), c.map.correspondence.y());
  EXPECT_EQ(panel.settings.y(), panel.grid.y());
  EXPECT_EQ(panel.grid.name(), "Transitional Grid...");
  EXPECT_EQ(panel.settings.name(), "Transitional Settings...");
  EXPECT_EQ(tab.closestPoint.state(), CommandState::ClosestPoint);
  EXPECT_EQ(tab.redraw.state(), CommandState::Redraw);
  // The settings panel: six rows, no heading; the tab: three rows under
  // the heading.
  std::vector<int> const panelRows{settings.ssConnCalcMode.control(0).y(),
                                   settings.showSSBisectionSteps.control(0).y(),
                                   settings.showSSNBisectionSteps.control(0).y(),
                                   settings.transitionalGridCalculation.control(0).y(),
                                   settings.transCorrespViewMode.control(0).y(),
                                   settings.transitionalAttributes.control(0).y()};
  // The panel stacks its six settings one per row, so the positions must increase strictly. The
  // tab below packs the same six into three rows of one, three and two controls.
  for (std::size_t i = 1; i < panelRows.size(); ++i) EXPECT_GT(panelRows[i], panelRows[i - 1]);
  EXPECT_EQ(settingsTab.heading.value(), "Transitional Settings:");
  int const row1 = settingsTab.ssConnCalcMode.control(0).y();
  int const row2 = settingsTab.showSSBisectionSteps.control(0).y();
  int const row3 = settingsTab.transCorrespViewMode.control(0).y();
  EXPECT_GT(row1, settingsTab.head.quit.y());
  EXPECT_GT(row2, row1);
  EXPECT_EQ(settingsTab.showSSNBisectionSteps.control(0).y(), row2);
  EXPECT_EQ(settingsTab.transitionalGridCalculation.control(0).y(), row2);
  EXPECT_GT(row3, row2);
  EXPECT_EQ(settingsTab.transitionalAttributes.control(0).y(), row3);
  EXPECT_EQ(settingsTab.ssConnCalcMode.notifier().name_, "Saddle to Saddle Conn. Calc. Mode");
  // The grid: two entries per corner and for the resolution; the captions
  // name them.
  for (auto* g : {&gridPanel.corners.lowerLeft, &gridPanel.corners.upperRight, &gridTab.corners.lowerLeft,
                  &gridTab.corners.upperRight})
    EXPECT_EQ(g->count(), 2u);
  EXPECT_EQ(gridPanel.resolution.count(), 2u);
  EXPECT_EQ(gridPanel.corners.lowerLeftCaption.value(), "Transitional Grid LowerLeft Corner:");
  EXPECT_EQ(gridPanel.corners.upperRightCaption.value(), "Transitional Grid UpperRight Corner:");
  EXPECT_EQ(gridPanel.resolutionCaption.value(), "Transitional Grid Resolution:");
  EXPECT_EQ(gridTab.heading.value(), "Transitional Grid:");
  EXPECT_EQ(gridTab.transitionalGrid.y(), gridTab.heading.y());
  EXPECT_GT(gridTab.corners.lowerLeft.control(0).y(), gridTab.transitionalGrid.y());
  EXPECT_EQ(gridTab.corners.upperRight.control(0).y(), gridTab.corners.lowerLeft.control(0).y());
  EXPECT_GT(gridTab.resolution.control(0).y(), gridTab.corners.lowerLeft.control(0).y());
  EXPECT_EQ(gridTab.addTransitionalGrid.y(), gridTab.resolution.control(0).y());
  // A corner typed in the tab changes the transitional grid, which the
  // panel shows.
  Output out;
  // Entry 1 is the second coordinate of the corner. The value 0.125 is a power of two and so is
  // exact in binary, which allows plain equality in the setting and in the other window.
  enter(gridTab.corners.lowerLeft, 1, "0.125");
  EXPECT_EQ(grid.notifier.lowerLeft_.values_[1], 0.125);
  EXPECT_EQ(gridPanel.corners.lowerLeft.control(1).value(), 0.125);
  enter(gridPanel.resolution, 0, "64");
  EXPECT_EQ(gridTab.resolution.control(0).value(), 64u);
  // This is the first take() since the capture began, so it covers both entries: typing the corner
  // wrote no line, and the resolution wrote one, with the count 2, the new 64 and the untouched
  // 30.
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Transitional Grid Resol.: 2 64 30"});
  panel.hide();
  settings.hide();
  gridPanel.hide();
}

// Each transitional setting shows in its control of the panel and the tab;
// a change in one writes one line and shows in the other.
TEST_F(Panels, TransitionalSettingsFollowTheirSettings) {
  auto& z = zul();
  // Only the four settings of the application need saving. The other two belong to the object
  // created next and disappear with it.
  RestoredLines const restore({lineOf(z.ssConnCalcMode.notifier_), lineOf(z.showSSBisectionSteps.notifier_),
                               lineOf(z.transCorrespViewMode.notifier_), lineOf(z.transitionalAttributes.notifier_)});
  TransitionalSettings s(z);
  auto const settingsPanel = s.panel();
  auto& panel = *settingsPanel;
  TestTabs tabs;
  auto const page = s.tab(tabs.tabs(), z.modelWidgetsCreators.modelTransWidgetsCreator());
  auto& tab = *page;
  tabs.window.show();
  // The settings of the application are changed by parsed lines, as a user would do it, and the
  // two owned by the test through their notifiers. Both ways must reach the controls of the two
  // windows, which were built beforehand.
  run("Saddle to Saddle Conn. Calc. Mode: Calculation");
  run("Show SS Bisection Steps: 1");
  set(s.ssn.notifier_, "0");
  set(s.gridCalculation.notifier_, "1");
  run("Trans. Corresp. View Mode: Hugoniot");
  run("Transitional Attributes: 101");
  // The panel and the tab are different classes that merely use the same member names, so the
  // function is generic. The order of the six numbers is that of the expected list below, where
  // the flags 101 stand for 4 + 1 = 5.
  auto shownIn = [](auto& w) {
    return std::vector<double>{double(w.ssConnCalcMode.control(0).value()),
                               double(w.showSSBisectionSteps.control(0).value()),
                               double(w.showSSNBisectionSteps.control(0).value()),
                               double(w.transitionalGridCalculation.control(0).value()),
                               double(w.transCorrespViewMode.control(0).value()),
                               double(w.transitionalAttributes.control(0).value())};
  };
  std::vector<double> const expected{int(ConnCalcMode::Calculation), 1, 0, 1, int(TransCorrespViewMode::Hugoniot),
                                     0b101};
  EXPECT_EQ(shownIn(panel), expected);
  EXPECT_EQ(shownIn(tab), expected);
  Output out;
  // The setting was put to 0 above, so the toggle is a real change. Changes are tried in both
  // directions: here from the tab to the panel, then from the panel to the tab.
  toggle(tab.showSSNBisectionSteps, 0, true);
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Show SSN Bisection Steps: 1"});
  EXPECT_EQ(panel.showSSNBisectionSteps.control(0).value(), 1u);
  pick(panel.transCorrespViewMode, 0, int(TransCorrespViewMode::Connection));
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Trans. Corresp. View Mode: Connection"});
  EXPECT_EQ(tab.transCorrespViewMode.control(0).value(), int(TransCorrespViewMode::Connection));
  panel.hide();
}

// Only "Hugoniot" opens a help page; the other transitional commands run.
TEST_F(Panels, TransitionalButtonsSendTheirLines) {
  TestTabs tabs;
  TransitionalTab tab(tabs.tabs(), zul().modelWidgetsCreators.modelTransWidgetsCreator());
  tabs.window.show();
  auto& c = tab.commands;
  // checkButtons() writes a page for each of the eleven names, including those marked false. A
  // button that still sends its line in help mode therefore does so by its own setting and not
  // because its page is absent.
  checkButtons(home_, {{&c.hugoniot, "Hugoniot", true},
                       {&c.sotomayorLine, "Sotomayor Line", false},
                       {&c.ssConnection, "Saddle to Saddle Connection", false},
                       {&c.ssConnectionDrag, "Saddle to Saddle Connection Drag", false},
                       {&c.ssnConnection, "Saddle to Saddle-Node Connection", false},
                       {&c.map.addPoint, "Add Transitional Point", false},
                       {&c.map.removePoint, "Remove Transitional Point", false},
                       {&c.map.map, "Transitional Map", false},
                       {&c.map.clearMap, "Clear Transitional Map", false},
                       {&c.map.boundary, "Transitional Boundary", false},
                       {&c.map.correspondence, "Transitional Correspondence", false}});
}

// ---- teaching ---------------------------------------------------------------

// The panel has neither "Hugoniot" nor modifiers, the tab both; every step
// opens its page in help mode.
TEST_F(Panels, TheTeachingOrbitsWindowsOfferTheStepsWithTheirPages) {
  TeachingOrbitsPanel panel("Teaching Orbits", io().omitOutputPanels.value_);
  TestTabs tabs;
  TeachingOrbitsTab tab(tabs.tabs());
  tabs.window.show();
  settle();
  EXPECT_EQ(tab.display_label(), "Teach Orbits");
  EXPECT_EQ(panel.heading.value(), "Teaching Orbits Commands:");
  EXPECT_GT(panel.firstEquilibrium.y(), panel.heading.y());
  EXPECT_EQ(panel.profileOrbit.y(), panel.firstEquilibrium.y());
  EXPECT_EQ(tab.closestPoint.state(), CommandState::ClosestPoint);
  EXPECT_EQ(tab.redraw.state(), CommandState::Redraw);
  EXPECT_EQ(tab.hugoniot.y(), tab.heading.y());
  // The panel and the tab are checked in one call. Four names occur twice, so their pages are
  // simply written twice with the same text, while each of the nine buttons is pressed on its own.
  checkButtons(home_, {{&panel.firstEquilibrium, "First Equilibrium", true},
                       {&panel.equilibria, "Equilibria", true},
                       {&panel.secondEquilibrium, "Second Equilibrium", true},
                       {&panel.profileOrbit, "Profile Orbit", true},
                       {&tab.hugoniot, "Hugoniot", true},
                       {&tab.firstEquilibrium, "First Equilibrium", true},
                       {&tab.equilibria, "Equilibria", true},
                       {&tab.secondEquilibrium, "Second Equilibrium", true},
                       {&tab.profileOrbit, "Profile Orbit", true}});
  panel.hide();
}

// The steps of the connections open their pages in help mode; the
// transitional map and the wave-curve steps run; both guesses send one line.
TEST_F(Panels, TheTeachingTransitionalStepsSendTheirLines) {
  TestTabs tabs;
  TeachingTransitionalTab tab(tabs.tabs(), zul().modelWidgetsCreators.modelTransWidgetsCreator());
  tabs.window.show();
  settle();
  EXPECT_EQ(tab.display_label(), "Teach Trans.");
  auto& c = tab.commands;
  std::vector<plenar::MessageWidget const*> const headings{&c.heading, &c.ssHeading, &c.map.heading, &c.ssnHeading,
                                                          &c.waveCurveHeading};
  // Each heading must lie below the previous one, which fixes the order of the sections: general
  // commands, saddle connection, map, saddle-node connection, wave curve.
  for (std::size_t i = 1; i < headings.size(); ++i) EXPECT_GT(headings[i]->y(), headings[i - 1]->y());
  EXPECT_EQ(c.waveCurveHeading.value(), "Transitional Wave Curve Connection:");
  // Two separate buttons, one in the saddle section and one in the saddle-node section, carry the
  // same name and must send the same line. They are listed separately so that both are pressed.
  checkButtons(home_, {{&c.hugoniot, "Hugoniot", true},
                       {&c.sotomayorLine, "Sotomayor Line", false},
                       {&c.ssGuess, "SS Connection Guess", true},
                       {&c.ssSearch, "SS Connection Search", true},
                       {&c.ssBisectionStart, "SS Bisection Start", true},
                       {&c.ssBisectionSteps, "SS Bisection Steps", true},
                       {&c.map.addPoint, "Add Transitional Point", false},
                       {&c.map.removePoint, "Remove Transitional Point", false},
                       {&c.map.map, "Transitional Map", false},
                       {&c.map.clearMap, "Clear Transitional Map", false},
                       {&c.map.boundary, "Transitional Boundary", false},
                       {&c.map.correspondence, "Transitional Correspondence", false},
                       {&c.ssnSSGuess, "SS Connection Guess", true},
                       {&c.ssnGuess, "SSN Connection Guess", true},
                       {&c.ssnBisectionStart, "SSN Bisection Start", true},
                       {&c.ssnBisectionStartSSLimit, "SSN Bisection Start-SS Limit", true},
                       {&c.ssnBisectionSteps, "SSN Bisection Steps", true},
                       {&c.waveCurveGuess, "TransWaveCurve Guess", false},
                       {&c.waveCurveSearch, "TransWaveCurve Search", false},
                       {&c.waveCurveBisectionStart, "TransWaveCurve Bisection Start", false},
                       {&c.waveCurveBisectionSteps, "TransWaveCurve Bisection Steps", false}});
}

// The quiet flag rules the echo of the teaching transitional panel's two
// panel buttons; it has no effect on the teaching orbits panel.
TEST_F(Panels, TeachingPanelButtonsKeepQuietWhenPanelsAreOmitted) {
  TeachingTransitionalPanel panel("Teaching Transitional", zul().modelWidgetsCreators.modelTransWidgetsCreator(),
                                  io().omitOutputPanels.value_);
  // Receives the same switch as the panel above, but the button pressed here is a command and must
  // still echo. Testing both under one switch shows that the silence belongs to the panel buttons.
  TeachingOrbitsPanel orbits("Teaching Orbits", io().omitOutputPanels.value_);
  StreamCapture err(std::cerr);
  run("Omit Output Panels: 1");
  // Silence alone could also mean that a button does nothing. The same two buttons are therefore
  // pressed again after the switch is off, and must then send their labels.
  EXPECT_TRUE(press(panel.grid).empty());
  EXPECT_TRUE(press(panel.settings).empty());
  EXPECT_EQ(press(orbits.equilibria).at(0), "Equilibria");
  run("Omit Output Panels: 0");
  EXPECT_EQ(press(panel.grid).at(0), "Transitional Grid...");
  EXPECT_EQ(press(panel.settings).at(0), "Transitional Settings...");
  run("Erase");
  orbits.hide();
  panel.hide();
}

// ---- Riemann simulation -----------------------------------------------------

// The sixteen settings of the simulation, owned by the test.
struct SimulationSettings {
  // The plain values come first because the monitors below are constructed from them, and members
  // are initialised in declaration order. The initial values also serve as expectations: a setting
  // the test does not touch must go on showing them.
  bool upwind = false, diffusion = false, constant = false, adaptive = false, parallel = false, plot = false;
  double fluxImplicity = 0.5, diffusionImplicity = 0.5, finalTime = 1, speedDomain = 10, cfl = 90;
  unsigned long meshPoints = 100, cflFrequency = 10;
  // The monitors for the two states and the tolerances take spans over these vectors. Their sizes
  // set the number of controls, 2, 2 and 3, and they must not be resized while the monitors exist.
  std::vector<double> ul{0.1, 0.2}, ur{0.3, 0.4}, tolerances{1e-6, 1e-7, 1e-8};
  Monitor<bool> upwindFlux{"Upwind Flux", upwind, false, true};
  Monitor<bool> diffusionTerm{"Diffusion Term", diffusion, false, true};
  Monitor<bool> constantDiffusion{"Constant Diffusion", constant, false, true};
  Monitor<double> fluxTermImplicity{"Flux Term Implicity", fluxImplicity};
  Monitor<double> diffusionTermImplicity{"Diffusion Term Implicity", diffusionImplicity};
  Monitor<unsigned long> spaceMeshPoints{"Space Mesh Points", meshPoints, 10UL, 100000UL};
  Monitor<double> finalSimulationTime{"Final Simulation Time", finalTime};
  Monitor<double> speedDomainPercentage{"Speed Domain Percentage", speedDomain};
  Monitor<double> cflPercentage{"CFL Cond. Percentage", cfl};
  Monitor<bool> adaptiveCFL{"Adaptive CFL", adaptive, false, true};
  Monitor<unsigned long> adaptiveCFLFrequency{"Adaptive CFL Frequency", cflFrequency, 1UL, 1000UL};
  Monitor<double> leftState{"Riemann Sim. UL", std::span<double>(ul), {"swl", "sol"}};
  Monitor<double> rightState{"Riemann Sim. UR", std::span<double>(ur), {"swr", "sor"}};
  Monitor<bool> parallelRun{"Parallel", parallel, false, true};
  Monitor<bool> plotRun{"Riemann Sim. Plot", plot, false, true};
  Monitor<double> tolerancesSetting{"Riemann Sim. Tolerances", std::span<double>(tolerances),
                                    {"a_tol", "b_tol", "c_tol"}};

  // The settings in the order of the panel factory.
  std::unique_ptr<RiemannSimulationConfigPanel> panel() {
    // In this order the Courant settings come before the speed domain percentage; in tab() it is
    // the other way round. Both percentages have the same type, so exchanging them still compiles,
    // and only the comparison of the bound names in the test below would reveal it.
    return std::make_unique<RiemannSimulationConfigPanel>(
        "Riemann Simulation Config", upwindFlux, diffusionTerm, constantDiffusion, fluxTermImplicity,
        diffusionTermImplicity, spaceMeshPoints, finalSimulationTime, cflPercentage, adaptiveCFL, adaptiveCFLFrequency,
        speedDomainPercentage, leftState, rightState, parallelRun, plotRun, tolerancesSetting);
  }
  // The settings in the order of the widgets.
  std::unique_ptr<RiemannSimulationTab> tab(plenar::Tabs& tabs) {
    // Here the speed domain percentage comes directly after the final time and before the Courant
    // settings. Keep the two factories different: each follows the constructor of its own window.
    return std::make_unique<RiemannSimulationTab>(
        tabs, upwindFlux, diffusionTerm, constantDiffusion, fluxTermImplicity, diffusionTermImplicity,
        spaceMeshPoints, finalSimulationTime, speedDomainPercentage, cflPercentage, adaptiveCFL, adaptiveCFLFrequency,
        leftState, rightState, parallelRun, plotRun, tolerancesSetting);
  }
};

// Panel and tab, built from their two argument orders, bind each control
// to the setting whose name it shows, in the rows of the captions.
TEST_F(Panels, TheRiemannSimulationWindowsBindEachControlToItsSetting) {
  SimulationSettings s;
  auto const panel = s.panel();
  TestTabs tabs;
  auto const tab = s.tab(tabs.tabs());
  tabs.window.show();
  settle();
  EXPECT_EQ(tab->display_label(), "Simulations");
  EXPECT_NE(shownWindow("Riemann Simulation Config"), nullptr);
  // Both windows hold the same kind of widget group, so after construction their different
  // argument orders must no longer matter and every check in the loop applies to both.
  for (auto* w : {&panel->settings, &tab->settings}) {
    auto& g = *w;
    EXPECT_EQ(g.heading.value(), "RiemannSimulation Settings:");
    // The first text of each pair is read from the setting that the control is bound to, the
    // second is the name expected for that control. A swapped argument thus fails with both names
    // in the message.
    std::vector<std::pair<std::string, std::string>> const bound{
        {g.upwindFlux.notifier().name_, "Upwind Flux"},
        {g.diffusionTerm.notifier().name_, "Diffusion Term"},
        {g.constantDiffusion.notifier().name_, "Constant Diffusion"},
        {g.parallel.notifier().name_, "Parallel"},
        {g.plot.notifier().name_, "Riemann Sim. Plot"},
        {g.leftState.notifier().name_, "Riemann Sim. UL"},
        {g.rightState.notifier().name_, "Riemann Sim. UR"},
        {g.tolerances.notifier().name_, "Riemann Sim. Tolerances"},
        {g.spaceMeshPoints.notifier().name_, "Space Mesh Points"},
        {g.finalSimulationTime.notifier().name_, "Final Simulation Time"},
        {g.speedDomainPercentage.notifier().name_, "Speed Domain Percentage"},
        {g.cflPercentage.notifier().name_, "CFL Cond. Percentage"},
        {g.adaptiveCFL.notifier().name_, "Adaptive CFL"},
        {g.adaptiveCFLFrequency.notifier().name_, "Adaptive CFL Frequency"},
        {g.fluxTermImplicity.notifier().name_, "Flux Term Implicity"},
        {g.diffusionTermImplicity.notifier().name_, "Diffusion Term Implicity"}};
    for (auto const& [name, expected] : bound) EXPECT_EQ(name, expected);
    EXPECT_EQ(g.leftState.count(), 2u);
    EXPECT_EQ(g.rightState.count(), 2u);
    EXPECT_EQ(g.tolerances.count(), 3u);
    // "Speed Domain Percentage" on the row of "Mesh:", "CFL Cond.
    // Percentage" on that of "Numerical Scheme:".
    EXPECT_EQ(g.meshCaption.value(), "Mesh:");
    EXPECT_EQ(g.schemeCaption.value(), "Numerical Scheme:");
    // The rows are linked step by step from the bottom up: implicity below scheme, scheme below
    // mesh, mesh below the states, states below the toggles.
    int const meshRow = g.spaceMeshPoints.control(0).y();
    EXPECT_EQ(g.speedDomainPercentage.control(0).y(), meshRow);
    EXPECT_EQ(g.finalSimulationTime.control(0).y(), meshRow);
    int const schemeRow = g.cflPercentage.control(0).y();
    EXPECT_GT(schemeRow, meshRow);
    EXPECT_EQ(g.adaptiveCFLFrequency.control(0).y(), schemeRow);
    EXPECT_GT(g.fluxTermImplicity.control(0).y(), schemeRow);
    EXPECT_GT(meshRow, g.leftState.control(0).y());
    EXPECT_GT(g.leftState.control(0).y(), g.upwindFlux.control(0).y());
  }
  // Distinct values, each shown in its control of both windows.
  set(s.speedDomainPercentage.notifier_, "37");
  set(s.cflPercentage.notifier_, "61");
  set(s.adaptiveCFLFrequency.notifier_, "7");
  set(s.rightState.notifier_, "2 0.55 0.45");
  set(s.tolerancesSetting.notifier_, "3 1e-3 2e-3 3e-3");
  // The two percentages now hold 37 and 61, so an exchange would be visible in the numbers as
  // well. The right state was changed and the left was not: 0.45 beside the initial 0.2 shows that
  // the two states do not share a setting.
  for (auto* w : {&panel->settings, &tab->settings}) {
    EXPECT_EQ(w->speedDomainPercentage.control(0).value(), 37.0);
    EXPECT_EQ(w->cflPercentage.control(0).value(), 61.0);
    EXPECT_EQ(w->adaptiveCFLFrequency.control(0).value(), 7u);
    EXPECT_EQ(w->rightState.control(1).value(), 0.45);
    EXPECT_EQ(w->leftState.control(1).value(), 0.2);
    EXPECT_EQ(w->tolerances.control(2).value(), 3e-3);
  }
  Output out;
  // The first change goes from the tab to the panel and the second from the panel to the tab, so
  // the link is checked both ways. Each must write exactly one line.
  toggle(tab->settings.adaptiveCFL, 0, true);
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Adaptive CFL: 1"});
  EXPECT_EQ(panel->settings.adaptiveCFL.control(0).value(), 1u);
  enter(panel->settings.speedDomainPercentage, 0, "42");
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Speed Domain Percentage: 42"});
  EXPECT_EQ(tab->settings.speedDomainPercentage.control(0).value(), 42.0);
  panel->hide();
}

// The three commands run in help mode too; the settings button keeps quiet
// while output panels are omitted.
TEST_F(Panels, TheRiemannSimulationButtonsSendTheirLines) {
  RiemannSimulationPanel panel("Riemann Simulations", io().omitOutputPanels.value_);
  settle();
  EXPECT_NE(shownWindow("Riemann Simulations"), nullptr);
  auto& c = panel.commands;
  EXPECT_EQ(c.heading.value(), "Riemann Simulation Commands:");
  // All three are marked false, so they must send their lines in help mode although checkButtons()
  // has written pages for them.
  checkButtons(home_, {{&c.leftState, "Riemann Sim. Left State", false},
                       {&c.rightState, "Riemann Sim. Right State", false},
                       {&c.simulation, "Riemann Simulation", false}});
  StreamCapture err(std::cerr);
  EXPECT_EQ(panel.settings.name(), "Riemann Simulation Config...");
  run("Omit Output Panels: 1");
  EXPECT_TRUE(press(panel.settings).empty());
  run("Omit Output Panels: 0");
  // With the switch off, the same button must echo its label. This shows that the silence two
  // lines earlier came from the switch.
  EXPECT_EQ(press(panel.settings).at(0), "Riemann Simulation Config...");
  panel.hide();
  // The simulation's run and its configuration panel are windows of the
  // program's own, not of this panel.
  settle();
  hideWindowsBeyond(before_);
}

// ---- panel lines ------------------------------------------------------------

// Each panel line opens its panel, titled as its name without "...", and
// the next closes it; "Orbits..." a third time makes a new panel.
TEST_F(Panels, TheFeaturePanelLinesOpenAndCloseTheirPanels) {
  // Holds back the lines echoed while the panels open and close; the test looks only at the
  // windows.
  Output out;
  struct Case {
    std::string line;
    std::string title;
  };
  // The two configuration lines do not follow the plain rule: their windows are titled by the word
  // and " Orbits", so "Profile Orbit Config..." gives "Profile Orbits".
  for (auto const& [line, title] : std::vector<Case>{{"Orbits...", "Orbits"},
                                                     {"Orbits Settings...", "Orbits Settings"},
                                                     {"Rarefaction Orbit Config...", "Rarefaction Orbits"},
                                                     {"Profile Orbit Config...", "Profile Orbits"},
                                                     {"Transitional...", "Transitional"},
                                                     {"Teaching Orbits...", "Teaching Orbits"},
                                                     {"Teaching Transitional...", "Teaching Transitional"}}) {
    SCOPED_TRACE(line);
    // The line works as a switch: the first run must make a window with this title visible, the
    // second must leave none. Each round so ends as it began, and the next line starts without an
    // open panel.
    run(line);
    EXPECT_NE(shownWindow(title), nullptr);
    run(line);
    EXPECT_EQ(shownWindow(title), nullptr);
  }
  // Four runs of one line in all: open, close, open, close. The third shows that a panel can be
  // made again after it was closed by its line, and the fourth leaves no window behind for later
  // tests.
  run("Orbits...");
  Fl_Window* const first = shownWindow("Orbits");
  ASSERT_NE(first, nullptr);
  run("Orbits...");
  run("Orbits...");
  EXPECT_NE(shownWindow("Orbits"), nullptr);
  run("Orbits...");
}

// The transitional grid and settings windows, enrolled by the application
// and by the default model hook, open and close by their lines.
TEST_F(Panels, TheTransitionalGridAndSettingsLinesOpenAndCloseTheirPanels) {
  Output out;
  // Each panel is opened and closed before the next is tried, so a title found cannot belong to a
  // window left over from the previous line.
  for (auto const& [line, title] : std::vector<std::pair<std::string, std::string>>{
           {"Transitional Grid...", "Transitional Grid"}, {"Transitional Settings...", "Transitional Settings"}}) {
    SCOPED_TRACE(line);
    run(line);
    EXPECT_NE(shownWindow(title), nullptr);
    run(line);
    EXPECT_EQ(shownWindow(title), nullptr);
  }
}

}  // namespace

namespace {

// The transitional grid and settings windows go with the application while
// open: their controls unsubscribe from the settings first.
TEST(FeatureLifetime, TheApplicationGoesWithTheTransitionalGridAndSettingsOpen) {
  // The first list gives the lines that open the windows. The grid window is still open when the
  // application goes, and the settings window, named last, is the one closed by its frame
  // beforehand, so both states are covered.
  destroyWithPanelsOpen({"Transitional Grid...", "Transitional Settings..."}, {"Transitional Grid"},
                        "Transitional Settings");
}

// The application object goes with the feature panels open and one closed
// by its frame: every control unsubscribes from its setting before the
// setting goes.
TEST(FeatureLifetime, TheApplicationGoesWithTheFeaturePanelsOpen) {
  // Seven lines are sent; six titles remain open and the seventh window, "Orbits Settings", is
  // closed by its frame. The orbit settings are also shown by no other window in the list, so this
  // covers a panel whose controls are hidden when the application goes. The test uses no fixture
  // object of its own.
  destroyWithPanelsOpen({"Orbits...", "Orbits Settings...", "Rarefaction Orbit Config...", "Profile Orbit Config...",
                         "Transitional...", "Teaching Orbits...", "Teaching Transitional..."},
                        {"Orbits", "Rarefaction Orbits", "Profile Orbits", "Transitional", "Teaching Orbits",
                         "Teaching Transitional"},
                        "Orbits Settings");
}

}  // namespace
