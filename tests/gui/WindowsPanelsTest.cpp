// The work-area, model, wave-curve, convergence-test, table and
// constructions windows on a virtual display, over the application object:
// rows of each panel and tab, the settings their controls follow, the lines
// their buttons send (plain, modified, in the help mode, with output panels
// omitted), the model's widgets in them, the panel lines that open them and
// the commands that copy one work area onto another.
#include "PanelFixture.h"
#include "PanelPresses.h"
#include "WindowsPanelLines.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "helia/Debug.h"
#include "app/Model.h"
#include "commands/PanelCreatorCommand.h"
#include "results/Factory.h"
// The window layer includes X11 last.
#include "gui/ConsLawSettingsPanel.h"
#include "gui/ConstructionsPanel.h"
#include "gui/ConstructionsTab.h"
#include "gui/ConvergenceTestPanel.h"
#include "gui/DomainViewTab.h"
#include "gui/ExtensionWorkAreaPanel.h"
#include "gui/ExtensionWorkAreasTab.h"
#include "gui/FourDWorkAreasTab.h"
#include "gui/MinimalModelWaveCurvesWidgets.h"
#include "gui/ModelPanel.h"
#include "gui/ModelTab.h"
#include "gui/TablePanel.h"
#include "gui/TolerancesSettingsPanel.h"
#include "gui/TableTab.h"
#include "gui/ViscSettingsPanel.h"
#include "gui/WaveCurveSettingsPanel.h"
#include "gui/WaveCurvesPanel.h"
#include "gui/WaveCurvesTab.h"
#include "gui/WorkAreaPanel.h"
#include "gui/WorkAreasPanel.h"
#include "gui/WorkAreasTab.h"

