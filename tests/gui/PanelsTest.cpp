// The window layer on a virtual display, over the application object: the
// controls bound to settings, the command buttons with the command modifier
// and the help mode, the feature panels opened by their lines, the main
// window's controls and the file panels. Presses go through the buttons'
// proc() and typed values through the toolkit's own callbacks; what is
// checked is what reaches the journal, the settings and the parser.
// GoogleTest and the application come before X11, whose headers define
// macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestFiles.h"
#include "ListenerFixtures.h"
#include "StreamCapture.h"
#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "plenar/Plenar.h"
#include "kestra/TabsWin.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Command.h"
#include "results/CurrentStateSpeed.h"
#include "commands/Parser.h"
#include "commands/PostEraseCommandList.h"
#include "plot/GUILayout.h"
#include "plot/windows/StateSpacePlotWindow.h"
#include "plot/windows/WaveManifoldPlotWindow.h"
#include "settings/InfoMessage.h"
// The window layer and the dialog answers include X11 last.
#include "TamsinModelBifurcationLociWidgets.h"
#include "gui/BifurcationLociPanel.h"
#include "gui/BifurcationLociSettingsPanel.h"
#include "gui/BifurcationLociTab.h"
#include "gui/CommandButtonWidget.h"
#include "gui/CommandExecutorWidget.h"
#include "gui/CommandModifiersPanel.h"
#include "gui/CommandModifiersTab.h"
#include "gui/CommandModifiersWidgets.h"
#include "gui/ExtensionsPanel.h"
#include "gui/ExtensionsSettingsPanel.h"
#include "gui/ExtensionsTab.h"
#include "gui/FundamentalCurvesPanel.h"
#include "gui/FundamentalCurvesSettingsPanel.h"
#include "gui/FundamentalCurvesTab.h"
#include "gui/HugoniotCommandWidgets.h"
#include "gui/HugoniotPanel.h"
#include "gui/HugoniotSettingsPanel.h"
#include "gui/HugoniotTab.h"
#include "gui/IOFilenameWidget.h"
#include "gui/MainPanel.h"
#include "gui/MainTab.h"
#include "gui/MessagePanel.h"
#include "gui/NotifierChooserButton.h"
#include "gui/NotifierWidget.h"
#include "gui/PutPauseButton.h"
#include "gui/ReadSaveFileDialog.h"
#include "kestra/TextWin.h"
#include "ChooserAnswer.h"

#include "PanelFixture.h"

namespace {

// ---- settings widgets -------------------------------------------------------

// Over every kind of setting: a settings line moves the control, and a
// change in the control writes the setting's whole line once, also when the
// value stays the same.
TEST_F(Panels, WidgetsFollowSettingLinesAndWriteOneLinePerChange) {
  // The panel comes before the controls placed in its group, so C++ destroys the controls first
  // and the panel last. An FLTK group deletes the children it still holds when it goes, which must
  // not happen to controls that live on the stack.
  TestPanel panel;
  auto& g = panel.group();
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> saveCurtain(g, zul().saveCurtain.notifier_);
  plenar::NotifierChoice<OutputStyle, 0> outputStyle(g, zul().outputStyle.notifier_);
  // A bit set is shown as a row of toggle buttons, button i standing for bit i, and the control's
  // value is the whole set read as one unsigned number.
  plenar::NotifierToggleGeneral<SpeedDisplayChoices, BitsetConverter<SpeedDisplayChoices>> speeds(
      g, zul().speedDisplayChoices.notifier_);
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> exclusion(g, zul().exclusionFactor3D.notifier_);
  plenar::NotifierNumberEntry<unsigned int, Fl_Value_Input, 0> order(g, zul().derivativeOrder.notifier_);
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> flowResol(g, zul().rarefactionFlowResolution.notifier_);
  plenar::NotifierText label(g, zul().labelText.notifier_, 20);
  panel.show();

  // Lines go in first, so that the changes made through the controls below start from known
  // values: the flag on, the speeds at 101 and the flow resolution at 30 and 40.
  run("Save Curtain: 1");
  EXPECT_EQ(saveCurtain.control(0).value(), 1u);
  run("Output Style: MatlabData");
  EXPECT_EQ(outputStyle.control(0).value(), int(OutputStyle::MatlabData));
  // The text is read with its lowest bit on the right: 101 is 4 + 1 = 5, which leaves button 1,
  // worth 2, unpressed. The "bit set" case below presses it.
  run("Speed Display Choices: 101");
  EXPECT_EQ(speeds.control(0).value(), 5u);
  run("Exclusion Factor 3D: 7.5");
  EXPECT_DOUBLE_EQ(exclusion.control(0).value(), 7.5);
  run("Derivative Order: 2");
  EXPECT_EQ(order.control(0).value(), 2u);
  // No control shows the leading 2. The two numbers after it fill the controls in order, 30 in
  // control 0 and 40 in control 1.
  run("Rarefaction Flow Resol.: 2 30 40");
  EXPECT_EQ(flowResol.control(0).value(), 30u);
  EXPECT_EQ(flowResol.control(1).value(), 40u);
  run("Label Text: here");
  EXPECT_EQ(label.control(0).value(), "here");

  struct Case {
    std::string what;
    std::function<void()> change;
    std::string line;
  };
  // The cases run in this order and build on each other. The "unchanged" ones repeat the change
  // before them and still expect a line. "bit set" turns the 101 from above into 111, and "one of
  // two values" types only the second number, yet its line also carries the 30 that is already
  // there.
  std::vector<Case> const cases = {
      {"bool", [&] { toggle(saveCurtain, 0, false); }, "Save Curtain: 0"},
      {"bool unchanged", [&] { toggle(saveCurtain, 0, false); }, "Save Curtain: 0"},
      {"enum", [&] { pick(outputStyle, 0, int(OutputStyle::Internal)); }, "Output Style: Internal"},
      {"enum unchanged", [&] { pick(outputStyle, 0, int(OutputStyle::Internal)); }, "Output Style: Internal"},
      {"bit set", [&] { toggle(speeds, 1, true); }, "Speed Display Choices: 111"},
      {"double", [&] { enter(exclusion, 0, "2.5"); }, "Exclusion Factor 3D: 2.5"},
      {"unsigned int", [&] { enter(order, 0, "1"); }, "Derivative Order: 1"},
      {"one of two values", [&] { enter(flowResol, 1, "50"); }, "Rarefaction Flow Resol.: 2 30 50"},
      {"text", [&] { enter(label.control(0), "there"); }, "Label Text: there"},
      {"text unchanged", [&] { enter(label.control(0), "there"); }, "Label Text: there"},
  };
  for (Case const& c : cases) {
    // Each case has its own capture, and the full list of lines is compared. A control that wrote
    // again when its setting notified it would add a second line and fail here.
    Output out;
    c.change();
    EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{c.line}) << c.what;
  }
  EXPECT_DOUBLE_EQ(zul().exclusionFactor3D.value_, 2.5);
  EXPECT_EQ(zul().labelText.value_, "there");
  // The settings belong to the application object that the tests of this process share, so changed
  // values would reach later tests. The flag and the output style need no line here, because the
  // cases above already end them at 0 and Internal.
  run("Exclusion Factor 3D: 5");
  run("Derivative Order: 0");
  run("Rarefaction Flow Resol.: 2 25 25");
  run("Speed Display Choices: 111");
  run("Label Text: ");
}

TEST_F(Panels, UncheckingArrowsWritesTheAttributesWithoutIt) {
  TestPanel panel;
  plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>> attributes(
      panel.group(), zul().hugoniotAttributes.notifier_);
  // All five bits are set first, so that clearing one is the only difference in the line written
  // below.
  run("Hugoniot Attributes: 11111");
  EXPECT_EQ(attributes.control(0).size(), 5u);
  EXPECT_EQ(std::string(attributes.control(0).button(1).label()), "Arrows");
  Output out;
  // Button 1 is the second bit from the right: 11111 is 31, and without the 2 it is 29, written
  // 11101. The place of the zero in the line shows that buttons are counted from the lowest bit.
  toggle(attributes, 1, false);
  EXPECT_EQ(out.take(), "Hugoniot Attributes: 11101\n");
  run("Hugoniot Attributes: 11111");
}

