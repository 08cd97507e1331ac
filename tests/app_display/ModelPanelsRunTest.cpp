// The three-phase model's panels in the running program (rpc protocol,
// movable windows): a client's panel lines open the viscosity,
// bifurcation-loci settings, transitional and wave-curve panels; real
// presses and keys (xdotool) on the panels, found by their titles, choose
// the capillarity form "Fraction" and the line label "B1" and press
// "Transitional Plane"; after "Hugoniot at point" and "Vary Parameters in
// Table" a click into the parameter-space window sets the viscosities
// (muw + muo + mug = 1) and replays the stored locus. A screenshot is kept
// with the test output; "Quit" ends the run with status 0, and its output
// file, read by a batch run without a display, echoes the same lines and
// ends with the same parameters, capillarity form and stored results.
//
// Where a control lies inside its panel is taken from panels of the same
// classes built in this process on an application object of its own, then
// closed before the program starts.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <FL/Fl_Choice.H>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "BatchReplay.h"
#include "BatchRun.h"
#include "PanelControls.h"
#include "PlacesRun.h"
#include "RpcSend.h"
#include "ScreenPresses.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "kestra/GUI.h"
#include "TestFiles.h"
#include "WindowTree.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "gui/BifurcationLociSettingsPanel.h"
#include "gui/TransitionalPanel.h"
#include "gui/ViscSettingsPanel.h"
#include "plot/GUILayout.h"

namespace {

// The choice control that offers exactly these items, in this order.
Offset choiceOffset(Fl_Window& window, std::vector<std::string> const& items) {
  return controlOffset(window, [&](Fl_Widget& w) {
    auto* choice = dynamic_cast<Fl_Choice*>(&w);
    if (!choice || !choice->menu()) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      char const* label = choice->menu()[i].label();
      if (!label || items[i] != label) return false;
    }
    return choice->menu()[items.size()].label() == nullptr;
  });
}

struct ModelPlaces {
  Offset capillarityForm, lineLabel, transitionalPlane;
};

ModelPlaces const& modelPlaces() {
  static ModelPlaces const p = [] {
    startToolkit();
    GUILayout::init();
    ModelPlaces q;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    ZUL& z = placesRun().zul;
    {
      ViscSettingsPanel panel("Viscosity Params Settings", z.modelWidgetsCreators.modelViscWidgetsCreator());
      panel.show();
      q.capillarityForm = choiceOffset(panel, {"Poly", "Sqrt", "Fraction"});
      panel.hide();
    }
    {
      BifurcationLociSettingsPanel panel(
          z.boundary.boundaryExtensions(), "Bifurcation Loci Settings", z.family.notifier_,
          z.inflectionAttributes.notifier_, z.leftFamily.notifier_, z.rightFamily.notifier_,
          z.doubleSonicProjection.notifier_, z.doubleSonicAttributes.notifier_,
          z.secondaryBifurcationProjection.notifier_, z.secondaryBifurcationAttributes.notifier_,
          z.boundarySide.notifier_, z.characteristicSide.notifier_, z.extensionProjection.notifier_,
          z.signsChoice.notifier_, z.exclusionFactor4D.notifier_,
          z.modelWidgetsCreators.modelBifurcationLociWidgetsCreator());
      panel.show();
      q.lineLabel = choiceOffset(panel, {"B0", "B1", "B2", "All"});
      panel.hide();
    }
    {
      static bool const quiet = false;
      TransitionalPanel panel("Transitional", z.modelWidgetsCreators.modelTransWidgetsCreator(), quiet);
      panel.show();
      q.transitionalPlane = labelOffset(panel, "Transitional Plane");
      panel.hide();
    }
    for (int i = 0; i < 10; ++i) Fl::wait(0.02);
    return q;
  }();
  return p;
}

// The last line of a run file that starts with the text.
std::string lastLineStarting(std::string const& text, std::string const& start) {
  std::string found;
  for (auto const& l : runfiles::lines(text))
    if (l.rfind(start, 0) == 0) found = l;
  return found;
}

using runfiles::tableKeys;

class ModelPanelsRun : public runfiles::TestFolder {};