namespace {

// The widgets of a window in the order the window holds them.
std::vector<Fl_Widget*> childrenOf(Fl_Group& g) {
  // FLTK's child(i) counts in the order the group holds its children, so neighbours in this vector
  // are neighbours in the group. The model window test relies on that to show that no widget
  // stands between two buttons, which equal y() values alone would not prove.
  std::vector<Fl_Widget*> children;
  for (int i = 0; i < g.children(); ++i) children.push_back(g.child(i));
  return children;
}

// ---- work areas -------------------------------------------------------------

std::unique_ptr<DomainViewTab> domainTab(plenar::Tabs& tabs, ZUL& z) {
  // The tab gets the notifiers of the settings, not the controllers, so it shows and edits the
  // application object's own values. The caller owns the tab. The tests declare their TestTabs
  // before it, so on leaving a test the tab is destroyed first and the window it was built in
  // after it; keep that order.
  return std::make_unique<DomainViewTab>(tabs, z.domainSetting.notifier_, z.speedIntervalSetting.notifier_,
                                         z.arclengthIntervalSetting.notifier_, z.viewSetting.notifier_);
}

// The rows of the four pages: heading and buttons, corners, resolutions;
// the two rows of the 4-D page on their own work areas; the left side's
// button names built from its side.
TEST_F(Panels, TheWorkAreaPagesHoldTheirWidgetsInRows) {
  auto& z = zul();
  // A tab window each, so that each page is laid out.
  TestTabs domainTabs, workAreaTabs, extensionTabs, fourDTabs;
  auto const domain = domainTab(domainTabs.tabs(), z);
  WorkAreasTab workAreas(workAreaTabs.tabs(), z.workAreaSetting.notifier_, z.workAreaResolution.notifier_,
                         z.parameterResolution1D.notifier_);
  ExtensionWorkAreasTab extension(extensionTabs.tabs(), z.extensionWorkAreaSetting.notifier_,
                                  z.extensionWorkAreaResolution.notifier_, z.extensionParameterResolution1D.notifier_);
  FourDWorkAreasTab fourD(fourDTabs.tabs(), z.leftWorkAreaSetting.notifier_, z.leftWorkAreaResolution.notifier_,
                          z.rightWorkAreaSetting.notifier_, z.rightWorkAreaResolution.notifier_);
  // Most checks below compare y() values, so the four windows are shown and settled before the
  // first position is read.
  for (auto* t : {&domainTabs, &workAreaTabs, &extensionTabs, &fourDTabs}) t->window.show();
  settle();
  EXPECT_EQ(domain->display_label(), "Domain");
  EXPECT_EQ(workAreas.display_label(), "WorkAreas");
  EXPECT_EQ(extension.display_label(), "Ext. WorkAreas");
  EXPECT_EQ(fourD.display_label(), "4D WorkAreas");
  // Every page's head row opens the work areas' help.
  for (auto* head : {&domain->head, &workAreas.head, &extension.head, &fourD.head})
    EXPECT_EQ(head->help.helpWindow().topic(), "17-WorkAreas_Help");
  auto const& d = domain->domain;
  EXPECT_EQ(d.heading.value(), "Domain Settings:");
  // FLTK's y grows downwards, so in this and the other layout tests a greater y() means a lower
  // row and an equal y() the same row. The checks state only this order, never pixel values, so a
  // change of spacing or widget height does not break them.
  EXPECT_GT(d.heading.y(), domain->head.quit.y());
  EXPECT_EQ(d.corners.lowerLeftCaption.value(), "Domain LowerLeft Corner:");
  // The second coordinate of the upper right corner is compared with the heading: if the corners
  // were moved to a row of their own, this entry would move with them and the equality would fail.
  EXPECT_EQ(d.corners.upperRight.control(1).y(), d.heading.y());
  EXPECT_EQ(d.speedIntervalCaption.value(), "Speed Interval:");
  EXPECT_GT(d.speedInterval.control(0).y(), d.heading.y());
  EXPECT_EQ(d.arclengthInterval.control(1).y(), d.speedInterval.control(0).y());
  auto const& v = domain->view;
  EXPECT_GT(v.heading.y(), d.speedInterval.control(0).y());
  std::vector<std::string> const viewButtons{"Select View",
                                             "Reset View to Domain",
                                             "Set View to WorkArea",
                                             "Set View to Extension WorkArea",
                                             "Set View to Left WorkArea",
                                             "Set View to Right WorkArea"};
  // Paired by index with viewButtons above: the loop takes name i and button i together, so a
  // button added to the page needs an entry at the same place in both lists.
  std::vector<CommandButtonWidget const*> const shownViewButtons{
      &v.selectView,           &v.resetViewToDomain,     &v.setViewToWorkArea,
      &v.setViewToExtensionWorkArea, &v.setViewToLeftWorkArea, &v.setViewToRightWorkArea};
  for (std::size_t i = 0; i < viewButtons.size(); ++i) {
    EXPECT_EQ(shownViewButtons[i]->name(), viewButtons[i]);
    EXPECT_EQ(shownViewButtons[i]->y(), v.heading.y());
  }
  EXPECT_GT(v.corners.lowerLeft.control(0).y(), v.heading.y());

  auto const& e = extension.workArea;
  EXPECT_EQ(e.heading.value(), "Extension WorkArea Settings:");
  // Gathering the four names in one vector lets a single comparison check them together, and a
  // failure prints the whole row instead of one name. The buttons are listed here by member, so a
  // name given to the wrong member fails even if the four words are right.
  std::vector<std::string> const extensionNames{e.select.name(), e.setViewTo.name(), e.setToView.name(),
                                                e.resetToDomain.name()};
  EXPECT_EQ(extensionNames, (std::vector<std::string>{"Select Extension WorkArea", "Set View to Extension WorkArea",
                                                      "Set Extension WorkArea to View",
                                                      "Reset Extension WorkArea to Domain"}));
  EXPECT_EQ(e.parameterResolutionCaption.value(), "Extension 1D Parameter Resolution:");
  EXPECT_GT(e.corners.lowerLeft.control(0).y(), e.select.y());
  EXPECT_GT(e.resolution.control(0).y(), e.corners.lowerLeft.control(0).y());
  EXPECT_EQ(e.parameterResolution.control(0).y(), e.resolution.control(0).y());
  // The addresses are compared, not the values. Two work areas can hold equal corners, and then a
  // comparison of values would pass although the page was wired to the wrong one.
  EXPECT_EQ(&e.corners.lowerLeft.notifier(), &z.extensionWorkAreaSetting.notifier_.lowerLeft_);

  auto const& l = fourD.left;
  std::vector<std::string> const leftNames{l.select.name(), l.setViewTo.name(), l.setToView.name(),
                                           l.resetToDomain.name()};
  EXPECT_EQ(leftNames, (std::vector<std::string>{"Select Left WorkArea", "Set View to Left WorkArea",
                                                 "Set Left WorkArea to View", "Reset Left WorkArea to Domain"}));
  EXPECT_EQ(l.heading.value(), "Left 4D WorkArea Settings:");
  EXPECT_EQ(fourD.right.heading.value(), "Right 4D WorkArea Settings:");
  EXPECT_GT(fourD.right.heading.y(), l.resolution.control(0).y());
  // Left and right are built by one constructor call from four notifiers of matching types, so an
  // exchange of sides would still compile. These four address checks, two for corners and two for
  // resolutions, are what would show it.
  EXPECT_EQ(&l.corners.lowerLeft.notifier(), &z.leftWorkAreaSetting.notifier_.lowerLeft_);
  EXPECT_EQ(&fourD.right.corners.lowerLeft.notifier(), &z.rightWorkAreaSetting.notifier_.lowerLeft_);
  EXPECT_EQ(&l.resolution.notifier(), &z.leftWorkAreaResolution.notifier_);
  EXPECT_EQ(&fourD.right.resolution.notifier(), &z.rightWorkAreaResolution.notifier_);
}

// A corner edited in a page is the setting the panel shows, and one journal
// line; the two 4-D rows edit two work areas.
TEST_F(Panels, WorkAreaCornersEditedInAPageShowInThePanel) {
  auto& z = zul();
  // lineOf is called here, before the first edit, so the lines hold the values found on entry. As
  // restore is declared before the tabs and panels, it is destroyed after them, when no widget of
  // this test is listening any more.
  RestoredLines const restore({lineOf(z.workAreaSetting.notifier_.lowerLeft_),
                               lineOf(z.extensionWorkAreaSetting.notifier_.upperRight_),
                               lineOf(z.leftWorkAreaResolution.notifier_), lineOf(z.rightWorkAreaResolution.notifier_)});
  // One tab window serves the three pages here, unlike in the layout test, because this test reads
  // the values of the controls and not their positions.
  TestTabs tabs;
  WorkAreasTab workAreas(tabs.tabs(), z.workAreaSetting.notifier_, z.workAreaResolution.notifier_,
                         z.parameterResolution1D.notifier_);
  ExtensionWorkAreasTab extension(tabs.tabs(), z.extensionWorkAreaSetting.notifier_,
                                  z.extensionWorkAreaResolution.notifier_, z.extensionParameterResolution1D.notifier_);
  FourDWorkAreasTab fourD(tabs.tabs(), z.leftWorkAreaSetting.notifier_, z.leftWorkAreaResolution.notifier_,
                          z.rightWorkAreaSetting.notifier_, z.rightWorkAreaResolution.notifier_);
  tabs.window.show();
  // Built over the same notifiers as the WorkAreas page. That shared state is the only link
  // between the two windows: an entry made in the page has to pass through the notifier to reach
  // the panel.
  WorkAreaPanel panel("WorkArea Settings", z.workAreaSetting.notifier_, z.workAreaResolution.notifier_,
                      z.parameterResolution1D.notifier_);
  ExtensionWorkAreaPanel extensionPanel("Extension WorkArea Settings", z.extensionWorkAreaSetting.notifier_,
                                        z.extensionWorkAreaResolution.notifier_,
                                        z.extensionParameterResolution1D.notifier_);
  Output out;
  enter(workAreas.workArea.corners.lowerLeft, 0, "0.125");
  // 0.125 is a power of two and so has an exact double. Exact comparison therefore holds even
  // after the number has gone through text, as it does for the 0.75, 0.625, 0.0625 and 0.25 used
  // in these tests.
  EXPECT_EQ(panel.settings.corners.lowerLeft.control(0).value(), 0.125);
  EXPECT_EQ(z.workAreaSetting.notifier_.lowerLeft_.values_[0], 0.125);
  std::vector<std::string> lines = runfiles::lines(out.take());
  ASSERT_EQ(lines.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
  // line carries the count 2 and then both coordinates; the second one is whatever the setting
  // held on entry, so it is left out of the comparison.
  EXPECT_EQ(lines[0].rfind("WorkArea LowerLeft Corner: 2 0.125 ", 0), 0u) << lines[0];
  run("ExtWorkArea UpperRight Corner: 2 0.75 0.625");
  // The opposite direction to the edit above: one line read by the parser has to reach two
  // windows, the page and the panel, that both show the extension work area's upper right corner.
  for (auto* w : {&extension.workArea.corners.upperRight, &extensionPanel.settings.corners.upperRight}) {
    EXPECT_EQ(w->control(0).value(), 0.75);
    EXPECT_EQ(w->control(1).value(), 0.625);
  }
  // Two rows, two work areas, two resolutions.
  run("Left WorkArea Resol.: 2 31 32");
  run("Right WorkArea Resol.: 2 41 42");
  // The four numbers 31, 32, 41 and 42 all differ, so an exchanged side or an exchanged axis would
  // show up as a wrong value in one of these two checks.
  EXPECT_EQ(fourD.left.resolution.control(0).value(), 31u);
  EXPECT_EQ(fourD.right.resolution.control(1).value(), 42u);
  // Drops what the three lines run above may have written, so that the comparison after the next
  // edit sees the output of that edit alone.
  out.take();
  // Editing one of the two entries writes the whole setting: 45 replaces 41 in the first place,
  // while 42 is carried over from the line run before. The left row must keep its 31, which shows
  // that the edit stayed on its own side.
  enter(fourD.right.resolution, 0, "45");
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Right WorkArea Resol.: 2 45 42"});
  EXPECT_EQ(fourD.left.resolution.control(0).value(), 31u);
  panel.hide();
  extensionPanel.hide();
}

// "Select View" writes its line and shows it in the page's info display;
// the launcher panel's buttons open their panels and keep quiet while
// "Omit Output Panels" is on.
TEST_F(Panels, WorkAreaButtonsWriteTheirLinesAndOpenPanels) {
  auto& z = zul();
  TestTabs tabs;
  auto const domain = domainTab(tabs.tabs(), z);
  tabs.window.show();
  StreamCapture err(std::cerr);
  {
    // The inner block ends the capture before \"Reset Listener\" runs, so the comparison covers
    // the button press alone. The press has two visible effects, the journal line and the same
    // text in the info display of the page's head row.
    Output out;
    domain->view.selectView.proc();
    EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Select View"});
    EXPECT_EQ(domain->head.info.control(0).value(), "Select View");
  }
  // Goes back to the neutral listener after \"Select View\", before the launcher panel is built
  // and its buttons are pressed.
  run("Reset Listener");
  WorkAreasPanel panel("WorkAreas", io().omitOutputPanels.value_);
  EXPECT_EQ(panel.help.helpWindow().topic(), "17-WorkAreas_Help");
  checkQuietPanelButtons({{&panel.domainSettings, "Domain Settings"},
                          {&panel.viewSettings, "View Settings"},
                          {&panel.workAreaSettings, "WorkArea Settings"},
                          {&panel.extensionWorkAreaSettings, "Extension WorkArea Settings"},
                          {&panel.leftWorkAreaSettings, "Left 4D WorkArea Settings"},
                          {&panel.rightWorkAreaSettings, "Right 4D WorkArea Settings"}});
  panel.hide();
}

// Each command copies its source's box onto its target and republishes the
// target without a journal line; the rest stay as they were.
TEST_F(Panels, EachAgreeCommandCopiesItsSourceOntoItsTarget) {
  auto& z = zul();
  // The keys are more than labels. distinctBoxes puts them in front of \" LowerLeft Corner:\" to
  // form lines for the parser, so they must match the setting names exactly. The map also sorts
  // them: Domain, ExtWorkArea, LeftWorkArea, RightWorkArea, View, WorkArea. Domain therefore comes
  // first in each loop, which matters because a change of the domain moves the other boxes.
  std::map<std::string, WorkAreaController<2>*> const areas{
      {"Domain", &z.domainSetting},          {"View", &z.viewSetting},
      {"WorkArea", &z.workAreaSetting},      {"LeftWorkArea", &z.leftWorkAreaSetting},
      {"RightWorkArea", &z.rightWorkAreaSetting}, {"ExtWorkArea", &z.extensionWorkAreaSetting}};
  // Filled in key order, so the domain's two corners stand ahead of those of the work areas that
  // depend on it.
  std::vector<std::string> restoreLines;
  for (auto const& [name, area] : areas) {
    restoreLines.push_back(lineOf(area->notifier_.lowerLeft_));
    restoreLines.push_back(lineOf(area->notifier_.upperRight_));
  }
  RestoredLines const restore(restoreLines);
  // source and target are keys of the areas map; a misspelt one makes at() throw instead of
  // silently testing nothing.
  struct Case {
    std::string line, source, target;
  };
  // The domain is a target in the first case alone. That is the one case in which the other areas
  // may move as well, and the check loop below leaves them out for it.
  std::vector<Case> const cases{{"Set Domain to WorkArea", "WorkArea", "Domain"},
                                {"Reset WorkArea to Domain", "Domain", "WorkArea"},
                                {"Set WorkArea to View", "View", "WorkArea"},
                                {"Reset View to Domain", "Domain", "View"},
                                {"Set View to WorkArea", "WorkArea", "View"},
                                {"Set View to Left WorkArea", "LeftWorkArea", "View"},
                                {"Set View to Right WorkArea", "RightWorkArea", "View"},
                                {"Set View to Extension WorkArea", "ExtWorkArea", "View"},
                                {"Set Left WorkArea to View", "View", "LeftWorkArea"},
                                {"Reset Left WorkArea to Domain", "Domain", "LeftWorkArea"},
                                {"Set Right WorkArea to View", "View", "RightWorkArea"},
                                {"Reset Right WorkArea to Domain", "Domain", "RightWorkArea"},
                                {"Set Extension WorkArea to View", "View", "ExtWorkArea"},
                                {"Reset Extension WorkArea to Domain", "Domain", "ExtWorkArea"}};
  // A distinct box for each work area, inside the domain's (the domain
  // itself the largest).
  auto distinctBoxes = [&] {
    // k numbers the areas other than the domain in key order, from ExtWorkArea with 1 to WorkArea
    // with 5. View has k = 4 and so gets the lower corner (0.04, 0.045) and the upper corner
    // (0.86, 0.855). A larger k gives a smaller box, and no two boxes share a corner. The domain
    // runs from (0, 0.005) to (1, 0.995).
    double k = 0;
    for (auto const& [name, area] : areas) {
      // ++k takes place here and is skipped for the domain; the next line uses the new k. The two
      // lines must keep this order, or the upper corner would be computed from the previous area's
      // number.
      double const lo = name == "Domain" ? 0.0 : 0.01 * ++k;
      double const hi = name == "Domain" ? 1.0 : 0.9 - 0.01 * k;
      // The second coordinate lies 0.005 off the first, inwards at both corners, so a copy that
      // exchanged the axes would be noticed. std::to_string writes six decimals, enough for these
      // values with three.
      run(name + " LowerLeft Corner: 2 " + std::to_string(lo) + " " + std::to_string(lo + 0.005));
      run(name + " UpperRight Corner: 2 " + std::to_string(hi) + " " + std::to_string(hi - 0.005));
    }
  };
  auto box = [&](std::string const& name) {
    // box reads the work area that the notifier holds, while corners below reads the two corner
    // settings the controls show. The two are separate members, and a command that changed one
    // without the other would leave the windows showing a stale box.
    WorkArea<2> const& w = areas.at(name)->notifier_.workArea_;
    return std::vector<double>{w.lower_[0], w.lower_[1], w.upper_[0], w.upper_[1]};
  };
  auto corners = [&](std::string const& name) {
    auto const& n = areas.at(name)->notifier_;
    return std::vector<double>{n.lowerLeft_.values_[0], n.lowerLeft_.values_[1], n.upperRight_.values_[0],
                               n.upperRight_.values_[1]};
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case starts from fresh boxes, because the case before has made two areas equal, and a
    // copy between equal boxes would prove nothing. The before map is read after this call, so it
    // holds the values as parsed, with any rounding from the text already in them.
    distinctBoxes();
    std::map<std::string, std::vector<double>> before;
    for (auto const& [name, area] : areas) before[name] = box(name);
    Output out;
    run(c.line);
    for (auto const& [name, area] : areas) {
      // A new domain moves the work areas inside it (their coordinators'
      // change, not the command's).
      if (c.target == "Domain" && name != c.target) continue;
      // The target must now hold what its source held before, and any other area what it held
      // itself. For \"Set View to Left WorkArea\", View goes from {0.04, 0.045, 0.86, 0.855} to
      // LeftWorkArea's {0.02, 0.025, 0.88, 0.875}. Exact equality is right here, since the values
      // are copied and not computed again.
      auto const expected = name == c.target ? before.at(c.source) : before.at(name);
      EXPECT_EQ(box(name), expected) << name;
      // Checks the settings as well as the box, for the untouched areas too, so a command that
      // published its corners to the wrong notifier would fail under that area's name.
      EXPECT_EQ(corners(name), expected) << name << "'s corner settings";
    }
  }
}

// "Reset View to Domain" gives the view the domain's corners; the lines
// written, read back after the view moved, give them again.
TEST_F(Panels, ResettingTheViewToTheDomainReplays) {
  auto& z = zul();
  RestoredLines const restore({lineOf(z.viewSetting.notifier_.lowerLeft_),
                               lineOf(z.viewSetting.notifier_.upperRight_)});
  // References, not copies: the comparisons further down read the state at that moment, so the
  // same two names serve before and after the replay.
  auto const& domain = z.domainSetting.notifier_.workArea_;
  auto const& view = z.viewSetting.notifier_.workArea_;
  std::string written;
  {
    // The capture covers the three lines, and what they write is kept in written as the journal to
    // read back. The first two lines take the view off the domain, so the reset has something to
    // change.
    Output out;
    Parser::parse_line("View LowerLeft Corner: 2 0.2 0.25", true, false);
    Parser::parse_line("View UpperRight Corner: 2 0.6 0.55", true, false);
    Parser::parse_line("Reset View to Domain", true, false);
    written = out.take();
  }
  EXPECT_EQ(view.lower_, domain.lower_);
  EXPECT_EQ(view.upper_, domain.upper_);
  EXPECT_NE(written.find("Reset View to Domain\n"), std::string::npos) << written;
  // Moves the view away again. Without this step the closing comparisons would hold even if the
  // replay did nothing; the ASSERT on the next line makes sure that the two lower corners really
  // differ before the lines are read back.
  run("View LowerLeft Corner: 2 0.3 0.3");
  ASSERT_NE(view.lower_, domain.lower_);
  // The whole journal is replayed, not just its last line: the view passes through 0.2, 0.25 and
  // 0.6, 0.55 once more before the reset brings it back to the domain's corners.
  for (auto const& line : runfiles::lines(written)) run(line);
  EXPECT_EQ(view.lower_, domain.lower_);
  EXPECT_EQ(view.upper_, domain.upper_);
}

// ---- model ------------------------------------------------------------------

std::unique_ptr<ModelTab> modelTab(plenar::Tabs& tabs, ZUL& z, IOControl& io, ModelWidgetsCreatorsBase const& b) {
  // The model's name is passed in from the conservation law and comes back as the tab's label and
  // in its first heading. The six tolerances go in pairs, relative before absolute, for weak
  // shock, zero speed and zero flux. They share one type, so the compiler does not notice an
  // exchange; ToleranceEntriesFollowTheirSettings does.
  return std::make_unique<ModelTab>(
      tabs, z.consLaw.name(), b.modelConsLawWidgetsCreator(), b.modelViscWidgetsCreator(),
      z.consLaw.fluxParamsNotifier(), z.weakShockRelativeTolerance.notifier_, z.weakShockAbsoluteTolerance.notifier_,
      z.zeroSpeedRelativeTolerance.notifier_, z.zeroSpeedAbsoluteTolerance.notifier_,
      z.zeroFluxRelativeTolerance.notifier_, z.zeroFluxAbsoluteTolerance.notifier_, io.omitOutputPanels.value_);
}

// With the default creators: the conservation law's panel holds heading,
// parameters, and the two buttons side by side with nothing between; the
// viscosity panel its heading only; the tab the three groups on their rows.
TEST_F(Panels, TheModelWindowsHoldTheirWidgetsInRows) {
  auto& z = zul();
  // The base class itself, not the application's modelWidgetsCreators, so the layout below is that
  // of a model without widgets of its own.
  ModelWidgetsCreatorsBase const bundle;
  ConsLawSettingsPanel consLaw("ConsLaw Settings", z.consLaw.fluxParamsNotifier(),
                               bundle.modelConsLawWidgetsCreator(), io().omitOutputPanels.value_);
  ViscSettingsPanel visc("Viscosity Params Settings", bundle.modelViscWidgetsCreator());
  settle();
  auto const& c = consLaw.settings;
  EXPECT_EQ(c.heading.value(), "ConsLaw Settings");
  // Compared with the notifier's own size, so the test holds for any number of flux parameters:
  // one entry for each value.
  EXPECT_EQ(c.fluxParams.count(), z.consLaw.fluxParamsNotifier().size_);
  // The heading's parent is the group that holds the panel's widgets. Going through its child list
  // is needed because y() can show that two buttons share a row, but not that nothing stands
  // between them.
  std::vector<Fl_Widget*> const widgets = childrenOf(*c.heading.parent());
  auto const select = std::find(widgets.begin(), widgets.end(), static_cast<Fl_Widget const*>(&c.selectFluxParams));
  // Both ASSERTs protect the dereference that follows. If the button were missing, select would be
  // end(); if it were the last child, select + 1 would be end(). In either case reading through
  // the iterator would be undefined, so the test stops first.
  ASSERT_NE(select, widgets.end());
  ASSERT_NE(select + 1, widgets.end());
  EXPECT_EQ(*(select + 1), static_cast<Fl_Widget const*>(&c.optimizeSpeedRange)) << "nothing between the two buttons";
  EXPECT_GT(c.selectFluxParams.y(), c.heading.y());
  EXPECT_EQ(c.optimizeSpeedRange.y(), c.selectFluxParams.y());
  EXPECT_EQ(visc.settings.heading.value(), "Viscosity Params Settings");
  EXPECT_EQ(visc.settings.heading.parent()->children(), 1) << "only the heading";

  TestTabs tabs;
  auto const tab = modelTab(tabs.tabs(), z, io(), bundle);
  tabs.window.show();
  settle();
  EXPECT_EQ(tab->display_label(), "Tamsin");
  EXPECT_EQ(tab->consLaw.heading.value(), "Tamsin Settings:");
  EXPECT_EQ(tab->viscosity.heading.value(), "Viscosity Params Settings:");
  EXPECT_EQ(tab->tolerances.heading.value(), "Tolerances Settings:");
  EXPECT_GT(tab->consLaw.heading.y(), tab->head.quit.y());
  EXPECT_GT(tab->viscosity.heading.y(), tab->consLaw.optimizeSpeedRange.y());
  EXPECT_GT(tab->tolerances.heading.y(), tab->viscosity.heading.y());
  auto const& t = tab->tolerances;
  EXPECT_EQ(t.weakShockAbsoluteTolerance.control(0).y(), t.heading.y());
  // The tolerances take two rows: the weak shock pair beside the heading, the other four below.
  // The row of the first zero speed entry serves as the reference for the remaining three, so the
  // test needs no assumption about row height.
  int const second = t.zeroSpeedRelativeTolerance.control(0).y();
  EXPECT_GT(second, t.heading.y());
  for (auto* w : {&t.zeroSpeedAbsoluteTolerance, &t.zeroFluxRelativeTolerance, &t.zeroFluxAbsoluteTolerance})
    EXPECT_EQ(w->control(0).y(), second);
  consLaw.hide();
  visc.hide();
}

// Each tolerance, given a distinct value by its line, shows in its own entry
// of the panel and the tab and in no other.
TEST_F(Panels, ToleranceEntriesFollowTheirSettings) {
  auto& z = zul();
  // This order is used three times: as the constructor arguments of the panel, as the order of the
  // entries lambda, and as the index i in the loop. All three have to change together, or entry j
  // would be compared with the wrong setting.
  std::vector<Notifier<double>*> const settings{
      &z.weakShockRelativeTolerance.notifier_, &z.weakShockAbsoluteTolerance.notifier_,
      &z.zeroSpeedRelativeTolerance.notifier_, &z.zeroSpeedAbsoluteTolerance.notifier_,
      &z.zeroFluxRelativeTolerance.notifier_,  &z.zeroFluxAbsoluteTolerance.notifier_};
  std::vector<std::string> restoreLines;
  for (auto* s : settings) restoreLines.push_back(lineOf(*s));
  RestoredLines const restore(restoreLines);
  // All six start from the same 1e-3, so that in the loop a single 0.0625 stands out and any other
  // entry that follows the wrong notifier is seen at once.
  for (auto* s : settings) run(s->name_ + ": 1e-3");
  TolerancesSettingsPanel panel("Tolerances Settings", *settings[0], *settings[1], *settings[2], *settings[3],
                                *settings[4], *settings[5]);
  TestTabs tabs;
  ModelWidgetsCreatorsBase const bundle;
  auto const tab = modelTab(tabs.tabs(), z, io(), bundle);
  tabs.window.show();
  // Returns the six entries in the order of settings. It takes the widget group, which the panel
  // and the tab both hold, so one lambda serves both windows.
  auto entries = [](TolerancesWidgets& w) {
    return std::vector<plenar::NotifierNumberEntry<double, Fl_Float_Input, 0>*>{
        &w.weakShockRelativeTolerance, &w.weakShockAbsoluteTolerance, &w.zeroSpeedRelativeTolerance,
        &w.zeroSpeedAbsoluteTolerance, &w.zeroFluxRelativeTolerance,  &w.zeroFluxAbsoluteTolerance};
  };
  for (std::size_t i = 0; i < settings.size(); ++i) {
    SCOPED_TRACE(settings[i]->name_);
    run(settings[i]->name_ + ": 0.0625");
    // For i = 2, the zero speed relative tolerance, entry 2 must read 0.0625 and entries 0, 1, 3,
    // 4 and 5 must read 1e-3, first in the panel and then in the tab.
    for (auto* g : {&panel.settings, &tab->tolerances}) {
      auto const shownHere = entries(*g);
      for (std::size_t j = 0; j < shownHere.size(); ++j)
        EXPECT_EQ(shownHere[j]->control(0).value(), j == i ? 0.0625 : 1e-3) << j;
    }
    // Puts the common value back before the next round; otherwise the entries already visited
    // would keep 0.0625 and fail the comparison with 1e-3.
    run(settings[i]->name_ + ": 1e-3");
  }
  Output out;
  // The way back from control to setting, tried on the last tolerance: an entry in the tab writes
  // one line and reaches the panel through the notifier they share.
  enter(tab->tolerances.zeroFluxAbsoluteTolerance, 0, "0.25");
  EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Zero Flux Absolute Tolerance: 0.25"});
  EXPECT_EQ(panel.settings.zeroFluxAbsoluteTolerance.control(0).value(), 0.25);
  panel.hide();
}

// "Optimize Speed Range" always writes its line; the model panel's buttons
// only while "Omit Output Panels" is off.
TEST_F(Panels, ModelPanelButtonsKeepQuietWhenPanelsAreOmitted) {
  auto& z = zul();
  ModelPanel panel("Model", z.consLaw.name(), io().omitOutputPanels.value_);
  EXPECT_EQ(panel.help.helpWindow().topic(), "02-Tamsin_Model_Help");
  checkQuietPanelButtons({{&panel.consLawSettings, "ConsLaw Settings"},
                          {&panel.viscositySettings, "Viscosity Params Settings"},
                          {&panel.tolerancesSettings, "Tolerances Settings"}});
  StreamCapture err(std::cerr);
  RestoredLines const restore({lineOf(z.speedIntervalSetting.notifier_)});
  // Uses the application's own creators, where the layout test uses the default bundle, so the
  // button pressed here belongs to the panel as the model really builds it.
  ConsLawSettingsPanel consLaw("ConsLaw Settings", z.consLaw.fluxParamsNotifier(),
                               z.modelWidgetsCreators.modelConsLawWidgetsCreator(), io().omitOutputPanels.value_);
  // The order true, then false, leaves \"Omit Output Panels\" off when the loop ends. at(0) looks
  // at the first line only, so the command may write further lines of its own.
  for (bool const omit : {true, false}) {
    run(std::string("Omit Output Panels: ") + (omit ? "1" : "0"));
    EXPECT_EQ(press(consLaw.settings.optimizeSpeedRange).at(0), "Optimize Speed Range");
  }
  consLaw.hide();
  panel.hide();
}

// With the help channel on, the panel's and the tab's help buttons open the
// same page (the system's browser is a stub of the test).
TEST_F(Panels, ModelPanelAndTabOpenTheSameHelpPage) {
  fs::path const bin = home_ / "bin";
  fs::create_directories(bin);
  // A stub under each of several usual opener names, so whichever of them is looked up is found in
  // this directory first. Each script does nothing and reports success, so no browser starts
  // during the test.
  for (char const* name : {"xdg-open", "htmlview", "firefox", "mozilla", "netscape"}) {
    runfiles::writeFile(bin / name, "#!/bin/sh\nexit 0\n");
    // A search along PATH passes over files without execute permission, and the lookup would then
    // go on to a real browser further down the path.
    fs::permissions(bin / name, fs::perms::owner_all);
  }
  // The stub first on the search path, and the help channel on, for this
  // test only.
  struct Scope {
    // The old value is copied into a std::string at once, because a later setenv may overwrite or
    // free the text that getenv points to. The final argument 1 makes setenv replace the existing
    // variable.
    Scope(fs::path const& bin) : path(std::getenv("PATH")) {
      setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
      Debug::add("Help");
    }
    // Runs also when a failed ASSERT leaves the test early or an exception passes through, so
    // neither the altered PATH nor the help channel reaches the tests that follow. The object is
    // declared before the panel and the tab and therefore outlives both.
    ~Scope() {
      Debug::remove("Help");
      setenv("PATH", path.c_str(), 1);
    }
    std::string const path;
  } const scope(bin);
  runfiles::writeFile(home_ / "help" / "02-Tamsin_Model_Help.html", "<html></html>\n");
  auto& z = zul();
  ModelPanel panel("Model", z.consLaw.name(), io().omitOutputPanels.value_);
  TestTabs tabs;
  ModelWidgetsCreatorsBase const bundle;
  auto const tab = modelTab(tabs.tabs(), z, io(), bundle);
  tabs.window.show();
  std::vector<std::string> opened;
  // Each press gets a capture of its own. The address is picked out of the error stream by the
  // prefix \"fullPath = \", so other messages there do not matter. One matching line is expected
  // for each button, which makes two entries in opened.
  for (HelpButtonWidget* help : {&panel.help, &tab->head.help}) {
    StreamCapture err(std::cerr);
    help->proc();
    for (auto const& line : runfiles::lines(err.str()))
      if (line.rfind("fullPath = ", 0) == 0) opened.push_back(line);
  }
  // The address is absolute and starts at the current directory, so the comparison depends on the
  // directory the test runs in. The single quotes belong to the text the help button writes.
  std::string const expected = "fullPath = 'file://" + fs::current_path().string() + "/help/02-Tamsin_Model_Help.html'";
  EXPECT_EQ(opened, (std::vector<std::string>{expected, expected}));
  panel.hide();
}

// ---- model widget creators --------------------------------------------------

// A model's wave-curve commands: a button of its own.
using TestWaveCurvesCreator = CountingCreator<ModelWaveCurvesWidgetsCreator>;
// Overrides the wave-curve creator alone and inherits the defaults for the rest. The override
// returns a reference to the member, so an object of this class has to outlive the windows built
// with it. The member is public because the test reads its list of built widgets.
class TestCreators : public ModelWidgetsCreatorsBase {
public:
  ModelWaveCurvesWidgetsCreator const& modelWaveCurvesWidgetsCreator() const override { return waveCurves; }
  TestWaveCurvesCreator waveCurves{"Model Wave Curve"};
};

// Passes the nine wave-curve settings in the order WaveCurveSettingsPanel takes them too, with the
// creator of the model's widgets last. The creator is a parameter so that one test can supply a
// counting creator while the others supply the application's.
std::unique_ptr<WaveCurvesTab> waveCurvesTab(plenar::Tabs& tabs, ZUL& z, ModelWaveCurvesWidgetsCreator const& c) {
  return std::make_unique<WaveCurvesTab>(
      tabs, z.family.notifier_, z.sense.notifier_, z.waveCurveProjection.notifier_, z.waveCurveBranchType.notifier_,
      z.waveCurveDisplayChoice.notifier_, z.discardInadmissibleComponents.notifier_,
      z.admissibilityCriteria.notifier_, z.maxWaveCurveSegments.notifier_, z.transWaveCurveConnCalcMode.notifier_, c);
}

// The model's widgets stand on the row after the wave-curve commands, in the
// panel and in the tab; the panel command builds them once per panel it
// makes, and they go with their window.
TEST_F(Panels, AModelsWaveCurveWidgetsStandInPanelAndTabAndGoWithThem) {
  auto& z = zul();
  TestCreators creators;
  // Access through the base class makes the call virtual, the way a window gets a creator without
  // knowing the model's class.
  ModelWidgetsCreatorsBase const& bundle = creators;
  auto const& creator = bundle.modelWaveCurvesWidgetsCreator();
  FactoryShared<plenar::WaterfallPanelWin, UnrecognizedStandardPanel> factory;
  // Static storage, so the title outlives the factory and any panel made from it.
  static std::string const title = "Wave Curves";
  // The first argument is the line that names the product; the rest are the arguments of
  // WaveCurvesPanel's constructor, kept until a panel is made. Enrolling builds nothing: the count
  // below is still 1, from the tab, before the command is first executed.
  factory.enroll<WaveCurvesPanel>("Wave Curves...", title, creator, io().omitOutputPanels.value_);
  {
    // This block bounds the life of the command, the tab and its window. The last check of the
    // test comes after it, when the tab's own widgets must have gone as well.
    PanelCreatorCommand<WaveCurvesPanel> command(factory, false);
    TestTabs tabs;
    auto const tab = waveCurvesTab(tabs.tabs(), z, creator);
    tabs.window.show();
    EXPECT_EQ(creators.waveCurves.built.size(), 1u) << "the tab's";
    // Executing the same line again and again switches the panel: the first and third calls open
    // it, the second and fourth close it. The count of built widgets grows only on opening, from 1
    // to 2 and then from 2 to 3.
    command.execute("Wave Curves...");
    settle();
    ASSERT_EQ(creators.waveCurves.built.size(), 2u);
    Fl_Window* const panel = shownWindow("Wave Curves");
    ASSERT_NE(panel, nullptr);
    {
      // lock() turns the weak entries of built into owning pointers. The block makes sure they are
      // released before the panel is closed; held any longer, they would keep the widgets alive
      // and the expired() check below would fail.
      auto const tabButton = creators.waveCurves.built[0].lock();
      auto const panelButton = creators.waveCurves.built[1].lock();
      EXPECT_GT(tabButton->button.y(), tab->commands.waveGroup.y());
      EXPECT_LT(tabButton->button.y(), tab->settings.family.control(0).y());
      EXPECT_EQ(panelButton->button.window(), panel);
    }
    command.execute("Wave Curves...");
    settle();
    EXPECT_EQ(shownWindow("Wave Curves"), nullptr);
    EXPECT_EQ(creators.waveCurves.built.size(), 2u);
    command.execute("Wave Curves...");
    settle();
    EXPECT_EQ(creators.waveCurves.built.size(), 3u) << "once per panel made";
    // Entry 1 belongs to the first panel. It must be gone although a second panel is now open, so
    // a new panel brings new widgets instead of taking over the old ones.
    EXPECT_TRUE(creators.waveCurves.built[1].expired());
    {
      StreamCapture err(std::cerr);
      // The temporary owner that lock() returns lives until the end of the whole expression, so
      // the button exists for as long as the press lasts, and nothing holds it afterwards.
      EXPECT_EQ(press(creators.waveCurves.built[2].lock()->button), std::vector<std::string>{"Model Wave Curve"});
    }
    command.execute("Wave Curves...");
    settle();
  }
  for (auto const& w : creators.waveCurves.built) EXPECT_TRUE(w.expired()) << "the widgets go with their window";
}

// ---- wave curves ------------------------------------------------------------

// With the default creator the tab's command rows are the segments, the
// curve and the group; the model's three buttons; the connection; then the
// settings in two rows.
TEST_F(Panels, TheWaveCurveWindowsHoldTheirWidgetsInRows) {
  auto& z = zul();
  TestTabs tabs;
  auto const tab = waveCurvesTab(tabs.tabs(), z, z.modelWidgetsCreators.modelWaveCurvesWidgetsCreator());
  tabs.window.show();
  settle();
  EXPECT_EQ(tab->display_label(), "Wave Curves");
  EXPECT_EQ(tab->help.helpWindow().topic(), "10-Wave_Curves_Help");
  EXPECT_EQ(tab->closestPoint.state(), CommandState::ClosestPoint);
  EXPECT_EQ(tab->redraw.state(), CommandState::Redraw);
  auto const& c = tab->commands;
  EXPECT_EQ(c.heading.value(), "Wave Curve Commands:");
  std::vector<std::string> const names{"RefState Segment", "Rarefaction Segment", "Shock Segment", "Wave Curve",
                                       "Wave Group"};
  std::vector<CommandButtonWidget const*> const buttons{&c.refStateSegment, &c.rarefactionSegment, &c.shockSegment,
                                                        &c.waveCurve, &c.waveGroup};
  // The five names and buttons are paired by index, and the heading's y() is the common row. The
  // three buttons of the model and the connection are checked through m further down, because they
  // are not members of the command group itself.
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(buttons[i]->name(), names[i]);
    EXPECT_EQ(buttons[i]->y(), c.heading.y()) << names[i];
  }
  EXPECT_GT(c.heading.y(), tab->redraw.y());
  // A static_cast checks nothing at run time. It is right only while the application's creator
  // builds MinimalModelWaveCurvesWidgets; a model with wave-curve widgets of another class needs
  // another cast here, or the member accesses below are undefined.
  auto const& m = *static_cast<MinimalModelWaveCurvesWidgets const*>(c.model.get());
  EXPECT_GT(m.leftWaveCurve.y(), c.heading.y());
  EXPECT_EQ(m.rightWaveCurve.y(), m.leftWaveCurve.y());
  EXPECT_EQ(m.riemannProblem.y(), m.leftWaveCurve.y());
  EXPECT_GT(m.transWaveCurveConnection.y(), m.leftWaveCurve.y());
  auto const& s = tab->settings;
  EXPECT_EQ(s.heading.value(), "Wave Curve Settings:");
  EXPECT_GT(s.heading.y(), m.transWaveCurveConnection.y());
  for (int y : {s.family.control(0).y(), s.sense.control(0).y(), s.projection.control(0).y(),
                s.branchType.control(0).y()})
    EXPECT_EQ(y, s.heading.y());
  int const second = s.displayChoice.control(0).y();
  EXPECT_GT(second, s.heading.y());
  for (int y : {s.discardInadmissibleComponents.control(0).y(), s.admissibilityCriteria.control(0).y(),
                s.maxWaveCurveSegments.control(0).y(), s.connCalcMode.control(0).y()})
    EXPECT_EQ(y, second);
  // The one bit "Viscous Profile".
  EXPECT_EQ(std::string(s.admissibilityCriteria.control(0).button(0).label()), "Viscous Profile");
  // Asking for a second button must throw, which shows that the control has exactly one bit; the
  // label check alone would pass with more.
  EXPECT_THROW(s.admissibilityCriteria.control(0).button(1), std::out_of_range);
}

// Each of the nine settings, given a distinct value by its line, shows in
// its own control of the panel and the tab and in no other; a change in
// the tab writes one line and shows in the panel.
TEST_F(Panels, WaveCurveControlsFollowTheirSettings) {
  auto& z = zul();
  RestoredLines const restore(
      {lineOf(z.family.notifier_), lineOf(z.sense.notifier_), lineOf(z.waveCurveProjection.notifier_),
       lineOf(z.waveCurveBranchType.notifier_), lineOf(z.waveCurveDisplayChoice.notifier_),
       lineOf(z.discardInadmissibleComponents.notifier_), lineOf(z.admissibilityCriteria.notifier_),
       lineOf(z.maxWaveCurveSegments.notifier_), lineOf(z.transWaveCurveConnCalcMode.notifier_)});
  TestTabs tabs;
  auto const tab = waveCurvesTab(tabs.tabs(), z, z.modelWidgetsCreators.modelWaveCurvesWidgetsCreator());
  tabs.window.show();
  WaveCurveSettingsPanel panel("Wave Curve Settings", z.family.notifier_, z.sense.notifier_,
                               z.waveCurveProjection.notifier_, z.waveCurveBranchType.notifier_,
                               z.waveCurveDisplayChoice.notifier_, z.discardInadmissibleComponents.notifier_,
                               z.admissibilityCriteria.notifier_, z.maxWaveCurveSegments.notifier_,
                               z.transWaveCurveConnCalcMode.notifier_);
  // The nine controls have different types, so each is wrapped in a function that returns its
  // value as a double, and one table can then compare them all. The functions refer to g and read
  // it when called, so they follow later changes but must not outlive the group.
  auto controls = [](WaveCurvesSettingsWidgets& g) {
    return std::vector<std::function<double()>>{
        [&g] { return double(g.family.control(0).value()); },
        [&g] { return double(g.sense.control(0).value()); },
        [&g] { return double(g.projection.control(0).value()); },
        [&g] { return double(g.branchType.control(0).value()); },
        [&g] { return double(g.displayChoice.control(0).value()); },
        [&g] { return double(g.discardInadmissibleComponents.control(0).value()); },
        [&g] { return double(g.admissibilityCriteria.control(0).value()); },
        [&g] { return double(g.maxWaveCurveSegments.control(0).value()); },
        [&g] { return double(g.connCalcMode.control(0).value()); }};
  };
  // One line for each control, in the order of the controls lambda. The enumerations are written
  // by name, while their controls show an index, so name 0 appears as 0 in baseShown. Taking the
  // names from EnumIO keeps the test independent of their spelling.
  std::vector<std::string> const base{"Family: Slow",
                                      "Sense: Forward",
                                      "WaveCurve Projection: " + EnumIO<Projection>::enum_names().at(0),
                                      "Wave Curve Branch Type: " + EnumIO<WaveCurveBranchType>::enum_names().at(0),
                                      "Wave Curve Display Choice: " + EnumIO<WaveCurveDisplayChoice>::enum_names().at(0),
                                      "Discard Inadmissible Components: 0",
                                      "Admissibility Criteria: 0",
                                      "Max Wave Curve Segments: 5",
                                      "Trans. Wave Curve Conn. Calc. Mode: " + EnumIO<ConnCalcMode>::enum_names().at(0)};
  // Index 7 is the number of segments, the one setting here that is not a choice or a flag, so its
  // base value is 5 and not 0.
  std::vector<double> const baseShown{0, 0, 0, 0, 0, 0, 0, 5, 0};
  struct Case {
    std::string line;
    std::size_t control;
    double expected;
  };
  // Each expected value differs from the base value of its control, 12 against 5 and 1 against 0
  // elsewhere; otherwise a control that never moved would pass.
  std::vector<Case> const cases{
      {"Family: Fast", 0, 1},
      {"Sense: Backward", 1, 1},
      {"WaveCurve Projection: " + EnumIO<Projection>::enum_names().at(1), 2, 1},
      {"Wave Curve Branch Type: " + EnumIO<WaveCurveBranchType>::enum_names().at(1), 3, 1},
      {"Wave Curve Display Choice: " + EnumIO<WaveCurveDisplayChoice>::enum_names().at(1), 4, 1},
      {"Discard Inadmissible Components: 1", 5, 1},
      {"Admissibility Criteria: 1", 6, 1},
      {"Max Wave Curve Segments: 12", 7, 12},
      {"Trans. Wave Curve Conn. Calc. Mode: " + EnumIO<ConnCalcMode>::enum_names().at(1), 8, 1}};
  {
    // One capture spans all the cases, so a single search at the end shows that none of the base
    // lines and case lines caused a warning.
    StreamCapture err(std::cerr);
    for (auto const& c : cases) {
      SCOPED_TRACE(c.line);
      // All base lines run again before each case, which undoes the case before. After \"Max Wave
      // Curve Segments: 12\", control 7 must read 12 and the other eight their base values, in
      // both windows.
      for (auto const& line : base) run(line);
      run(c.line);
      for (auto* g : {&panel.settings, &tab->settings}) {
        auto const shownHere = controls(*g);
        for (std::size_t i = 0; i < shownHere.size(); ++i)
          EXPECT_EQ(shownHere[i](), i == c.control ? c.expected : baseShown[i]) << i;
      }
    }
    EXPECT_EQ(err.str().find("WARNING"), std::string::npos) << err.str();
  }
  // Brings the branch type back to entry 0, so that picking entry 1 below is a real change. It
  // stands before the capture so that these lines are not counted with the one line expected from
  // the pick.
  for (auto const& line : base) run(line);
  Output out;
  pick(tab->settings.branchType, 0, 1);
  EXPECT_EQ(runfiles::lines(out.take()),
            std::vector<std::string>{"Wave Curve Branch Type: " + EnumIO<WaveCurveBranchType>::enum_names().at(1)});
  EXPECT_EQ(panel.settings.branchType.control(0).value(), 1);
  panel.hide();
}

// Plain lines, "Closest Point ->" composing one press, the help mode in
// which "Wave Curve" still runs, and the panel's quiet buttons.
TEST_F(Panels, WaveCurveButtonsSendTheirLines) {
  auto& z = zul();
  TestTabs tabs;
  auto const tab = waveCurvesTab(tabs.tabs(), z, z.modelWidgetsCreators.modelWaveCurvesWidgetsCreator());
  tabs.window.show();
  auto& c = tab->commands;
  StreamCapture err(std::cerr);
  {
    // \"Closest Point\" is pressed once and the segment twice. The first press writes the composed
    // line, the second the bare one. Only the front and a count are checked, because the commands
    // may write lines of their own in between. The composed line is not equal to \"Shock
    // Segment\", so it does not enter the count of 1.
    Output out;
    tab->closestPoint.proc();
    c.shockSegment.proc();
    c.shockSegment.proc();
    std::vector<std::string> const lines = runfiles::lines(out.take());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "Shock Segment Closest Point");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shock Segment"), 1) << "the next press is plain";
  }
  run("Reset Listener");
  run("Command Button State: WhatIs");
  // Both names get a help page. The later check that \"Wave Curve\" opens no text window therefore
  // cannot pass merely because its page was not there.
  writeHelpPages(home_, {"Wave Group", "Wave Curve"});
  {
    Output out;
    c.waveGroup.proc();
    EXPECT_EQ(out.take(), "");
  }
  // An ASSERT, because the next two statements use the pointer. The expected text shows that the
  // page is found under the button's name with an underscore in place of the space.
  ASSERT_NE(c.waveGroup.help().textWindow(), nullptr);
  EXPECT_EQ(c.waveGroup.help().textWindow()->text(), "About Wave_Group.\n");
  c.waveGroup.help().textWindow()->hide();
  // \"Wave Curve\" really runs on the next press, even in the help mode, so the limit of one
  // segment keeps the curve short.
  run("Max Wave Curve Segments: 1");
  EXPECT_EQ(press(c.waveCurve).at(0), "Wave Curve");
  EXPECT_EQ(c.waveCurve.help().textWindow(), nullptr) << "not help-enabled";
  // This test has no RestoredLines object, so the button mode, the picture and the segment limit
  // are set by these three lines before the panel is tried.
  run("Command Button State: Default");
  run("Erase");
  run("Max Wave Curve Segments: 20");