// Typed counts reach their settings within the settings' bounds.
TEST_F(Panels, NumberEntriesKeepToTheBoundsOfTheirSettings) {
  TestPanel panel;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> frequency(panel.group(), zul().pointFrequency.notifier_);
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> resolution(panel.group(),
                                                                          zul().workAreaResolution.notifier_);
  // The setting's own line is kept before anything is typed, so the test can put back whatever
  // values it found without knowing them. The lambda runs at once, so the text dates from before
  // the change.
  std::string const resolutionLine = [&] {
    std::ostringstream os;
    zul().workAreaResolution.notifier_.insert(os);
    return os.str();
  }();
  Output out;
  // enter() puts 900 straight into the toolkit's input and runs its callback. The line and the
  // setting must both hold 500, so the value is limited on its way to the setting and not just in
  // the display.
  enter(frequency, 0, "900");
  EXPECT_EQ(out.take(), "Point Frequency: 500\n");
  EXPECT_EQ(zul().pointFrequency.value_, 500u);
  // The lower end: 1 is raised to 2, and only the first of the values is typed.
  enter(resolution, 0, "1");
  EXPECT_EQ(zul().workAreaResolution.notifier_.values_[0], 2u);
  // Searching backwards from position 0 can match only at the start, so this asks whether the line
  // begins with the text. What follows is a value the test did not set and is left out of the
  // comparison.
  EXPECT_EQ(runfiles::lines(out.take()).front().rfind("WorkArea Resol.: 2 2 ", 0), 0u);
  // insert() ends the line with a line break, which is cut off before the line goes to the parser.
  Parser::parse_line(resolutionLine.substr(0, resolutionLine.size() - 1), false, false);
  run("Point Frequency: 50");
}

// An empty entry and the text display write nothing; a text that would
// split its journal line is refused.
TEST_F(Panels, TextsThatWouldNotReplayAreRefusedAndDisplaysWriteNothing) {
  TestPanel panel;
  plenar::NotifierText label(panel.group(), zul().labelText.notifier_, 20);
  plenar::NotifierTextDisplay display(panel.group(), zul().labelText.notifier_, 20, 2);
  run("Label Text: kept");
  EXPECT_EQ(display.control(0).value(), "kept");
  Output out;
  StreamCapture err(std::cerr);
  // An empty text is dropped without a warning: the count of 2 checked below is used up by the two
  // refused texts.
  enter(label.control(0), "");
  // A semicolon separates commands within a line and a line break separates lines. Either text,
  // written after "Label Text: ", would be read back as a shorter label followed by a second
  // command.
  for (std::string const bad : {"a;b", "a\nLabel Text: b"}) {
    enter(label.control(0), bad);
    EXPECT_EQ(label.control(0).value(), "kept") << "the refused text is not left in the entry";
  }
  // The display is bound to the same setting as the entry, but it only shows. Text put into it
  // must reach neither the journal nor the setting, which still holds "kept".
  display.control(0).display_message("typed over");
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(zul().labelText.value_, "kept");
  EXPECT_EQ(countLines(err.str(), "WARNING: NotifierTextAux::proc()"), 2) << err.str();
  run("Label Text: ");
}

// Two controls of one setting, one in a panel and one in a tab, show each
// other's changes.
TEST_F(Panels, PanelAndTabOnOneSettingFollowEachOther) {
  auto& z = zul();
  // Panel and tab get the same notifiers and know nothing of each other, so what passes between
  // them goes through the setting. The two constructors take the notifiers in different orders.
  HugoniotSettingsPanel panel("Hugoniot Settings", z.contourAlgorithm.notifier_, z.sense.notifier_,
                              z.hugoniotProjection.notifier_, z.swapStates.notifier_, z.speedDisplayChoices.notifier_,
                              z.hugoniotAttributes.notifier_);
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  HugoniotTab tab(window.tabs(), z.contourAlgorithm.notifier_, z.sense.notifier_, z.hugoniotProjection.notifier_,
                  z.speedDisplayChoices.notifier_, z.hugoniotAttributes.notifier_, z.swapStates.notifier_);
  window.show();
  Output out;
  // One change is made in each direction, on two different settings. The list checked below has
  // exactly one line for each, so the control that merely follows writes nothing of its own.
  pick(panel.settings.projection, 0, int(Projection::Both));
  EXPECT_EQ(tab.settings.projection.control(0).value(), int(Projection::Both));
  pick(tab.settings.contourAlgorithm, 0, int(ContourAlgorithm::JetValues));
  EXPECT_EQ(panel.settings.contourAlgorithm.control(0).value(), int(ContourAlgorithm::JetValues));
  EXPECT_EQ(runfiles::lines(out.take()),
            (std::vector<std::string>{"Hugoniot Projection: Both", "Contour Algorithm: JetValues"}));
  // A line that comes from neither window has to move both controls.
  run("Hugoniot Projection: Left");
  EXPECT_EQ(panel.settings.projection.control(0).value(), int(Projection::Left));
  EXPECT_EQ(tab.settings.projection.control(0).value(), int(Projection::Left));
  run("Hugoniot Projection: Right");
  run("Contour Algorithm: GridValues");
  // TearDown compares the titles on the screen with those noted in SetUp, so a window still shown
  // then would fail the test.
  window.hide();
  panel.hide();
}

// The settings panel lays its rows out as they are listed: sense,
// projection, algorithm and swapping on the first row, the speeds below,
// the attributes below them.
TEST_F(Panels, HugoniotSettingsStandInTheirRows) {
  auto& z = zul();
  HugoniotSettingsPanel panel("Hugoniot Settings", z.contourAlgorithm.notifier_, z.sense.notifier_,
                              z.hugoniotProjection.notifier_, z.swapStates.notifier_, z.speedDisplayChoices.notifier_,
                              z.hugoniotAttributes.notifier_);
  // settle() gives the toolkit a few turns of its event loop, so that pending window events are
  // handled before any position is read.
  settle();
  auto& s = panel.settings;
  std::vector<Fl_Widget const*> const firstRow = {&s.sense.control(0), &s.projection.control(0),
                                                  &s.contourAlgorithm.control(0), &s.swapStates.control(0)};
  // The row is checked from its second widget on: each has the height of the first and stands to
  // the right of its neighbour. The list above is therefore in order from left to right.
  for (std::size_t i = 1; i < firstRow.size(); ++i) {
    EXPECT_EQ(firstRow[i]->y(), firstRow[0]->y()) << i;
    EXPECT_GT(firstRow[i]->x(), firstRow[i - 1]->x()) << i;
  }
  // FLTK counts y downwards, so a greater y means a lower row.
  EXPECT_GT(s.speedDisplayChoices.control(0).y(), firstRow[0]->y());
  EXPECT_GT(s.attributes.control(0).y(), s.speedDisplayChoices.control(0).y());
  // The order of the names matters and not just their presence: pick() passes an enum's integer as
  // the item number, so item i has to be the enumerator with value i.
  EXPECT_EQ(s.sense.control(0).names(), (std::vector<std::string>{"Forward", "Backward", "Both"}));
  EXPECT_EQ(s.contourAlgorithm.control(0).names(), (std::vector<std::string>{"JetValues", "GridValues"}));
  EXPECT_EQ(std::string(panel.label()), "Hugoniot Settings");
  panel.hide();
}

// ---- command buttons --------------------------------------------------------

TEST_F(Panels, AModifierComposesTheNextPressOnlyAndTheLastModifierWins) {
  // The state set by a modifier is one integer, Command::currentState(), shared by the buttons. A
  // modifier stores its value there, and the next command button composes its line with it and
  // sets it back to 0.
  TestPanel panel;
  CommandModifiersWidgets mods(panel.group(), zul().saveCurtain.notifier_, zul().listenerAutomaticSaving.notifier_,
                               zul().outputStyle.notifier_, zul().pointFrequency.notifier_);
  HugoniotCommandWidgets commands(panel.group());
  CommandButtonWidget quietErase(panel.group(), "Erase", false, alwaysQuiet(), false);
  Output out;
  // Redraw is pressed once and the command twice: the first press gives "Redraw Hugoniot" and uses
  // the modifier up, the second gives the plain "Hugoniot".
  mods.redraw.proc();
  commands.hugoniot.proc();
  commands.hugoniot.proc();
  EXPECT_EQ(runfiles::lines(out.take()), (std::vector<std::string>{"Redraw Hugoniot", "Hugoniot"}));
  // The state holds one value, so the second modifier replaces the first and they do not add up:
  // the line is "Hugoniot Closest Point", with no "Redraw" in front.
  mods.redraw.proc();
  mods.closestPoint.proc();
  EXPECT_EQ(Command::currentState(), int(CommandState::ClosestPoint));
  commands.hugoniot.proc();
  EXPECT_EQ(runfiles::lines(out.take()).at(0), "Hugoniot Closest Point");
  EXPECT_EQ(Command::currentState(), 0);
  // A quiet button echoes nothing of a plain press, but the composed line.
  quietErase.proc();
  EXPECT_EQ(out.take(), "");
  // With this modifier the press on the quiet button composes a line of its own, and that line is
  // written although the button's plain press was not.
  mods.postEraseAdd.proc();
  quietErase.proc();
  EXPECT_EQ(out.take(), "PostErase Add: Erase\n");
  // The list outlives this test, so the Erase added to it by the quiet button is taken out again.
  run("PostErase Clear");
  run("Reset Listener");
}

