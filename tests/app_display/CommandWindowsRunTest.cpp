// The program zul in the rpc protocol on the display of the test run, once
// for each window behaviour: the command windows of the behaviour are found
// by their titles (xwininfo), real presses and clicks (xdotool) select
// pages, pick a state, make a Hugoniot locus at a click, redraw it and choose
// a plot area; a screenshot of each step is kept with the test output; "Quit"
// ends the run with status 0, and its output file, read by a batch run,
// echoes the same lines and lists the same stored results.
//
// Where a control lies inside its window is taken from windows of the same
// classes built in this process on the same display (the toolkit lays them
// out the same way), then closed before the program starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "kestra/GUI.h"
#include "TestFiles.h"
#include "PanelControls.h"
#include "PlacesRun.h"
#include "ScreenPresses.h"
#include "RpcSend.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "gui/CommandModifiersPanel.h"
#include "gui/HugoniotPanel.h"
#include "gui/MainPanel.h"
#include "gui/SettingsPanel.h"
#include "app/SplitTabsCommands.h"
#include "app/SplitTabsSettings.h"
#include "plot/GUILayout.h"
#include "results/CurrentStateSpeed.h"
#include "WindowTree.h"

namespace {

// The middle of the tab of a page in the tab row of its window.
Offset tabOffset(plenar::TabsWin& window, plenar::Tab& page) {
  plenar::Tabs& tabs = window.tabs();
  int const y = int(tabs.tabHeight()) / 2;
  int first = -1, last = -1;
  for (int x = 0; x < tabs.w(); ++x)
    if (tabs.which(x, y) == &page.flow()) {
      if (first < 0) first = x;
      last = x;
    }
  if (first < 0) return {};
  return {true, first, 0, last - first + 1, int(tabs.tabHeight())};
}

// The places of the pressed controls, from the program's own window classes
// on an application object of this process.
struct Places {
  // The tab windows.
  Offset settingsPage, selectState, hugoniot, redraw, lowerLeft;
  // The movable behaviour's main panel and the panels it opens.
  Offset mainSelectState, mainHugoniotLoci, mainSettings, mainModifiers, panelHugoniot, panelRedraw, panelLowerLeft;
  unsigned border = 0, rowHeight = 0, tabWidth = 0;
};

Places const& places() {
  static Places const p = [] {
    startToolkit();
    GUILayout::init();
    Places q;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    PlacesRun& run = placesRun();
    IOControl& io = run.io;
    ZUL& zul = run.zul;
    using plenar::GUI;
    q.border = GUI::default_border_thickness;
    q.rowHeight = GUI::default_height_one_row;
    q.tabWidth = GUILayout::w_SplitTabsSettings;
    {
      SplitTabsSettings settings("Tamsin", zul, io, plenar::Frame::root(), q.rowHeight,
                                 GUILayout::x_SplitTabsSettings, GUILayout::y_SplitTabsSettings,
                                 GUILayout::w_SplitTabsSettings, GUILayout::h_SplitTabsSettings);
      settings.show();
      q.selectState = labelOffset(settings, "Select State");
      q.settingsPage = tabOffset(settings, settings.settings);
      settings.tabs().value(&settings.settings.flow());
      settings.tabs().redraw();
      q.lowerLeft = controlOffset(settings, [&](Fl_Widget& w) {
        return &w == &settings.settings.widgets.lowerLeftAreaPlot.control(0).choice();
      });
      settings.hide();
    }
    {
      SplitTabsCommands commands("Tamsin", zul, plenar::Frame::root(), q.rowHeight, GUILayout::x_SplitTabsCommands,
                                 GUILayout::y_SplitTabsCommands, GUILayout::w_SplitTabsCommands,
                                 GUILayout::h_SplitTabsCommands);
      commands.show();
      q.hugoniot = labelOffset(commands, "Hugoniot");
      q.redraw = labelOffset(commands, "Redraw ->");
      commands.hide();
    }
    {
      bool const quiet = false;
      MainPanel main("ZUL: Tamsin Model - Main", io.inputFilename.notifier_, io.outputFilename.notifier_,
                     io.errorFilename.notifier_, io.fileType.notifier_, zul.labelText.notifier_,
                     CurrentStateSpeed<2>::currentStateSpeedNotifier(), io.inputMode.notifier_,
                     io.textInputMode.notifier_, quiet);
      main.show();
      q.mainSelectState = labelOffset(main, "Select State");
      q.mainHugoniotLoci = labelOffset(main, "Hugoniot Loci...");
      q.mainSettings = labelOffset(main, "Settings...");
      q.mainModifiers = labelOffset(main, "Command Modifiers...");
      main.hide();
    }
    {
      bool const quiet = false;
      HugoniotPanel panel("Hugoniot Loci", quiet);
      q.panelHugoniot = labelOffset(panel, "Hugoniot");
      panel.hide();
    }
    {
      CommandModifiersPanel panel("Command Modifiers", zul.saveCurtain.notifier_, zul.listenerAutomaticSaving.notifier_,
                                  zul.outputStyle.notifier_, zul.pointFrequency.notifier_);
      q.panelRedraw = labelOffset(panel, "Redraw ->");
      panel.hide();
    }
    {
      SettingsPanel panel("Settings", zul.lowerLeftAreaPlot.notifier_, zul.upperLeftAreaPlot.notifier_,
                          zul.rightAreaPlot.notifier_, zul.calcMode.notifier_, zul.parallelMode.notifier_,
                          zul.commandButtonState.notifier_, io.ignoreInputPanels.notifier_,
                          io.omitOutputPanels.notifier_, zul.axesLabelsToggleGroup.notifier_,
                          zul.axesLabelsSize.notifier_, zul.numberOfAxesLabels.notifier_, zul.lineWidth.notifier_,
                          zul.stippleFactor.notifier_);
      q.panelLowerLeft = controlOffset(panel, [&](Fl_Widget& w) {
        return &w == &panel.widgets.lowerLeftAreaPlot.control(0).choice();
      });
      panel.hide();
    }
    for (int i = 0; i < 10; ++i) Fl::wait(0.02);
    return q;
  }();
  return p;
}

struct Behaviour {
  std::string name;
};

class CommandWindowsRun : public runfiles::TestFolder, public ::testing::WithParamInterface<Behaviour> {
protected:
  // A screenshot of the whole screen, kept with the test output.
  void screenshot(std::string const& step) { keepScreenshot("windows-" + GetParam().name + "-" + step); }
};

// A window of the tree: a tab window sits inside the root frame, so its
// controls are pressed where the tree places it; the panels of the movable
// behaviour are brought to the corner first.
std::string pressAt(Placed const& window, Offset const& control) {
  return clickAt(window.x + control.centreX(), window.y + control.centreY());
}

// A panel moved to the lower right corner of the screen.
std::string moveAway(Placed const& window) {
  return shell("xdotool windowmove --sync " + window.id + " 1500 900 2>&1");
}

}  // namespace