  WaveCurvesPanel panel("Wave Curves", z.modelWidgetsCreators.modelWaveCurvesWidgetsCreator(),
                        io().omitOutputPanels.value_);
  EXPECT_EQ(panel.readFromQmfFile.name(), "Read Wave Curve From Qmf File...");
  EXPECT_GT(panel.settings.y(), panel.commands.waveGroup.y());
  run("Omit Output Panels: 1");
  {
    // The settings button is pressed twice, since its line switches the panel: the first press
    // opens the window, as the check in between shows, and the second closes it. The capture spans
    // all three presses and must stay empty, so the buttons act without a journal line.
    Output out;
    panel.readFromQmfFile.proc();
    panel.settings.proc();
    EXPECT_NE(shownWindow("Wave Curve Settings"), nullptr);
    panel.settings.proc();
    EXPECT_EQ(out.take(), "");
  }
  // The Qmf reader the button opened goes with the test.
  if (Fl_Window* qmf = shownWindow("Read Wave Curve From Qmf File")) qmf->hide();
  // The same button with the setting off: both presses now write the line, the one that opens the
  // panel and the one that closes it, so no settings window is left open.
  run("Omit Output Panels: 0");
  EXPECT_EQ(press(panel.settings).at(0), "Wave Curve Settings...");
  EXPECT_EQ(press(panel.settings).at(0), "Wave Curve Settings...");
  panel.hide();
}