TEST_F(Panels, PostEraseButtonsEditTheList) {
  TestPanel panel;
  CommandModifiersWidgets mods(panel.group(), zul().saveCurtain.notifier_, zul().listenerAutomaticSaving.notifier_,
                               zul().outputStyle.notifier_, zul().pointFrequency.notifier_);
  HugoniotCommandWidgets commands(panel.group());
  // The list is shared by the process. It is emptied first, so that what is shown below comes from
  // this test.
  run("PostErase Clear");
  Output out;
  // Two streams are watched: the journal line of a press arrives in `out`, while the list printed
  // by "PostErase Show" arrives on std::cerr.
  StreamCapture list(std::cerr);
  mods.postEraseAdd.proc();
  // This press only adds the command to the list. The exact comparison with one line shows that
  // "Hugoniot" is not sent as a command as well.
  commands.hugoniot.proc();
  EXPECT_EQ(out.take(), "PostErase Add: Hugoniot\n");
  mods.postEraseShow.proc();
  EXPECT_EQ(out.take(), "PostErase Show\n");
  EXPECT_NE(list.str().find("'Hugoniot'"), std::string::npos) << list.str();
  mods.postEraseClear.proc();
  EXPECT_EQ(PostEraseCommandList::commandList().size(), 0u);
}

// In the help mode a help-enabled button shows its page and runs nothing;
// a button that is not help-enabled works as always.
TEST_F(Panels, HelpModeShowsThePageAndKeepsTheModifier) {
  TestPanel panel;
  HugoniotCommandWidgets commands(panel.group());
  run("Command Button State: WhatIs");
  EXPECT_EQ(CommandButtonWidget::currentState(), CommandButtonState::WhatIs);
  // The modifier is set directly and not by its button, because a help-enabled modifier button
  // pressed in the help mode shows its page and leaves the state alone.
  Command::currentState() = int(CommandState::Redraw);
  Output out;
  commands.hugoniot.proc();
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(Command::currentState(), int(CommandState::Redraw));
  EXPECT_EQ(InfoMessage::infoNotifier().values_[0], "Help");
  // The page is the Hugoniot.whatis that PanelsRun::makeHome() wrote. It is looked up relative to
  // the current folder, so it is found only while the suite's home folder is current.
  ASSERT_NE(commands.hugoniot.help().textWindow(), nullptr);
  EXPECT_EQ(commands.hugoniot.help().textWindow()->text(), "What the Hugoniot locus is.\n");
  EXPECT_EQ(commands.hugoniot.help().extension(), ".html");
  // A missing page is named in a warning.
  StreamCapture err(std::cerr);
  // No page was written for this button. The warning shows how the file name is made: the space in
  // the button's name becomes an underscore, and the path starts at "help/".
  commands.hugoniotSpeeds.proc();
  EXPECT_EQ(countLines(err.str(), "WARNING: HelpWindow::show(): help page 'help/Hugoniot_Speeds.whatis'"), 1)
      << err.str();
  // The help presses left Redraw standing. It is cleared here, since otherwise the next button,
  // which does run in the help mode, would compose its line with it.
  Command::currentState() = 0;
  commands.changePointType.proc();
  EXPECT_EQ(runfiles::lines(out.take()).at(0), "Change Point Type");
  // The mode applies to the buttons of the whole process, so it is set back before the test ends.
  // The help page is a window of its own and has to be hidden too.
  run("Command Button State: Default");
  commands.hugoniot.help().textWindow()->hide();
}

TEST_F(Panels, TheCommandEntryRunsEachLineEchoed) {
  TestPanel panel;
  CommandExecutorWidget entry(panel.group(), 30, 3);
  // A stored locus whose picture was erased is still selected and
  // deselected without a fault.
  run("Hugoniot at point: 0.2 0.2");
  run("Erase");
  Output out;
  StreamCapture err(std::cerr);
  // One entry holds two commands. Each is echoed on its own line, without the semicolon and
  // without the blank after it, and the entry is empty afterwards.
  enter(entry, "Select First in Table; Deselect Table");
  EXPECT_EQ(runfiles::lines(out.take()),
            (std::vector<std::string>{"Select First in Table", "Deselect Table"}));
  EXPECT_EQ(entry.value(), "");
  // The event loop runs before the error text is read, so that a complaint made while the windows
  // handle the new selection would be caught as well.
  settle();
  EXPECT_EQ(err.str().find("ERROR"), std::string::npos) << err.str();
}

// ---- panels -----------------------------------------------------------------

TEST_F(Panels, AFeaturePanelLineOpensClosesAndReopens) {
  Output out;
  run("Hugoniot Loci...");
  Fl_Window* const first = shownWindow("Hugoniot Loci");
  ASSERT_NE(first, nullptr);
  // Closed by its line, the panel is dropped: the window is deleted, so
  // the third open can only show a new one (an address compare would not
  // tell, the new window may take the old one's memory).
  Fl_Widget_Tracker firstWindow(first);
  // The same line toggles. This run closes the panel and lets it go, and the tracker, which FLTK
  // informs when a widget is deleted, reports it at once, without a turn of the event loop.
  run("Hugoniot Loci...");
  EXPECT_EQ(shownWindow("Hugoniot Loci"), nullptr);
  EXPECT_TRUE(firstWindow.deleted());
  run("Hugoniot Loci...");
  Fl_Window* const again = shownWindow("Hugoniot Loci");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(firstWindow.deleted());
  // Closed by its frame, it comes back as it was.
  again->do_callback();
  settle();
  EXPECT_EQ(shownWindow("Hugoniot Loci"), nullptr);
  run("Hugoniot Loci...");
  // Comparing addresses is sound here, unlike above: a window closed by its frame is only hidden,
  // so it still occupies its memory and the same address means the same window.
  EXPECT_EQ(shownWindow("Hugoniot Loci"), again);
  // A last run closes the panel, so that the screen is as SetUp found it.
  run("Hugoniot Loci...");
  EXPECT_EQ(shownWindow("Hugoniot Loci"), nullptr);
}

TEST_F(Panels, TheSettingsButtonIsJournalledUnlessOutputPanelsAreOmitted) {
  // Each call builds a feature panel of its own, presses its settings button once and hides it.
  // The settings panel that the press toggles is not part of it and stays as the press left it.
  auto const press = [] {
    HugoniotPanel panel("Hugoniot Loci", io().omitOutputPanels.value_);
    Output out;
    panel.settings.proc();
    std::string const written = out.take();
    panel.hide();
    return written;
  };
  EXPECT_EQ(press(), "Hugoniot Settings...\n");
  EXPECT_NE(shownWindow("Hugoniot Settings"), nullptr);
  run("Omit Output Panels: 1");
  // The second press writes nothing but still runs: the settings window opened by the first press
  // is closed by it. Omitting the line affects the journal, not the action.
  EXPECT_EQ(press(), "");
  EXPECT_EQ(shownWindow("Hugoniot Settings"), nullptr);
}

TEST_F(Panels, TheStateSpaceEraseButtonEchoesAndClears) {
  // The scene needs something in it, or finding it empty after the press would prove nothing.
  run("Temp Line at points: 0.1 0.1 0.3 0.3");
  ASSERT_FALSE(zul().stateScene.is_empty());
  // The view is returned as a more general type. The cast is not checked at run time, so it holds
  // only as long as the state-space view is a StateSpacePlotWindow.
  auto& window = static_cast<StateSpacePlotWindow&>(zul().stateSpaceView());
  ASSERT_NE(window.panelWidgets(), nullptr);
  EXPECT_EQ(window.panelWidgets()->erase.help().topic(), "Erase");
  Output out;
  window.panelWidgets()->erase.proc();
  EXPECT_EQ(out.take(), "Erase\n");
  EXPECT_TRUE(zul().stateScene.is_empty());
}