TEST_P(CommandWindowsRun, TheWindowsOfTheBehaviourTakePressesAndTheRunReplays) {
  // The controls are placed on windows of the test's own (without a display
  // FLTK would end the test program).
  ASSERT_TRUE(plenar::GUI::hasDisplay());
  Places const& at = places();
  bool const split = GetParam().name != "movable";
  if (split)
    ASSERT_TRUE(at.selectState.found && at.settingsPage.found && at.hugoniot.found && at.redraw.found &&
                at.lowerLeft.found);
  else
    ASSERT_TRUE(at.mainSelectState.found && at.mainHugoniotLoci.found && at.mainSettings.found &&
                at.mainModifiers.found &&
                at.panelHugoniot.found && at.panelRedraw.found && at.panelLowerLeft.found);
  std::string const address = freeLoopbackAddress();
  std::string out;
  {
    ZulRun run(dir_, "-p rpc --windows " + GetParam().name + " --listen " + address + " -o run.out");
    auto const stub = rpcClient(run, address);
    ASSERT_TRUE(stub) << run.err();
    auto written = [&](std::string const& text) {
      return run.waitForFile("run.out", text, std::chrono::seconds(30));
    };
    ASSERT_TRUE(waitForWindow("state space: (sw, so)-space").found);
    std::string const tree = shell("xwininfo -root -tree");
    Placed const settings = findWindow(tree, "ZUL: Tamsin Model Settings");
    Placed const commands = findWindow(tree, "ZUL: Tamsin Model Commands");
    Placed const main = findWindow(tree, "ZUL: Tamsin Model - Main");
    EXPECT_EQ(settings.found, split) << tree;
    EXPECT_EQ(commands.found, split) << tree;
    EXPECT_EQ(main.found, !split) << tree;
    if (split) {
      // Side by side at the top of the root frame, each T wide and 16 rows
      // high.
      Placed const root = findWindow(tree, "zul");
      ASSERT_TRUE(root.found) << tree;
      EXPECT_EQ(settings.x - root.x, int(at.border));
      EXPECT_EQ(settings.y - root.y, int(at.border));
      EXPECT_EQ(commands.x - root.x, int(at.border + at.tabWidth));
      EXPECT_EQ(commands.y - root.y, int(at.border));
      EXPECT_EQ(settings.w, int(at.tabWidth));
      EXPECT_EQ(settings.h, int(16 * at.rowHeight));
      EXPECT_EQ(commands.w, int(at.tabWidth));
      EXPECT_EQ(commands.h, int(16 * at.rowHeight));
    }
    screenshot("start");

    // A typed selection stores nothing.
    EXPECT_EQ(nlohmann::json::parse(rpcSend(*stub, "Select State at point: 0.2 0.3")),
              nlohmann::json::array({"No result was stored"}));

    // "Select State", then a click in the state space.
    std::string log = split ? pressAt(settings, at.selectState) : pressIn(main, at.mainSelectState);
    EXPECT_TRUE(written("\nSelect State\n")) << log << runfiles::readFile(dir_ / "run.out");
    ASSERT_TRUE(clickIntoStateSpace(log));
    EXPECT_TRUE(written("Select State\n-at point: ")) << log << runfiles::readFile(dir_ / "run.out");
    screenshot("select-state");

    // "Hugoniot" and a click; then "Redraw ->" and "Hugoniot".
    Placed hugoniotPanel;
    if (split) {
      log = pressAt(commands, at.hugoniot);
    } else {
      log = pressIn(main, at.mainHugoniotLoci);
      hugoniotPanel = waitForWindow("Hugoniot Loci");
      ASSERT_TRUE(hugoniotPanel.found) << log;
      log += pressIn(hugoniotPanel, at.panelHugoniot);
    }
    EXPECT_TRUE(written("\nHugoniot\n")) << log << runfiles::readFile(dir_ / "run.out");
    ASSERT_TRUE(clickIntoStateSpace(log));
    EXPECT_TRUE(written("Hugoniot\n-at point: ")) << log << runfiles::readFile(dir_ / "run.out");
    screenshot("hugoniot");
    if (split) {
      log = pressAt(commands, at.redraw);
      log += pressAt(commands, at.hugoniot);
    } else {
      log = pressIn(main, at.mainModifiers);
      Placed const modifiers = waitForWindow("Command Modifiers");
      ASSERT_TRUE(modifiers.found) << log;
      log += pressIn(modifiers, at.panelRedraw);
      log += pressIn(hugoniotPanel, at.panelHugoniot);
      // Out of the main panel's way (the display has no window manager to
      // raise it over them).
      log += moveAway(modifiers) + moveAway(hugoniotPanel);
    }
    EXPECT_TRUE(written("\nRedraw Hugoniot\n")) << log << runfiles::readFile(dir_ / "run.out");

    // The page "Settings" (or the settings panel), and "ParamSpace" chosen
    // for the lower-left area.
    if (split) {
      log = pressAt(settings, at.settingsPage);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      screenshot("settings-page");
      log += pressAt(settings, at.lowerLeft);
    } else {
      log = pressIn(main, at.mainSettings);
      Placed const panel = waitForWindow("Settings");
      ASSERT_TRUE(panel.found) << log;
      log += pressIn(panel, at.panelLowerLeft);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    log += shell("xdotool key Down Return 2>&1");
    EXPECT_TRUE(written("\nLowerLeft Area Plot: ParamSpace\n")) << log << runfiles::readFile(dir_ / "run.out");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    screenshot("param-space");

    // The stored-result keys go to the output file, where the replay must
    // list the same.
    rpcSend(*stub, "Display Table");
    rpcSend(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
    out = runfiles::readFile(dir_ / "run.out");
  }

  // The replay echoes the same lines.
  std::string const batch = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                            "/bin/zul' -p batch -i run.out -o replay.out < /dev/null > stdout.txt 2> replay.err";
  int const raw = std::system(batch.c_str());
  std::string const err = runfiles::readFile(dir_ / "replay.err");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  std::string const replayed = runfiles::readFile(dir_ / "replay.out");
  for (auto const& line : runFileLines(out)) {
    if (line == "Quit") continue;
    // A stored result is listed by its key and the address of its object.
    std::string::size_type const address = line.find("' 0x");
    if (line[0] == '\'' && address != std::string::npos) {
      std::string const key = line.substr(0, address + 1);
      EXPECT_NE(replayed.find("\n" + key + " 0x"), std::string::npos) << key << " in\n" << replayed;
      continue;
    }
    EXPECT_NE(replayed.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << replayed;
  }
  EXPECT_NE(out.find("\n'Hugoniot at point: "), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Behaviours, CommandWindowsRun,
                         ::testing::Values(Behaviour{"fixed"}, Behaviour{"tiled"}, Behaviour{"movable"}),
                         [](auto const& info) { return info.param.name; });