// ---- convergence test -------------------------------------------------------

TEST_F(Panels, TheConvergenceTestPanelFollowsItsSettingsAndSendsItsLines) {
  auto& z = zul();
  RestoredLines const restore({lineOf(z.derivativeOrder.notifier_), lineOf(z.fieldMode.notifier_),
                               lineOf(z.matrixEntry.notifier_), lineOf(z.tensorEntry.notifier_),
                               lineOf(z.convTestStepSize.notifier_)});
  ConvergenceTestPanel panel("Convergence Test", z.derivativeOrder.notifier_, z.fieldMode.notifier_,
                             z.matrixEntry.notifier_, z.tensorEntry.notifier_, z.convTestStepSize.notifier_);
  settle();
  EXPECT_EQ(panel.stepSizeCaption.value(), "Convergence Test Step Size:");
  EXPECT_EQ(panel.stepSize.count(), 2u);
  EXPECT_GT(panel.derivativeOrder.control(0).y(), panel.consLawConvergence.y());
  EXPECT_GT(panel.stepSize.control(0).y(), panel.derivativeOrder.control(0).y());
  // The entry keeps to the setting's bounds.
  {
    // 7 lies above the upper bound, 3. The limited value has to appear in all three places, the
    // setting, the entry itself and the journal line; a line with 7 would not describe what was
    // stored.
    Output out;
    enter(panel.derivativeOrder, 0, "7");
    EXPECT_EQ(z.derivativeOrder.value_, 3u);
    EXPECT_EQ(panel.derivativeOrder.control(0).value(), 3u);
    EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{"Derivative Order: 3"});
  }
  run("Tensor Entry: (2,1,2)");
  // The control holds an index into the names. Translating it back to text compares what the user
  // reads and does not tie the test to the position of \"(2,1,2)\" in the list.
  EXPECT_EQ(EnumIO<TensorEntry>::enum_names().at(std::size_t(panel.tensorEntry.control(0).value())), "(2,1,2)");
  run("Matrix Entry: (2,1)");
  EXPECT_EQ(EnumIO<MatrixEntry>::enum_names().at(std::size_t(panel.matrixEntry.control(0).value())), "(2,1)");
  run("Field Mode: Viscosity");
  EXPECT_EQ(panel.fieldMode.control(0).value(), int(FieldMode::Viscosity));
  run("Conv. Test Step Size: 2 0.0025 0.005");
  EXPECT_EQ(panel.stepSize.control(1).value(), 0.005);
  // Every press writes its name before the command runs; the two listener
  // commands are put back to the neutral listener.
  StreamCapture err(std::cerr);
  // The bounds check above left the order at 3; the commands pressed below run with order 0.
  run("Derivative Order: 0");
  std::vector<CommandButtonWidget*> const buttons{&panel.consLawConvergence, &panel.showConsLawError,
                                                  &panel.profileODEJetConvergence};
  std::vector<std::string> const names{"ConsLaw Convergence", "Show ConsLaw Error", "Profile ODE Jet Convergence"};
  // at(0) is the name line, and whatever the command writes after it is ignored. \"Reset
  // Listener\" follows each press, so a command that installed a listener does not pass it on to
  // the next one.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->name(), names[i]);
    EXPECT_EQ(press(*buttons[i]).at(0), names[i]);
    run("Reset Listener");
  }
  // These three buttons are checked by name only and are not pressed here.
  std::vector<std::string> const all{panel.consLawConvergenceOnGrid.name(), panel.consLawErrorFlow.name(),
                                     panel.profileODEJetConvergenceOnGrid.name()};
  EXPECT_EQ(all, (std::vector<std::string>{"ConsLaw Convergence on Grid", "ConsLaw Error Flow",
                                           "Profile ODE Jet Convergence on Grid"}));
  panel.hide();
}