TEST_F(ModelPanelsRun, TheModelsPanelsTakePressesAndAParameterClickAndTheRunReplays) {
  // The controls are placed on windows of the test's own (without a display
  // FLTK would end the test program).
  ASSERT_TRUE(plenar::GUI::hasDisplay());
  ModelPlaces const& at = modelPlaces();
  ASSERT_TRUE(at.capillarityForm.found && at.lineLabel.found && at.transitionalPlane.found);
  std::string const address = freeLoopbackAddress();
  std::vector<PanelLine> const panels{
      {"Viscosity Params Settings...", "Viscosity Params Settings"},
      {"Bifurcation Loci Settings...", "Bifurcation Loci Settings"},
      {"Transitional...", "Transitional"},
      {"Wave Curves...", "Wave Curves"}};
  std::string out;
  {
    ZulRun run(dir_, "-p rpc --windows movable --listen " + address + " -o run.out");
    ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
    auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
    auto written = [&](std::string const& text) {
      return run.waitForFile("run.out", text, std::chrono::seconds(60));
    };
    std::string tree = openPanels(*stub, panels);
    for (auto const& [line, t] : panels) ASSERT_TRUE(titled(tree, t).found) << t << " in\n" << tree;

    // "Fraction", the item after the form in use ("Sqrt").
    std::string log = pressIn(titled(tree, "Viscosity Params Settings"), at.capillarityForm);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    log += shell("xdotool key --delay 100 Down Return 2>&1");
    EXPECT_TRUE(written("\nCapillarity Form: Fraction\n")) << log << runfiles::readFile(dir_ / "run.out");
    // "B1", two items before the label in use ("All").
    log = pressIn(titled(tree, "Bifurcation Loci Settings"), at.lineLabel);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    log += shell("xdotool key --delay 100 Up Up Return 2>&1");
    EXPECT_TRUE(written("\nSec. Bif. Line Label: B1\n")) << log << runfiles::readFile(dir_ / "run.out");
    log = pressIn(titled(tree, "Transitional"), at.transitionalPlane);
    EXPECT_TRUE(written("\nTransitional Plane\n")) << log << runfiles::readFile(dir_ / "run.out");

    // The panels side by side below the main panel, in columns, and the
    // screen with their rows.
    tree = shell("xwininfo -root -tree");
    int x = 0, y = 200, column = 0;
    for (auto const& [line, t] : panels) {
      Placed const w = titled(tree, t);
      if (y > 200 && y + w.h > 1200) x += column, y = 200, column = 0;
      log += shell("xdotool windowmove --sync " + w.id + " " + std::to_string(x) + " " + std::to_string(y) + " 2>&1");
      y += w.h + 30;
      column = std::max(column, w.w + 10);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    keepScreenshot("model-panels-run-panels");

    // The parameter plane in the lower-left area; a locus in the table and
    // the parameter listener armed, then a click into the plane's triangle.
    rpcSend(*stub, "LowerLeft Area Plot: ParamSpace");
    rpcSend(*stub, "Hugoniot at point: 0.2 0.3");
    rpcSend(*stub, "Vary Parameters in Table");
    tree = shell("xwininfo -root -tree");
    // The panels out of the way (the display has no window manager that
    // would raise the plot window over them).
    for (auto const& [line, t] : panels)
      log += shell("xdotool windowmove --sync " + titled(tree, t).id + " 1500 900 2>&1");
    Placed param;
    std::string paramTitle;
    for (int i = 0; i < 100 && !param.found; ++i) {
      tree = shell("xwininfo -root -tree");
      for (auto const& [name, placed] : namedWindows(tree))
        if (name.find("(muw, muo)") != std::string::npos) param = placed, paramTitle = name;
      if (!param.found) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(param.found) << tree;
    bool clicked = false;
    for (double const fy : {0.7, 0.6, 0.8})
      for (double const fx : {0.3, 0.25, 0.35})
        if (!clicked) {
          int const x = param.x + int(fx * param.w), y = param.y + int(fy * param.h);
          if (covered(tree, paramTitle, x, y)) continue;
          log += clickAt(x, y);
          clicked = true;
        }
    ASSERT_TRUE(clicked) << tree;
    ASSERT_TRUE(written("\n-: 4 ")) << log << runfiles::readFile(dir_ / "run.out") << run.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The screen with the parameter plane and the locus replayed on the new
    // law.
    keepScreenshot("model-panels-run-parameters");

    rpcSend(*stub, "Display Table");
    rpcSend(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
    out = runfiles::readFile(dir_ / "run.out");
  }

  // The row of the click: the viscosities picked in the triangle, the gas
  // viscosity the rest of 1 (the row has six significant digits), and the
  // same in the published "Flux Params" (count, vel, muw, muo, mug, ...).
  std::istringstream row(lastLineStarting(out, "-: 4 ").substr(5));
  double vel = 0, muw = 0, muo = 0, mug = 0;
  ASSERT_TRUE(row >> vel >> muw >> muo >> mug) << out;
  EXPECT_GT(muw, 0.0);
  EXPECT_GT(muo, 0.0);
  EXPECT_GT(mug, 0.0);
  EXPECT_NEAR(muw + muo + mug, 1.0, 1e-5);
  std::string const fluxParams = lastLineStarting(out, "Flux Params: ");
  ASSERT_FALSE(fluxParams.empty()) << out;
  std::istringstream published(fluxParams.substr(13));
  double count = 0, publishedVel = 0, publishedMuw = 0, publishedMuo = 0, publishedMug = 0;
  ASSERT_TRUE(published >> count >> publishedVel >> publishedMuw >> publishedMuo >> publishedMug) << fluxParams;
  EXPECT_EQ(publishedMuw, muw);
  EXPECT_EQ(publishedMuo, muo);
  EXPECT_EQ(publishedMug, mug);
  std::vector<std::string> const keys = tableKeys(out);
  EXPECT_FALSE(keys.empty()) << out;

  // The replay without a display: the same lines, and at its end the same
  // parameters, capillarity form, line label and stored results.
  BatchReplay const replay = replayInBatch(dir_);
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.err.find("ERROR"), std::string::npos) << replay.err;
  EXPECT_EQ(replay.err.find("unrecognized"), std::string::npos) << replay.err;
  for (std::string line : runFileLines(out)) {
    // Stored results are compared by their keys below (their lines end in
    // the objects' addresses).
    if (line[0] == '\'') continue;
    // The click's row continues the arming line without a blank.
    if (line.rfind("Vary Parameters in Table : ", 0) == 0) line.erase(24, 1);
    EXPECT_NE(replay.out.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << replay.out;
  }
  EXPECT_EQ(lastLineStarting(replay.out, "Flux Params: "), fluxParams);
  EXPECT_EQ(lastLineStarting(replay.out, "Capillarity Form: "), "Capillarity Form: Fraction");
  EXPECT_EQ(lastLineStarting(replay.out, "Sec. Bif. Line Label: "), "Sec. Bif. Line Label: B1");
  EXPECT_EQ(tableKeys(replay.out), keys);
}

}  // namespace
