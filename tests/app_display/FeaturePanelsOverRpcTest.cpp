// The feature panels of the loci, extensions, fundamental curves, orbits,
// orbit configurations, transitional commands and teaching steps in the
// running program (rpc protocol, movable windows): panel lines sent by a
// client open them, they are found on the screen by their titles and their
// controls pressed with real mouse clicks and keys (xdotool); a screenshot
// is kept with the test output. The run's output file, read by a batch run
// without a display, echoes the same lines and sets the same values.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "PanelControls.h"
#include "ScreenPresses.h"
#include "BatchReplay.h"
#include "RpcSend.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"
#include "settings/Primal.h"
#include "WindowTree.h"
#include "gui/BifurcationLociPanel.h"
#include "gui/ExtensionsSettingsPanel.h"
#include "gui/OrbitsPanel.h"

namespace {

class FeaturePanelsOverRpc : public runfiles::TestFolder {};

// The places of the controls the test presses, from panels of the same
// classes built in this process over settings of their own with the
// program's names, then closed.
struct Places {
  Offset inflection, bifurcationSettings, signsChoice, profileOrbitConfig;
};

Places places() {
  startToolkit();
  Places p;
  static bool const quiet = false;
  {
    // The model's boundary takes part in extensions.
    BifurcationLociPanel panel(true, "Bifurcation Loci", quiet);
    p.inflection = labelOffset(panel, "Inflection");
    p.bifurcationSettings = labelOffset(panel, "Bifurcation Loci Settings...");
    panel.hide();
  }
  {
    Primal<Family> family(Family::Slow, "");
    Primal<CharacteristicSide> side(CharacteristicSide(), "");
    Primal<Projection> projection(Projection(), "Extension ");
    Primal<SignsChoice> signs(SignsChoice::All, "");
    Primal<CorrespondenceMode> mode(CorrespondenceMode(), "");
    Primal<double> factor("Exclusion Factor 3D", 1.0);
    Primal<CurveAttributes> attributes("Extension Curve Attributes", CurveAttributes(),
                                       {"Color", "Arrows", "Markers", "Text", "Line"});
    ExtensionsSettingsPanel panel("Extension Settings", family.notifier_, side.notifier_, projection.notifier_,
                                  signs.notifier_, mode.notifier_, factor.notifier_, attributes.notifier_);
    Fl_Widget const* choice = &panel.settings.signsChoice.control(0).choice();
    p.signsChoice = controlOffset(panel, [choice](Fl_Widget& w) { return &w == choice; });
    panel.hide();
  }
  {
    OrbitsPanel panel("Orbits", quiet);
    p.profileOrbitConfig = labelOffset(panel, "Profile Orbit Config...");
    panel.hide();
  }
  for (int i = 0; i < 10; ++i) Fl::wait(0.02);
  return p;
}

TEST_F(FeaturePanelsOverRpc, PanelLinesOpenTheFeaturePanelsAndPressesRunAndReplay) {
  Places const p = places();
  ASSERT_TRUE(p.inflection.found && p.bifurcationSettings.found && p.signsChoice.found &&
              p.profileOrbitConfig.found);
  std::string const address = freeLoopbackAddress();
  // The panels the panel lines open, by line and title.
  std::vector<PanelLine> const panels{
      {"Bifurcation Loci...", "Bifurcation Loci"},
      {"Extensions...", "Extensions"},
      {"Extension Settings...", "Extension Settings"},
      {"Fundamental Curves...", "Fundamental Curves"},
      {"Fundamental Curves Settings...", "Fundamental Curves Settings"},
      {"Rarefaction Orbit Config...", "Rarefaction Orbits"},
      {"Orbits...", "Orbits"},
      {"Orbits Settings...", "Orbits Settings"},
      {"Transitional...", "Transitional"},
      {"Teaching Orbits...", "Teaching Orbits"},
      {"Teaching Transitional...", "Teaching Transitional"}};
  std::string out;
  std::string signsLine;
  {
    ZulRun run(dir_, "-p rpc --windows movable --listen " + address + " -o run.out");
    auto const stub = rpcClient(run, address);
    ASSERT_TRUE(stub) << run.err();
    std::string tree = openPanels(*stub, panels);
    for (auto const& [line, title] : panels) ASSERT_TRUE(titled(tree, title).found) << title << " in\n" << tree;
    auto written = [&](std::string const& text) { return run.waitForFile("run.out", text, std::chrono::seconds(30)); };

    // The settings button opens the settings panel of the loci; output
    // panels are omitted by default, so the press writes no line.
    std::string pressed = pressIn(titled(tree, "Bifurcation Loci"), p.bifurcationSettings);
    tree = waitForWindows({"Bifurcation Loci Settings"});
    EXPECT_TRUE(titled(tree, "Bifurcation Loci Settings").found) << pressed << tree << run.err();
    // The next item of "Signs Choice" in the extension settings: its line
    // is written (the loci's settings panel, open now, shows it).
    pressed = pressIn(titled(tree, "Extension Settings"), p.signsChoice);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pressed += shell("xdotool key --delay 100 Down Return 2>&1");
    EXPECT_TRUE(written("\nSigns Choice: ++\n")) << pressed << runfiles::readFile(dir_ / "run.out");
    // The orbits panel opens the profile orbits' configuration.
    pressed = pressIn(titled(tree, "Orbits"), p.profileOrbitConfig);
    tree = waitForWindows({"Profile Orbits"});
    EXPECT_TRUE(titled(tree, "Profile Orbits").found) << pressed << tree << run.err();
    // "Inflection" runs and is echoed (last: the locus keeps the program
    // busy for a while).
    pressed = pressIn(titled(tree, "Bifurcation Loci"), p.inflection);
    EXPECT_TRUE(written("\nInflection\n")) << pressed << runfiles::readFile(dir_ / "run.out");

    // The screen with the panels open.
    keepScreenshot("feature-panels-over-rpc");

    // Lines that close and reopen panels and change settings.
    for (char const* line : {"Orbits Settings...", "Orbits Settings...", "Teaching Orbits...",
                             "Increment Mode: Decrease", "Profile Zero Tolerance: 0.00125",
                             "Rarefaction Step Size: 0.0075", "Signs Choice: --"})
      rpcSend(*stub, line);
    tree = shell("xwininfo -root -tree");
    EXPECT_TRUE(titled(tree, "Orbits Settings").found) << tree;
    EXPECT_FALSE(titled(tree, "Teaching Orbits").found) << tree;
    rpcSend(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
    out = runfiles::readFile(dir_ / "run.out");
  }
  std::vector<std::string> lines;
  for (auto const& [line, title] : panels) lines.push_back(line);
  // The two panel buttons kept quiet.
  for (char const* quiet : {"Bifurcation Loci Settings...", "Profile Orbit Config..."})
    EXPECT_EQ(out.find(std::string("\n") + quiet + "\n"), std::string::npos) << quiet;
  for (char const* line : {"Signs Choice: ++", "Inflection",
                           "Orbits Settings...", "Teaching Orbits...", "Increment Mode: Decrease",
                           "Profile Zero Tolerance: 0.00125", "Rarefaction Step Size: 0.0075", "Signs Choice: --"})
    lines.push_back(line);
  for (auto const& line : lines) EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << out;

  // The replay without a display: the same lines, the panels built all
  // the same, and at its end the same settings.
  BatchReplay const replay = replayInBatch(dir_);
  std::string const& err = replay.err;
  EXPECT_EQ(replay.status, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  std::string const& replayed = replay.out;
  for (auto const& line : runFileLines(out))
    EXPECT_NE(replayed.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << replayed;
}

}  // namespace