// ---- table and constructions ------------------------------------------------

// The tab breaks the table's buttons into two rows after "Vary RefState in
// Table"; the panel keeps them in one sequence.
TEST_F(Panels, TheTableAndConstructionsWindowsHoldTheirWidgetsInRows) {
  TablePanel panel("Table");
  ConstructionsPanel constructions("Constructions");
  // Two tab windows, so that the table page and the constructions page are both laid out when
  // their rows are compared.
  TestTabs tabs, constructionsTabs;
  TableTab tab(tabs.tabs());
  ConstructionsTab constructionsTab(constructionsTabs.tabs());
  tabs.window.show();
  constructionsTabs.window.show();
  settle();
  EXPECT_EQ(tab.display_label(), "Table");
  EXPECT_EQ(constructionsTab.display_label(), "Construct");
  EXPECT_EQ(tab.help.helpWindow().topic(), "08-Table_Help");
  EXPECT_EQ(panel.help.helpWindow().topic(), "08-Table_Help");
  EXPECT_EQ(constructions.help.helpWindow().topic(), "09-Constructions_Help");
  EXPECT_EQ(constructionsTab.help.helpWindow().topic(), "09-Constructions_Help");
  // The order matters twice: the loop below puts indices 0 to 4 on the heading's row and 5 to 10
  // on the row of \"Select Closest in Table\", and the panel's list is then compared with this one
  // index by index.
  std::vector<CommandButtonWidget*> const tabButtons{
      &tab.commands.displayTable,         &tab.commands.eraseTable,           &tab.commands.replayTable,       &tab.commands.varyParametersInTable,
      &tab.commands.varyRefStateInTable,  &tab.commands.selectClosestInTable, &tab.commands.selectFirstInTable, &tab.commands.selectNextInTable,
      &tab.commands.selectPreviousInTable, &tab.commands.selectLastInTable,   &tab.commands.deselectTable};
  EXPECT_GT(tab.commands.heading.y(), tab.help.y());
  for (std::size_t i = 0; i < tabButtons.size(); ++i)
    EXPECT_EQ(tabButtons[i]->y(), i < 5 ? tab.commands.heading.y() : tab.commands.selectClosestInTable.y()) << i;
  EXPECT_GT(tab.commands.selectClosestInTable.y(), tab.commands.heading.y());
  std::vector<CommandButtonWidget*> const panelButtons{
      &panel.commands.displayTable,         &panel.commands.eraseTable,           &panel.commands.replayTable,
      &panel.commands.varyParametersInTable, &panel.commands.varyRefStateInTable, &panel.commands.selectClosestInTable,
      &panel.commands.selectFirstInTable,   &panel.commands.selectNextInTable,    &panel.commands.selectPreviousInTable,
      &panel.commands.selectLastInTable,    &panel.commands.deselectTable};
  // Comparing the names of panel and tab shows that both offer the same eleven commands in the
  // same order. In the panel each button must lie strictly below the one before it, so two buttons
  // side by side would fail.
  for (std::size_t i = 0; i < panelButtons.size(); ++i) {
    EXPECT_EQ(panelButtons[i]->name(), tabButtons[i]->name());
    if (i > 0) {
      EXPECT_GT(panelButtons[i]->y(), panelButtons[i - 1]->y()) << "one sequence";
    }
  }
  EXPECT_EQ(panel.commands.heading.value(), "Table Commands:");
  EXPECT_EQ(constructions.heading.value(), "Constructions Commands:");
  EXPECT_GT(constructionsTab.heading.y(), constructionsTab.help.y());
  EXPECT_EQ(constructionsTab.resetListener.y(), constructionsTab.heading.y());
  panel.hide();
  constructions.hide();
}