TEST_F(Panels, TheRightAreaChoiceFollowsItsSetting) {
  ASSERT_NE(zul().plotWindows.rightWaveManifoldWindow_.rightAreaChoice(), nullptr);
  auto& choice = *zul().plotWindows.rightWaveManifoldWindow_.rightAreaChoice();
  // The value found is kept and put back further down, since the choice decides which windows the
  // right area shows.
  RightAreaPlot const original = zul().rightAreaPlot.value_;
  run("Right Area Plot: RightProjection");
  EXPECT_EQ(choice.control(0).value(), int(RightAreaPlot::RightProjection));
  Output out;
  pick(choice, 0, int(RightAreaPlot::LeftProjection));
  EXPECT_EQ(out.take(), "Right Area Plot: LeftProjection\n");
  EXPECT_EQ(zul().rightAreaPlot.value_, RightAreaPlot::LeftProjection);
  // Setting the value directly tells nobody, so notify() has to follow for the bound controls to
  // take it over. Whatever this writes is then discarded from the capture.
  zul().rightAreaPlot.value_ = original;
  zul().rightAreaPlot.notifier_.notify();
  out.take();
  // The area shows the windows it chose; they were not on the screen before.
  std::vector<Fl_Window*> shown;
  // The windows are collected first and hidden afterwards, because hiding one changes the
  // toolkit's list of windows while it is being walked. Titles already noted in SetUp are left
  // alone.
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
    if (w->label() && before_.count(w->label()) == 0) shown.push_back(w);
  for (Fl_Window* w : shown) w->hide();
}

// ---- main window and file panels -------------------------------------------

TEST_F(Panels, TheMainPanelHoldsItsControlsAndPutsPauses) {
  auto& z = zul();
  MainPanel main("Main", io().inputFilename.notifier_, io().outputFilename.notifier_, io().errorFilename.notifier_,
                 io().fileType.notifier_, z.labelText.notifier_, CurrentStateSpeed<2>::currentStateSpeedNotifier(),
                 io().inputMode.notifier_, io().textInputMode.notifier_, io().omitOutputPanels.value_);
  main.show();
  // The size is asserted before the list is indexed, since a shorter list would be read past its
  // end below. Button 7 has to stand lower than button 6, so a new row has begun by then.
  ASSERT_EQ(main.features.size(), 16u);
  EXPECT_EQ(main.features[2]->name(), "Hugoniot Loci...");
  EXPECT_EQ(main.features[14]->name(), "Command Modifiers...");
  EXPECT_GT(main.features[7]->y(), main.features[6]->y());
  Output out;
  main.top.pause.proc();
  EXPECT_EQ(out.take(), "Pause\n");
  main.hide();
}

TEST_F(Panels, TheFileNameEntrySetsTheFileOfItsKind) {
  TestPanel panel;
  IOFilenameWidget entry(panel.group(), 20);
  panel.show();
  std::string const errFile = (dir_ / "err.txt").string();
  Output out;
  // The choice inside the entry selects which file a typed name is for. It writes a "File Type"
  // line, but the run's own file type does not change, as the last check shows.
  pick(entry, 0, int(FileType::Error));
  EXPECT_EQ(out.take(), "File Type: Error\n");
  {
    StreamCapture err(std::cerr);
    // Both names are refused, the first for its blank and the second for its semicolon, which
    // would start another command. Each costs one warning and no journal line.
    enter(entry, "my run.txt");
    enter(entry, "a;Output Filename: b");
    EXPECT_EQ(countLines(err.str(), "WARNING: IOFilenameWidget::proc()"), 2) << err.str();
  }
  EXPECT_EQ(out.take(), "");
  // The test's folder is made current, so that a bare "err.txt" lands there and the journal line
  // has no path that varies between runs.
  fs::current_path(dir_);
  enter(entry, "err.txt");
  // Once the name is accepted, std::cerr writes into that file. The flush by std::endl matters, as
  // the file is read back below.
  std::cerr << "into the capture" << std::endl;
  EXPECT_EQ(out.take(), "Error Filename: err.txt\n");
  // The name is emptied before the file is read and before the old folder becomes current again,
  // so the setting no longer names a file of this test.
  run("Error Filename: ");
  fs::current_path(home_);
  std::string const captured = runfiles::readFile(errFile);
  // The comparison starts after the first line break, which skips the head line. Without any line
  // break find() gives npos, and adding 1 wraps to 0, so the whole text would be compared.
  EXPECT_EQ(captured.substr(captured.find('\n') + 1), "into the capture\n") << "after the run file's head line";
  EXPECT_EQ(io().fileType.value_, FileType::Input) << "the entry's kind is its own";
}

TEST_F(Panels, ChooseFollowsTheFileTypeOfTheRunAndACancelEmptiesTheName) {
  TestPanel panel;
  NotifierChooserButton choose(panel.group(), io().inputFilename.notifier_, io().outputFilename.notifier_,
                               io().errorFilename.notifier_, io().fileType.value_);
  panel.show();
  // The line below goes straight to the parser and not through run(): run() holds an Output of its
  // own, which would catch the journal line before `out` could see it.
  Output out;
  // The run's file type is set by its line, which the journal records.
  Parser::parse_line("File Type: Error", false, false);
  EXPECT_EQ(io().fileType.value_, FileType::Error);
  EXPECT_EQ(out.take(), "File Type: Error\n");
  // The value is set directly, so that the cancel has something to empty.
  io().errorFilename.value_ = "unchanged";
  {
    // The prepared answer must exist before proc() opens the chooser. An empty text stands for a
    // cancel, and `answered` confirms that a chooser was really opened.
    ChooserAnswer cancel("");
    choose.proc();
    EXPECT_TRUE(cancel.answered);
  }
  EXPECT_EQ(io().errorFilename.value_, "");
  EXPECT_EQ(out.take(), "Error Filename: \n");
  // A picked name that its journal line could not carry is refused.
  fs::path const spaced = dir_ / "my run.txt";
  runfiles::writeFile(spaced, "");
  {
    StreamCapture err(std::cerr);
    ChooserAnswer answer(spaced.string());
    choose.proc();
    // The file exists, so the refusal comes from the blank in its name alone. The error file name
    // keeps the empty value from the cancel, and no line is written.
    EXPECT_EQ(countLines(err.str(), "WARNING: NotifierChooserButton::proc()"), 1) << err.str();
  }
  EXPECT_EQ(io().errorFilename.value_, "");
  EXPECT_EQ(out.take(), "");
  // Another test expects the run's file type to be Input, so the type is set back.
  run("File Type: Input");
}

TEST_F(Panels, TheReadPanelReadsRedrawsAndHides) {
  run("Hugoniot at point: 0.2 0.2");
  std::string const base = (dir_ / "locus").string();
  Output out;
  {
    SaveToFilePanel save("Hugoniot");
    // The name is typed without an extension. The journal line repeats it as typed, while the file
    // on disk gets ".zul" added, which is why the read below names it in full.
    enter(save.entry(), base);
    EXPECT_FALSE(save.showing());
  }
  EXPECT_EQ(out.take(), "Save Hugoniot to file: " + base + "\n");
  ASSERT_TRUE(fs::exists(base + ".zul"));
  ReadFromFilePanel read("Hugoniot", CommandSetup::always());
  read.show();
  // An empty name neither writes a line nor closes the panel, so the user can go on typing. A
  // cancelled chooser, tested at the end, does hide it.
  enter(read.entry(), "");
  EXPECT_EQ(out.take(), "");
  EXPECT_TRUE(read.showing());
  {
    StreamCapture err(std::cerr);
    enter(read.entry(), base + ".zul;Output Filename: b");
    EXPECT_EQ(countLines(err.str(), "WARNING: ReadSaveFilenameTextWidget::proc()"), 1) << err.str();
  }
  EXPECT_EQ(out.take(), "");
  // A valid name sends two lines in a fixed order: the read first and then the redraw of what was
  // read. Only then is the panel hidden.
  enter(read.entry(), base + ".zul");
  EXPECT_EQ(runfiles::lines(out.take()),
            (std::vector<std::string>{"Read Hugoniot from file: " + base + ".zul", "Redraw Hugoniot"}));
  EXPECT_FALSE(read.showing());
  // A cancelled choice hides the panel and runs nothing.
  read.show();
  {
    ChooserAnswer cancel("");
    read.chooserButton().proc();
  }
  EXPECT_EQ(out.take(), "");
  EXPECT_FALSE(read.showing());
  run("Erase");
}

