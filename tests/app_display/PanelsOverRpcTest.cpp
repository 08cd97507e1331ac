// The program in the rpc protocol on the display of the test run: panel
// lines sent by a client open the feature panels, which are found on the
// screen by their titles; their buttons are pressed with real mouse clicks
// (xdotool), a path is typed into a save panel, and a screenshot of the
// screen is kept with the test output. The run's output file, read by a
// batch run, echoes the same lines and sends the same locus.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>


#include "TestFiles.h"
#include "PanelControls.h"
#include "ScreenPresses.h"
#include "BatchReplay.h"
#include "RpcSend.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"
#include "gui/CommandModifiersPanel.h"
#include "gui/HugoniotPanel.h"
#include "gui/HugoniotSettingsPanel.h"
#include "gui/ReadSaveFileDialog.h"
#include "settings/Defaults.h"
#include "settings/Primal.h"
#include "WindowTree.h"

namespace {

class PanelsOverRpc : public runfiles::TestFolder {
protected:
  std::string send(zulrpc::ZULrpc::Stub& stub, std::string const& text) { return rpcSend(stub, text); }
};

// The last line of a text that begins with "{": the JSON a send wrote.
std::string lastJSON(std::string const& text) {
  std::string json;
  for (auto const& l : runfiles::lines(text))
    if (!l.empty() && l[0] == '{') json = l;
  return json;
}

// The places of the controls that the test presses, taken from panels of
// the same classes built in this process (bound to settings of their own
// with the program's element names), then closed.
struct ControlPlaces {
  Offset redrawModifier, hugoniot, arrows, saveEntry;
  int saveW = 0, saveH = 0;
};

ControlPlaces controlPlaces() {
  startToolkit();
  ControlPlaces p;
  {
    static bool const quiet = true;
    HugoniotPanel panel("Hugoniot Loci", quiet);
    p.hugoniot = labelOffset(panel, "Hugoniot");
    panel.hide();
  }
  {
    Primal<ContourAlgorithm> contour(ContourAlgorithm::GridValues, "");
    Primal<Sense> sense(Sense::Forward, "");
    Primal<Projection> projection(Projection::Right, "Hugoniot ");
    Primal<SwapStates> swap(SwapStates::IfBackward, "");
    Primal<SpeedDisplayChoices> speeds("Speed Display Choices", SpeedDisplayChoices(),
                                       {"Shock Speed", "Slow Char. Speed", "Fast Char. Speed"});
    Primal<CurveAttributes> attributes("Hugoniot Attributes", CurveAttributes(),
                                       {"Color", "Arrows", "Markers", "Text", "Line"});
    HugoniotSettingsPanel panel("Hugoniot Settings", contour.notifier_, sense.notifier_, projection.notifier_,
                                swap.notifier_, speeds.notifier_, attributes.notifier_);
    p.arrows = labelOffset(panel, "Arrows");
    panel.hide();
  }
  {
    Primal<bool> saveCurtain("Save Curtain", false, false, true);
    Primal<bool> automatic("Listener Automatic Saving", false, false, true);
    Primal<OutputStyle> style(OutputStyle::Internal, "");
    Primal<unsigned long> frequency("Point Frequency", DEFAULT_FREQUENCY(), MIN_FREQUENCY(), MAX_FREQUENCY());
    CommandModifiersPanel panel("Command Modifiers", saveCurtain.notifier_, automatic.notifier_, style.notifier_,
                                frequency.notifier_);
    p.redrawModifier = labelOffset(panel, "Redraw ->");
    panel.hide();
  }
  {
    SaveToFilePanel panel("Hugoniot");
    panel.show();
    p.saveEntry = inputOffset(panel);
    p.saveW = panel.w();
    p.saveH = panel.h();
    panel.hide();
  }
  for (int i = 0; i < 10; ++i) Fl::wait(0.02);
  return p;
}

TEST_F(PanelsOverRpc, PanelLinesOpenThePanelsPressesRunAndTheRunReplays) {
  ControlPlaces const places = controlPlaces();
  ASSERT_TRUE(places.redrawModifier.found && places.hugoniot.found && places.arrows.found &&
              places.saveEntry.found);
  std::string const address = freeLoopbackAddress();
  std::string out;
  std::string sent;
  {
    ZulRun run(dir_, "-p rpc --listen " + address + " -o run.out");
    auto const stub = rpcClient(run, address);
    ASSERT_TRUE(stub) << run.err();
    for (char const* line : {"Hugoniot Loci...", "Hugoniot Settings...", "Command Modifiers..."}) send(*stub, line);
    std::string const tree = waitForWindows({"Hugoniot Loci", "Hugoniot Settings", "Command Modifiers"});
    Placed const loci = findWindow(tree, "Hugoniot Loci");
    Placed const settings = findWindow(tree, "Hugoniot Settings");
    Placed const modifiers = findWindow(tree, "Command Modifiers");
    ASSERT_TRUE(loci.found && settings.found && modifiers.found) << tree;
    // The run's output file, where the echoed lines go.
    auto written = [&](std::string const& text) {
      return run.waitForFile("run.out", text, std::chrono::seconds(30));
    };
    send(*stub, "Hugoniot at point: 0.2 0.2");

    // The modifier composes the next press, which the parser echoes.
    std::string pressed = pressIn(modifiers, places.redrawModifier);
    pressed += pressIn(loci, places.hugoniot);
    EXPECT_TRUE(written("\nRedraw Hugoniot\n")) << pressed << runfiles::readFile(dir_ / "run.out");
    // Unchecking "Arrows" writes the attributes without it.
    pressed = pressIn(settings, places.arrows);
    EXPECT_TRUE(written("\nHugoniot Attributes: 11101\n")) << pressed << runfiles::readFile(dir_ / "run.out");
    // A plain press arms the state-space window, and a click there makes
    // the locus at the clicked state.
    pressed = pressIn(loci, places.hugoniot);
    EXPECT_TRUE(written("\nHugoniot\n")) << pressed << runfiles::readFile(dir_ / "run.out");
    ASSERT_TRUE(findWindow(shell("xwininfo -root -tree"), "state space: (sw, so)-space").found);
    EXPECT_TRUE(clickIntoStateSpace(pressed)) << shell("xwininfo -root -tree");
    EXPECT_TRUE(written("\n-at point: ")) << pressed << runfiles::readFile(dir_ / "run.out");

    // The screen with the three panels beside the plot windows.
    keepScreenshot("panels-over-rpc");

    // A path typed into the save panel (a window without a title: the new
    // window of its size) saves the locus; the saved file reads back.
    std::set<std::string> before;
    for (auto const& [name, placed] : listedWindows(shell("xwininfo -root -children"))) before.insert(placed.id);
    send(*stub, "Save Hugoniot...");
    Placed save;
    for (int i = 0; i < 100 && !save.found; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      for (auto const& [name, placed] : listedWindows(shell("xwininfo -root -children")))
        if (name.empty() && before.count(placed.id) == 0 && placed.w == places.saveW && placed.h == places.saveH)
          save = placed;
    }
    ASSERT_TRUE(save.found) << shell("xwininfo -root -children");
    pressed = pressIn(save, places.saveEntry);
    pressed += shell("xdotool type --delay 20 typed 2>&1");
    pressed += shell("xdotool key Return 2>&1");
    EXPECT_TRUE(written("\nSave Hugoniot to file: typed\n")) << pressed << runfiles::readFile(dir_ / "run.out");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "typed.zul"));
    send(*stub, "Read Hugoniot from file: typed.zul");
    send(*stub, "Send Hugoniot: -");
    send(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
    sent = lastJSON(run.err());
    out = runfiles::readFile(dir_ / "run.out");
  }
  for (char const* line : {"Hugoniot Loci...", "Hugoniot Settings...", "Command Modifiers...", "Redraw Hugoniot",
                           "Hugoniot Attributes: 11101", "Hugoniot", "Save Hugoniot...",
                           "Save Hugoniot to file: typed", "Read Hugoniot from file: typed.zul"})
    EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << out;
  ASSERT_FALSE(sent.empty());

  // The replay echoes the same lines, saves the next numbered file and
  // sends the same locus.
  BatchReplay const replay = replayInBatch(dir_);
  std::string const& err = replay.err;
  EXPECT_EQ(replay.status, 0) << err;
  std::string const& replayed = replay.out;
  for (auto const& line : runFileLines(out))
    EXPECT_NE(replayed.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << replayed;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "typed1.zul"));
  EXPECT_EQ(lastJSON(err), sent);
}

}  // namespace