// In the help mode "Construction" opens its page, "Reset Listener" and every
// table button still send their lines; "Vary Parameters in Table", which
// the three-phase model enrolls, runs without a warning (the table is
// empty).
TEST_F(Panels, TableAndConstructionsButtonsSendTheirLines) {
  TestTabs tabs;
  TableTab tab(tabs.tabs());
  ConstructionsTab constructions(tabs.tabs());
  tabs.window.show();
  {
    // A capture of its own for this one press, made before the others: the command must be known
    // to its factory, which would otherwise report an unrecognized product. The comparison with a
    // one-element vector also excludes any further line.
    StreamCapture err(std::cerr);
    EXPECT_EQ(press(tab.commands.varyParametersInTable), std::vector<std::string>{"Vary Parameters in Table"});
    EXPECT_EQ(err.str().find("unrecognized product"), std::string::npos) << err.str();
  }
  // The third field of each entry says whether the button answers with its help page in the help
  // mode; it is true for \"Construction\" alone.
  checkButtons(home_, {{&tab.commands.displayTable, "Display Table", false},
                       {&tab.commands.eraseTable, "Erase Table", false},
                       {&tab.commands.replayTable, "Replay Table", false},
                       {&tab.commands.varyParametersInTable, "Vary Parameters in Table", false},
                       {&tab.commands.varyRefStateInTable, "Vary RefState in Table", false},
                       {&tab.commands.selectClosestInTable, "Select Closest in Table", false},
                       {&tab.commands.selectFirstInTable, "Select First in Table", false},
                       {&tab.commands.selectNextInTable, "Select Next in Table", false},
                       {&tab.commands.selectPreviousInTable, "Select Previous in Table", false},
                       {&tab.commands.selectLastInTable, "Select Last in Table", false},
                       {&tab.commands.deselectTable, "Deselect Table", false},
                       {&constructions.construction, "Construction", true},
                       {&constructions.resetListener, "Reset Listener", false}});
  // Leaves the neutral listener behind, since \"Construction\" and several table commands have
  // been pressed.
  run("Reset Listener");
}