// The pages of the settings tab window: the head row of the settings pages
// and the run controls of the main page, bound like their panels.
TEST_F(Panels, TheSettingsPagesBeginWithTheirHeadRow) {
  auto& z = zul();
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  MainTab main(window.tabs(), io().inputFilename.notifier_, io().outputFilename.notifier_,
               io().errorFilename.notifier_, io().fileType.notifier_, z.labelText.notifier_,
               CurrentStateSpeed<2>::currentStateSpeedNotifier(), io().inputMode.notifier_,
               io().textInputMode.notifier_);
  CommandModifiersTab mods(window.tabs(), z.saveCurtain.notifier_, z.listenerAutomaticSaving.notifier_,
                           z.outputStyle.notifier_, z.pointFrequency.notifier_);
  window.show();
  EXPECT_EQ(mods.display_label(), "Command Mods");
  EXPECT_EQ(main.display_label(), "Main");
  EXPECT_EQ(mods.head.quit.name(), "Quit");
  EXPECT_EQ(mods.head.read.name(), "Read");
  // The message is given to neither page. Both show it because their info rows are bound to the
  // one notifier that InfoMessage keeps for the whole process.
  InfoMessage::display_message("shown everywhere");
  EXPECT_EQ(mods.head.info.control(0).value(), "shown everywhere");
  EXPECT_EQ(main.top.info.control(0).value(), "shown everywhere");
  Output out;
  // Each page is tested in its own direction: the input mode is picked and then moved by a line,
  // the curtain flag is toggled on the other page. Both end on the value set by a line.
  pick(main.bottom.inputMode, 0, int(InputMode::Text));
  EXPECT_EQ(out.take(), "Input Mode: Text\n");
  run("Input Mode: Mouse");
  EXPECT_EQ(main.bottom.inputMode.control(0).value(), int(InputMode::Mouse));
  toggle(mods.widgets.saveCurtain, 0, true);
  EXPECT_EQ(out.take(), "Save Curtain: 1\n");
  run("Save Curtain: 0");
  window.hide();
}

// ---- bifurcation loci -------------------------------------------------------

// The settings panel of the bifurcation loci over the run's settings.
std::unique_ptr<BifurcationLociSettingsPanel> bifurcationSettingsPanel(ZUL& z, bool boundaryExtensions) {
  // Several of these settings take values of the same enum, such as the family and the left and
  // right families, so two swapped arguments may still compile. The tests below that set one line
  // at a time tell them apart.
  return std::make_unique<BifurcationLociSettingsPanel>(
      boundaryExtensions, "Bifurcation Loci Settings", z.family.notifier_, z.inflectionAttributes.notifier_,
      z.leftFamily.notifier_, z.rightFamily.notifier_, z.doubleSonicProjection.notifier_,
      z.doubleSonicAttributes.notifier_, z.secondaryBifurcationProjection.notifier_,
      z.secondaryBifurcationAttributes.notifier_, z.boundarySide.notifier_, z.characteristicSide.notifier_,
      z.extensionProjection.notifier_, z.signsChoice.notifier_, z.exclusionFactor4D.notifier_,
      z.modelWidgetsCreators.modelBifurcationLociWidgetsCreator());
}

// The bifurcation-loci tab over the run's settings.
std::unique_ptr<BifurcationLociTab> bifurcationTab(plenar::Tabs& tabs, ZUL& z, bool boundaryExtensions) {
  // The tab takes the same settings as the panel but in another order: the boundary flag and its
  // group come ahead of the double-sonic and secondary-bifurcation settings, not after them.
  return std::make_unique<BifurcationLociTab>(
      tabs, z.family.notifier_, z.inflectionAttributes.notifier_, z.leftFamily.notifier_, z.rightFamily.notifier_,
      boundaryExtensions, z.boundarySide.notifier_, z.characteristicSide.notifier_, z.extensionProjection.notifier_,
      z.signsChoice.notifier_, z.exclusionFactor4D.notifier_, z.doubleSonicProjection.notifier_,
      z.doubleSonicAttributes.notifier_, z.secondaryBifurcationProjection.notifier_,
      z.secondaryBifurcationAttributes.notifier_, z.modelWidgetsCreators.modelBifurcationLociWidgetsCreator());
}

// Without the boundary flag the commands end with "Secondary Bifurcation"
// and the double-sonic row follows the inflection row; with it "Boundary
// Extension" follows, and the boundary-extension row lies between.
TEST_F(Panels, TheBoundaryFlagAddsTheBoundaryExtensionButtonAndRow) {
  // Both windows are built anew for each value of the flag, since the flag is a constructor
  // argument and decides which widgets exist.
  for (bool const flag : {false, true}) {
    SCOPED_TRACE(flag);
    BifurcationLociPanel panel(flag, "Bifurcation Loci", io().omitOutputPanels.value_);
    auto settings = bifurcationSettingsPanel(zul(), flag);
    settle();
    auto const& c = panel.commands;
    std::vector<std::string> names{c.inflection.name(), c.coincidence.name(), c.bogdanovTakens.name(),
                                   c.doubleSonic.name(), c.secondaryBifurcation.name()};
    // The button is held by a pointer that is null without the flag, so it is tested before its
    // name is read.
    if (c.boundaryExtension) names.push_back(c.boundaryExtension->name());
    std::vector<std::string> expected{"Inflection", "Coincidence", "BogdanovTakens", "Double Sonic",
                                      "Secondary Bifurcation"};
    if (flag) expected.push_back("Boundary Extension");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel.settings.name(), "Bifurcation Loci Settings...");
    auto const& g = settings->settings;
    EXPECT_EQ(g.boundaryExtension != nullptr, flag);
    // Rows by their choices: the double-sonic choices stand on one row
    // below the inflection row, the secondary-bifurcation row below them.
    int const inflectionRow = g.family.control(0).y();
    int const doubleSonicRow = g.leftFamily.control(0).y();
    EXPECT_EQ(g.rightFamily.control(0).y(), doubleSonicRow);
    EXPECT_EQ(g.doubleSonicProjection.control(0).y(), doubleSonicRow);
    EXPECT_GT(doubleSonicRow, inflectionRow);
    EXPECT_GT(g.secondaryBifurcationProjection.control(0).y(), doubleSonicRow);
    if (flag) {
      auto const& b = *g.boundaryExtension;
      int const boundaryRow = b.boundarySide.control(0).y();
      EXPECT_GT(boundaryRow, inflectionRow);
      EXPECT_LT(boundaryRow, doubleSonicRow);
      EXPECT_EQ(b.signsChoice.control(0).y(), boundaryRow);
    }
    // The model's row stands last.
    ASSERT_NE(g.modelWidgets, nullptr) << "the three-phase model's creator builds its row";
    // The model's widgets are held as a pointer to void, so the compiler cannot check this cast.
    // It is right only while the model's creator builds exactly this type, and the assertion
    // before it rules out null.
    auto const& model = *static_cast<TamsinModelBifurcationLociWidgets const*>(g.modelWidgets.get());
    EXPECT_GT(model.heading.y(), g.secondaryBifurcationProjection.control(0).y());
    panel.hide();
    settings->hide();
  }
}