// ---- panel lines ------------------------------------------------------------

// Each line opens its panel with its title; the next closes it.
TEST_F(Panels, PanelLinesOpenAndCloseTheirPanels) {
  // The transitional grid and its settings besides the shared lines.
  std::vector<PanelLine> panels = windowsPanelLines();
  // A line ends in three dots and its window title does not, so both have to be given; the title
  // is what the search among the shown windows uses.
  panels.push_back({"Transitional Grid...", "Transitional Grid"});
  panels.push_back({"Transitional Settings...", "Transitional Settings"});
  StreamCapture err(std::cerr);
  // The same line is run twice, first to open and then to close, so each round ends without its
  // panel and one panel cannot hide a failure of the next. The error capture covers all rounds and
  // is searched once at the end.
  for (auto const& [line, title] : panels) {
    SCOPED_TRACE(line);
    run(line);
    settle();
    EXPECT_EQ(shownTitles().count(title), 1u);
    run(line);
    settle();
    EXPECT_EQ(shownTitles().count(title), 0u);
  }
  EXPECT_EQ(err.str().find("WARNING"), std::string::npos) << err.str();
  // The two 4-D panels are one class with two sides.
  run("Left 4D WorkArea Settings...");
  // Run while the left panel is still open. Both windows must then be shown together, so the
  // second side neither replaces nor closes the first; the same two lines at the end close them
  // again.
  run("Right 4D WorkArea Settings...");
  settle();
  EXPECT_NE(shownWindow("Left 4D WorkArea Settings"), nullptr);
  EXPECT_NE(shownWindow("Right 4D WorkArea Settings"), nullptr);
  run("Left 4D WorkArea Settings...");
  run("Right 4D WorkArea Settings...");
}

// The application object goes with every panel of these lines open but one
// that its frame closed.
TEST(WindowsLifetime, TheApplicationGoesWithThePanelsOpen) {
  // The panel that its frame closes. Its line stays in lines, so it is opened with the others, but
  // its title is kept out of titles, which names the windows expected to be still open when the
  // application object goes.
  std::string const closed = "Viscosity Params Settings";
  std::vector<std::string> lines, titles;
  for (auto const& [line, title] : windowsPanelLines()) {
    lines.push_back(line);
    if (title != closed) titles.push_back(title);
  }
  destroyWithPanelsOpen(lines, titles, closed);
}

}  // namespace