// Each setting, given a value by its line, shows in the control bound to
// it, and a change in a control writes the setting's line once, in the
// panel and the tab alike.
TEST_F(Panels, BifurcationLociControlsFollowTheirSettings) {
  auto& z = zul();
  // The boundary row is asked for because several cases below read controls in it, and without the
  // flag the pointer to it is null.
  auto panel = bifurcationSettingsPanel(zul(), true);
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  auto const page = bifurcationTab(window.tabs(), z, true);
  auto& tab = *page;
  window.show();
  EXPECT_EQ(tab.display_label(), "Bifurcation Loci");
  struct Case {
    std::string line;
    std::function<int(BifurcationLociSettingsWidgets&)> shown;
    int expected;
  };
  // Turns a pointer to member into a function that reads the first control of that choice. It
  // serves only members held directly; the boundary controls lie behind a pointer and have their
  // own lambdas.
  auto choice = [](auto member) {
    return [member](BifurcationLociSettingsWidgets& g) { return (g.*member).control(0).value(); };
  };
  using G = BifurcationLociSettingsWidgets;
  // Where an entry uses at(1), both the line and the expected number come from the position in the
  // enum's list of names, so the case does not depend on how the name is spelled.
  std::vector<Case> const cases{
      {"Family: Fast", choice(&G::family), int(Family::Fast)},
      {"Left Family: Fast", choice(&G::leftFamily), int(Family::Fast)},
      {"Right Family: Fast", choice(&G::rightFamily), int(Family::Fast)},
      {"Double Sonic Projection: Left", choice(&G::doubleSonicProjection), int(Projection::Left)},
      {"Secondary Bifurcation Projection: Both", choice(&G::secondaryBifurcationProjection), int(Projection::Both)},
      {"Boundary Side: " + EnumIO<BoundarySide>::enum_names().at(1),
       [](G& g) { return g.boundaryExtension->boundarySide.control(0).value(); }, 1},
      {"Characteristic Side: " + EnumIO<CharacteristicSide>::enum_names().at(1),
       [](G& g) { return g.boundaryExtension->characteristicSide.control(0).value(); }, 1},
      {"Extension Projection: Both", [](G& g) { return g.boundaryExtension->extensionProjection.control(0).value(); },
       int(Projection::Both)},
      {"Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(1),
       [](G& g) { return g.boundaryExtension->signsChoice.control(0).value(); }, 1},
      {"Inflection Attributes: 10101", [](G& g) { return int(g.inflectionAttributes.control(0).value()); }, 0b10101},
      {"Double Sonic Attributes: 01110", [](G& g) { return int(g.doubleSonicAttributes.control(0).value()); },
       0b01110},
      {"Secondary Bifurcation Attributes: 11000",
       [](G& g) { return int(g.secondaryBifurcationAttributes.control(0).value()); }, 0b11000},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(c.shown(panel->settings), c.expected);
    EXPECT_EQ(c.shown(tab.settings), c.expected);
  }
  run("Exclusion Factor 4D: 2.5");
  EXPECT_EQ(panel->settings.exclusionFactor4D.control(0).value(), 2.5);
  // A change in the tab writes one line and shows in the panel.
  Output out;
  pick(tab.settings.boundaryExtension->signsChoice, 0, 0);
  EXPECT_EQ(out.take(), "Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(0) + "\n");
  EXPECT_EQ(panel->settings.boundaryExtension->signsChoice.control(0).value(), 0);
  // The cases left these attributes at 01110, which is 14. Clearing button 1, worth 2, gives 12 or
  // 01100, and the tab has to show it.
  toggle(panel->settings.doubleSonicAttributes, 1, false);
  EXPECT_EQ(countLines(out.take(), "Double Sonic Attributes: "), 1);
  EXPECT_EQ(tab.settings.doubleSonicAttributes.control(0).value(), 0b01100u);
  window.hide();
  panel->hide();
}

// The plain lines of the buttons, a modifier that composes one press, and
// the help mode, in which only "Secondary Bifurcation" shows its page.
TEST_F(Panels, BifurcationLociButtonsSendTheirLines) {
  auto& z = zul();
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  auto const page = bifurcationTab(window.tabs(), z, false);
  auto& tab = *page;
  window.show();
  EXPECT_EQ(tab.commands.boundaryExtension, nullptr);
  // The page has to be in the help folder before the button is pressed, as its text is compared
  // below.
  runfiles::writeFile(home_ / "help" / "Secondary_Bifurcation.whatis", "What the secondary bifurcation is.\n");
  Output out;
  StreamCapture err(std::cerr);
  tab.closestPoint.proc();
  tab.commands.doubleSonic.proc();
  tab.commands.doubleSonic.proc();
  EXPECT_EQ(runfiles::lines(out.take()), (std::vector<std::string>{"Double Sonic Closest Point", "Double Sonic"}));
  run("Command Button State: WhatIs");
  // Anything the mode line wrote is discarded, so that the empty capture checked further down
  // speaks for the presses alone.
  out.take();
  tab.redraw.proc();
  EXPECT_EQ(Command::currentState(), 0) << "a help-enabled modifier shows its page in help mode";
  Command::currentState() = int(CommandState::Redraw);
  tab.commands.secondaryBifurcation.proc();
  EXPECT_EQ(out.take(), "");
  EXPECT_EQ(Command::currentState(), int(CommandState::Redraw));
  ASSERT_NE(tab.commands.secondaryBifurcation.help().textWindow(), nullptr);
  EXPECT_EQ(tab.commands.secondaryBifurcation.help().textWindow()->text(), "What the secondary bifurcation is.\n");
  tab.commands.secondaryBifurcation.help().textWindow()->hide();
  // This test writes no page for "Redraw", so its window may not exist and is tested before it is
  // hidden.
  if (tab.redraw.help().textWindow()) tab.redraw.help().textWindow()->hide();
  // This button is not help-enabled and runs even now. It picks up the Redraw state that the help
  // press left in place, hence "Redraw Inflection".
  tab.commands.inflection.proc();
  EXPECT_EQ(runfiles::lines(out.take()).at(0), "Redraw Inflection");
  run("Command Button State: Default");
  window.hide();
}

// The panel lines: open, close and destroy, open anew; the settings button
// opens the settings panel enrolled by the model's hook.
TEST_F(Panels, BifurcationLociPanelLinesToggleThePanels) {
  Output out;
  run("Bifurcation Loci...");
  Fl_Window* const first = shownWindow("Bifurcation Loci");
  ASSERT_NE(first, nullptr);
  run("Bifurcation Loci...");
  EXPECT_EQ(shownWindow("Bifurcation Loci"), nullptr);
  run("Bifurcation Loci...");
  ASSERT_NE(shownWindow("Bifurcation Loci"), nullptr);
  // The settings panel is opened while the feature panel is open. Each has its own line and its
  // own toggle, so closing one does not close the other and both lines are run again.
  run("Bifurcation Loci Settings...");
  EXPECT_NE(shownWindow("Bifurcation Loci Settings"), nullptr);
  run("Bifurcation Loci Settings...");
  run("Bifurcation Loci...");
  EXPECT_EQ(shownWindow("Bifurcation Loci Settings"), nullptr);
  EXPECT_EQ(shownWindow("Bifurcation Loci"), nullptr);
}

// ---- extensions -------------------------------------------------------------

// The modifiers of the extensions compose the next press; "Boundary" stands
// only with the boundary flag, and a plain press sends its name.
TEST_F(Panels, ExtensionModifiersComposeTheBoundaryButtonsLine) {
  auto& z = zul();
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  // The tab is built without the boundary flag and the panel below with it, so one test sees the
  // button both missing and present.
  ExtensionsTab tab(window.tabs(), false, z.family.notifier_, z.characteristicSide.notifier_,
                    z.extensionProjection.notifier_, z.signsChoice.notifier_, z.correspondenceMode.notifier_,
                    z.exclusionFactor3D.notifier_, z.extensionCurveAttributes.notifier_);
  window.show();
  EXPECT_EQ(tab.display_label(), "Extensions");
  EXPECT_EQ(tab.commands.boundary, nullptr);
  ExtensionsPanel panel(true, "Extensions", io().omitOutputPanels.value_);
  ASSERT_NE(panel.commands.boundary, nullptr);
  EXPECT_EQ(panel.commands.boundary->name(), "Boundary");
  EXPECT_EQ(panel.settings.name(), "Extension Settings...");
  auto& c = panel.commands;
  // Most modifiers put their words after the button's name. The last one belongs to the tab while
  // the button belongs to the panel: it works across windows because the modifier state is shared
  // by the process.
  std::vector<std::pair<CommandStateButton*, std::string>> const cases{
      {&c.extension, "Boundary Extension"},
      {&c.extensionCorrespondence, "Boundary Extension Correspondence"},
      {&c.extensionFlowCorrespondence, "Boundary Extension Flow Correspondence"},
      {&c.extensionInvariantManifoldsCorrespondence, "Boundary Extension Invariant Manifolds Correspondence"},
      {&c.doubleExtension, "Boundary Double Extension"},
      {&c.doubleExtensionCorrespondence, "Boundary Double Extension Correspondence"},
      {&c.workAreaExtension, "Boundary WorkArea Extension"},
      {&tab.closestPoint, "Boundary Closest Point"},
  };
  StreamCapture err(std::cerr);
  // Every case presses the modifier once and the button twice. The composed line followed by the
  // plain one shows that the modifier was used up, so no case carries over into the next.
  for (auto const& [modifier, line] : cases) {
    Output out;
    modifier->proc();
    c.boundary->proc();
    c.boundary->proc();
    EXPECT_EQ(runfiles::lines(out.take()), (std::vector<std::string>{line, "Boundary"}));
  }
  panel.hide();
  window.hide();
}

// The extension settings follow their lines, and "Signs Choice" changed
// there shows in the bifurcation-loci settings too.
TEST_F(Panels, ExtensionSettingsFollowTheirSettingsAndShareThemWithTheBifurcationLoci) {
  auto& z = zul();
  ExtensionsSettingsPanel panel("Extension Settings", z.family.notifier_, z.characteristicSide.notifier_,
                                z.extensionProjection.notifier_, z.signsChoice.notifier_,
                                z.correspondenceMode.notifier_, z.exclusionFactor3D.notifier_,
                                z.extensionCurveAttributes.notifier_);
  // The flag is true because "Signs Choice" stands in the boundary row of this panel, which exists
  // only then.
  auto bifurcation = bifurcationSettingsPanel(z, true);
  settle();
  auto& s = panel.settings;
  EXPECT_GT(s.correspondenceMode.control(0).y(), s.family.control(0).y()) << "the second row";
  run("Correspondence Mode: " + EnumIO<CorrespondenceMode>::enum_names().at(1));
  EXPECT_EQ(s.correspondenceMode.control(0).value(), 1);
  run("Exclusion Factor 3D: 1.5");
  EXPECT_EQ(s.exclusionFactor3D.control(0).value(), 1.5);
  run("Extension Curve Attributes: 00111");
  EXPECT_EQ(s.attributes.control(0).value(), 0b00111u);
  Output out;
  // The pick is made in one panel and read in the other. Then a line sets the first name again, so
  // the test leaves the setting at item 0.
  pick(s.signsChoice, 0, 1);
  EXPECT_EQ(out.take(), "Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(1) + "\n");
  EXPECT_EQ(bifurcation->settings.boundaryExtension->signsChoice.control(0).value(), 1);
  run("Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(0));
  EXPECT_EQ(s.signsChoice.control(0).value(), 0);
  bifurcation->hide();
  panel.hide();
}

TEST_F(Panels, ExtensionAndFundamentalCurvesPanelLinesToggleThePanels) {
  Output out;
  // A panel's line is its window title followed by three dots, so one string gives both. Running
  // each line twice opens and closes the panel before the next title is tried.
  for (char const* title : {"Extensions", "Extension Settings", "Fundamental Curves", "Fundamental Curves Settings"}) {
    std::string const line = std::string(title) + "...";
    run(line);
    EXPECT_NE(shownWindow(title), nullptr) << title;
    run(line);
    EXPECT_EQ(shownWindow(title), nullptr) << title;
  }
}

// ---- fundamental curves -----------------------------------------------------

std::unique_ptr<FundamentalCurvesSettingsPanel> fundamentalCurvesSettingsPanel(ZUL& z) {
  return std::make_unique<FundamentalCurvesSettingsPanel>(
      "Fundamental Curves Settings", z.family.notifier_, z.sense.notifier_, z.signsChoice.notifier_,
      z.stepwiseVerifyConnection.notifier_, z.rarefactionFlowResolution.notifier_,
      z.rarefactionCurveAttributes.notifier_, z.shockCurveAttributes.notifier_, z.compositeCurveAttributes.notifier_);
}

// The three attribute settings at the end follow the order rarefaction, shock, composite, as in
// the panel's helper above. The test below gives each a different bit pattern, so a mix-up would
// show.
std::unique_ptr<FundamentalCurvesTab> fundamentalCurvesTab(plenar::Tabs& tabs, ZUL& z) {
  return std::make_unique<FundamentalCurvesTab>(
      tabs, z.family.notifier_, z.sense.notifier_, z.signsChoice.notifier_, z.stepwiseVerifyConnection.notifier_,
      z.rarefactionFlowResolution.notifier_, z.rarefactionCurveAttributes.notifier_, z.shockCurveAttributes.notifier_,
      z.compositeCurveAttributes.notifier_);
}

// Each setting, given a distinct value by its line, shows in its own control
// of the panel and the tab and in no other; the rows stand as the headings
// say; a change in a control writes one line and shows in every window
// bound to the setting, "Signs Choice" in the extension settings too.
TEST_F(Panels, FundamentalCurvesControlsFollowTheirSettings) {
  auto& z = zul();
  auto panel = fundamentalCurvesSettingsPanel(z);
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  auto const page = fundamentalCurvesTab(window.tabs(), z);
  auto& tab = *page;
  window.show();
  ExtensionsSettingsPanel extensions("Extension Settings", z.family.notifier_, z.characteristicSide.notifier_,
                                     z.extensionProjection.notifier_, z.signsChoice.notifier_,
                                     z.correspondenceMode.notifier_, z.exclusionFactor3D.notifier_,
                                     z.extensionCurveAttributes.notifier_);
  settle();
  EXPECT_EQ(tab.display_label(), "Fund. Curves");
  using G = FundamentalCurvesSettingsWidgets;
  auto& s = panel->settings;
  // Rows: the resolution on the heading's row, then rarefaction, shock and
  // composite rows in turn.
  ASSERT_EQ(s.rarefactionFlowResolution.count(), 2u);
  EXPECT_EQ(s.rarefactionFlowResolution.control(1).y(), s.rarefactionFlowResolution.control(0).y());
  int const rarefactionRow = s.family.control(0).y();
  EXPECT_GT(rarefactionRow, s.rarefactionFlowResolution.control(0).y());
  EXPECT_EQ(s.sense.control(0).y(), rarefactionRow);
  int const shockRow = s.signsChoice.control(0).y();
  EXPECT_GT(shockRow, rarefactionRow);
  EXPECT_EQ(s.stepwiseVerifyConnection.control(0).y(), shockRow);
  EXPECT_GT(s.compositeAttributes.control(0).y(), shockRow);
  // The toolkit's input carries the bounds itself, 2 to 256. The typed 1000 further down is cut to
  // this upper one.
  EXPECT_EQ(s.rarefactionFlowResolution.control(0).input().maximum(), 256.0);
  EXPECT_EQ(s.rarefactionFlowResolution.control(0).input().minimum(), 2.0);

  // Read before any line is run, so that the resolution found at the start can be put back at the
  // end.
  unsigned long const resolution[2] = {s.rarefactionFlowResolution.control(0).value(),
                                       s.rarefactionFlowResolution.control(1).value()};
  // What each control shows, as an integer.
  struct Control {
    std::string name;
    std::function<long(G&)> shown;
  };
  // The position in this list is the index used by baseShown and by the `control` field of the
  // cases, so the three have to be changed together.
  std::vector<Control> const controls{
      {"resolution 0", [](G& g) { return long(g.rarefactionFlowResolution.control(0).value()); }},
      {"resolution 1", [](G& g) { return long(g.rarefactionFlowResolution.control(1).value()); }},
      {"family", [](G& g) { return long(g.family.control(0).value()); }},
      {"sense", [](G& g) { return long(g.sense.control(0).value()); }},
      {"rarefaction attributes", [](G& g) { return long(g.rarefactionAttributes.control(0).value()); }},
      {"signs", [](G& g) { return long(g.signsChoice.control(0).value()); }},
      {"stepwise", [](G& g) { return long(g.stepwiseVerifyConnection.control(0).value()); }},
      {"shock attributes", [](G& g) { return long(g.shockAttributes.control(0).value()); }},
      {"composite attributes", [](G& g) { return long(g.compositeAttributes.control(0).value()); }},
  };
  // A base of values, then each case changes one setting to a value that no
  // other control shows.
  std::vector<std::string> const base{"Rarefaction Flow Resol.: 2 30 40",
                                      "Family: Slow",
                                      "Sense: " + EnumIO<Sense>::enum_names().at(0),
                                      "Rarefaction Curve Attributes: 00000",
                                      "Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(0),
                                      "Stepwise Verify Connection: 0",
                                      "Shock Curve Attributes: 00000",
                                      "Composite Curve Attributes: 00000"};
  // Nine numbers for eight base lines, because the resolution line fills two controls, 30 and 40.
  std::vector<long> const baseShown{30, 40, int(Family::Slow), 0, 0, 0, 0, 0, 0};
  struct Case {
    std::string line;
    std::size_t control;
    long expected;
  };
  std::vector<Case> const cases{
      {"Rarefaction Flow Resol.: 2 77 40", 0, 77},
      {"Rarefaction Flow Resol.: 2 30 99", 1, 99},
      {"Family: Fast", 2, int(Family::Fast)},
      {"Sense: " + EnumIO<Sense>::enum_names().at(1), 3, 1},
      {"Rarefaction Curve Attributes: 10101", 4, 0b10101},
      {"Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(1), 5, 1},
      {"Stepwise Verify Connection: 1", 6, 1},
      {"Shock Curve Attributes: 01101", 7, 0b01101},
      {"Composite Curve Attributes: 11011", 8, 0b11011},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    // The base is run before every case, so the previous case's value is gone and exactly one
    // control may differ from baseShown. A control bound to the wrong setting fails either by not
    // moving or by moving in another's case.
    for (auto const& line : base) run(line);
    run(c.line);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      long const expected = i == c.control ? c.expected : baseShown[i];
      EXPECT_EQ(controls[i].shown(panel->settings), expected) << "panel: " << controls[i].name;
      EXPECT_EQ(controls[i].shown(tab.settings), expected) << "tab: " << controls[i].name;
    }
  }

  // Changes in the controls: one line each, shown in the other windows.
  struct Change {
    std::string what;
    std::function<void()> change;
    std::string line;
    std::function<bool()> shownElsewhere;
  };
  // These run in order and build on each other. The resolution goes from 30 40 to 30 64 when 64 is
  // typed, to 256 64 when 1000 is cut to the bound, to 255 64 by the down button and to 255 65 by
  // the up button. Some picks repeat the value already set and still expect their line.
  std::vector<Change> const changes{
      {"signs in the tab", [&] { pick(tab.settings.signsChoice, 0, 0); },
       "Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(0),
       [&] { return s.signsChoice.control(0).value() == 0 && extensions.settings.signsChoice.control(0).value() == 0; }},
      {"signs in the extensions", [&] { pick(extensions.settings.signsChoice, 0, 1); },
       "Signs Choice: " + EnumIO<SignsChoice>::enum_names().at(1),
       [&] { return s.signsChoice.control(0).value() == 1 && tab.settings.signsChoice.control(0).value() == 1; }},
      {"stepwise", [&] { toggle(s.stepwiseVerifyConnection, 0, false); }, "Stepwise Verify Connection: 0",
       [&] { return tab.settings.stepwiseVerifyConnection.control(0).value() == 0; }},
      {"family", [&] { pick(tab.settings.family, 0, int(Family::Slow)); }, "Family: Slow",
       [&] { return s.family.control(0).value() == int(Family::Slow); }},
      {"resolution typed", [&] { enter(s.rarefactionFlowResolution, 1, "64"); }, "Rarefaction Flow Resol.: 2 30 64",
       [&] { return tab.settings.rarefactionFlowResolution.control(1).value() == 64; }},
      {"resolution above its bound", [&] { enter(tab.settings.rarefactionFlowResolution, 0, "1000"); },
       "Rarefaction Flow Resol.: 2 256 64",
       [&] { return s.rarefactionFlowResolution.control(0).value() == 256; }},
      {"resolution stepped down", [&] { s.rarefactionFlowResolution.control(0).downButton()->do_callback(); },
       "Rarefaction Flow Resol.: 2 255 64",
       [&] { return tab.settings.rarefactionFlowResolution.control(0).value() == 255; }},
      {"resolution stepped up", [&] { tab.settings.rarefactionFlowResolution.control(1).upButton()->do_callback(); },
       "Rarefaction Flow Resol.: 2 255 65",
       [&] { return s.rarefactionFlowResolution.control(1).value() == 65; }},
      {"composite attributes", [&] { toggle(tab.settings.compositeAttributes, 0, true); },
       "Composite Curve Attributes: 11111",
       [&] { return s.compositeAttributes.control(0).value() == 0b11111u; }},
  };
  run("Rarefaction Flow Resol.: 2 30 40");
  // With the lowest bit off, switching button 0 on in the tab gives 11111, the line the last
  // change expects.
  run("Composite Curve Attributes: 11110");
  for (auto const& c : changes) {
    SCOPED_TRACE(c.what);
    Output out;
    c.change();
    EXPECT_EQ(runfiles::lines(out.take()), std::vector<std::string>{c.line});
    EXPECT_TRUE(c.shownElsewhere());
  }
  // The order matters: the base lines set the resolution to 30 and 40 again, so the values kept
  // from the start have to follow them.
  for (auto const& line : base) run(line);
  run("Rarefaction Flow Resol.: 2 " + std::to_string(resolution[0]) + " " + std::to_string(resolution[1]));
  extensions.hide();
  window.hide();
  panel->hide();
}

// The plain lines of the eight buttons; "Unclassified ->" puts its word in
// front of the next press only; in help mode the commands run, while the
// tab's modifiers show their page.
TEST_F(Panels, FundamentalCurvesButtonsSendTheirLines) {
  auto& z = zul();
  plenar::TabsWin window(plenar::Frame::root(), "Tabs", plenar::GUI::default_height_one_row, 0, 0, 400, 300);
  auto const page = fundamentalCurvesTab(window.tabs(), z);
  auto& tab = *page;
  window.show();
  auto& c = tab.commands;
  // Buttons and names are matched by position in the two lists.
  std::vector<CommandButtonWidget*> const buttons{&c.integralCurve,   &c.rarefactionCurve,
                                                  &c.rarefactionFlow, &c.shockCurve,
                                                  &c.shockConnectionVerifier, &c.rarefactionCurveExtension,
                                                  &c.compositeCurve,  &c.compositeConnectionVerifier};
  std::vector<std::string> const names{"Integral Curve",           "Rarefaction Curve",
                                       "Rarefaction Flow",         "Shock Curve",
                                       "Shock Connection Verifier", "Rarefaction Curve Extension",
                                       "Composite Curve",          "Composite Connection Verifier"};
  StreamCapture err(std::cerr);
  run("Erase");
  // None of these eight is help-enabled, so the same press has to send the same line in both
  // modes.
  for (std::string const mode : {"Default", "WhatIs"}) {
    SCOPED_TRACE(mode);
    run("Command Button State: " + mode);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->name(), names[i]);
      Output out;
      buttons[i]->proc();
      std::vector<std::string> const lines = runfiles::lines(out.take());
      ASSERT_FALSE(lines.empty()) << names[i];
      EXPECT_EQ(lines.front(), names[i]);
    }
  }
  run("Command Button State: WhatIs");
  tab.unclassified.proc();
  EXPECT_EQ(Command::currentState(), 0) << "a modifier shows its page in help mode";
  // No page was written for this modifier here, so its window may be missing.
  if (tab.unclassified.help().textWindow()) tab.unclassified.help().textWindow()->hide();
  run("Command Button State: Default");
  {
    Output out;
    tab.unclassified.proc();
    c.shockCurve.proc();
    c.shockCurve.proc();
    std::vector<std::string> const lines = runfiles::lines(out.take());
    // Whole lines are compared, so "Unclassified Shock Curve" does not count as "Shock Curve".
    // Counting, instead of comparing the full list, leaves room for other lines the command writes
    // while it runs.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unclassified Shock Curve"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shock Curve"), 1);
  }
  run("Erase");
  window.hide();
}

// The panel's two panel buttons keep quiet while "Omit Output Panels" is on,
// its command buttons never do.
TEST_F(Panels, FundamentalCurvesPanelButtonsKeepQuietWhenPanelsAreOmitted) {
  Output out;
  FundamentalCurvesPanel panel("Fundamental Curves", io().omitOutputPanels.value_);
  EXPECT_EQ(panel.settings.name(), "Fundamental Curves Settings...");
  EXPECT_EQ(panel.rarefactionOrbitConfig.name(), "Rarefaction Orbit Config...");
  StreamCapture err(std::cerr);
  // The flag changes after the panel was built, and its buttons still obey: the panel follows the
  // flag it was given and does not keep the value from its construction.
  run("Omit Output Panels: 1");
  out.take();
  panel.settings.proc();
  EXPECT_EQ(out.take(), "");
  EXPECT_NE(shownWindow("Fundamental Curves Settings"), nullptr);
  panel.settings.proc();
  EXPECT_EQ(shownWindow("Fundamental Curves Settings"), nullptr);
  // This press opens the orbit panel silently. The press near the end, with the flag off, closes
  // it again and writes its name, so no window is left for TearDown to find.
  panel.rarefactionOrbitConfig.proc();
  EXPECT_EQ(out.take(), "");
  run("Erase");
  out.take();
  // A command button writes its line even while the flag is on. Only the first line is compared,
  // as the command may write more.
  panel.commands.integralCurve.proc();
  EXPECT_EQ(runfiles::lines(out.take()).at(0), "Integral Curve");
  run("Omit Output Panels: 0");
  out.take();
  panel.settings.proc();
  EXPECT_EQ(out.take(), "Fundamental Curves Settings...\n");
  // The press before this one opened the settings panel again, so one more is needed to close it.
  panel.settings.proc();
  out.take();
  panel.rarefactionOrbitConfig.proc();
  EXPECT_EQ(runfiles::lines(out.take()).at(0), "Rarefaction Orbit Config...");
  run("Erase");
  panel.hide();
}

// ---- message panels ---------------------------------------------------------

TEST_F(Panels, DefaultStateMessagePanelsShareTheirFlags) {
  HintMessage one("first\nsecond line", {"Dismiss"});
  DisplayedMessage two("other", {"Dismiss", "Later"});
  ASSERT_GE(MessagePanel::defaultButtonStates().size(), 2u);
  // The flags are shared by the process, so they are cleared first. Their number is asserted above
  // because the test reads two of them.
  std::fill(MessagePanel::defaultButtonStates().begin(), MessagePanel::defaultButtonStates().end(), false);
  two.showMessage();
  // The button is pressed on the second message and the flag is read through the first. The first
  // has only one button, yet its second flag can be read, since both look at the same list.
  two.buttons().at(0)->proc();
  EXPECT_TRUE(one.buttonStates()[0]);
  EXPECT_FALSE(one.buttonStates()[1]);
  EXPECT_FALSE(two.showing());
}

}  // namespace

namespace {

// The application object goes with panels open and closed: every control
// unsubscribes from its setting before the setting goes.
TEST(AppLifetime, TheApplicationGoesWithItsPanelsOpen) {
  // This runs in a child process, because a process builds only one application object and the
  // other tests need theirs. The first titles listed must be on the screen, the last one is closed
  // by its frame, and the child exits with 0 only if none of its checks failed.
  destroyWithPanelsOpen({"Command Modifiers...", "Hugoniot Settings...", "Fundamental Curves...",
                         "Fundamental Curves Settings..."},
                        {"Fundamental Curves Settings", "Command Modifiers"}, "Hugoniot Settings");
}

}  // namespace
