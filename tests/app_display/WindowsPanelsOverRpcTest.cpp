// The work-area, model, wave-curve, convergence-test, table and
// constructions panels in the running program (rpc protocol): panel lines
// sent by a client open them all, they are found on the screen by their
// titles, a screenshot is kept with the test output, lines that close and
// reopen them follow and "Quit" ends the run with every panel open, with
// status 0. The run's output file, read by a batch run without a display,
// echoes the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatchReplay.h"
#include "RpcSend.h"
#include "TestFiles.h"
#include "WindowTree.h"
#include "WindowsPanelLines.h"
#include "ZulRun.h"

namespace {

class WindowsPanelsOverRpc : public runfiles::TestFolder {};

TEST_F(WindowsPanelsOverRpc, PanelLinesOpenEveryPanelAndTheRunQuits) {
  std::string const address = freeLoopbackAddress();
  std::vector<PanelLine> const& panels = windowsPanelLines();
  std::string out;
  {
    ZulRun run(dir_, "-p rpc --windows movable --listen " + address + " -o run.out");
    auto const stub = rpcClient(run, address);
    ASSERT_TRUE(stub) << run.err();
    std::string tree = openPanels(*stub, panels);
    for (auto const& [line, title] : panels) EXPECT_TRUE(titled(tree, title).found) << title << " in\n" << tree;
    keepScreenshot("windows-panels-over-rpc");

    // A settings line moves the work areas' panel; copies and closings
    // follow, and a closed panel's line reopens it.
    for (char const* line : {"View LowerLeft Corner: 2 0.2 0.2", "Reset View to Domain", "Table...",
                             "Convergence Test...", "Table...", "Tensor Entry: (2,1,2)"})
      rpcSend(*stub, line);
    tree = shell("xwininfo -root -tree");
    EXPECT_TRUE(titled(tree, "Table").found) << tree;
    EXPECT_FALSE(titled(tree, "Convergence Test").found) << tree;
    // Every panel is open when the run ends.
    rpcSend(*stub, "Convergence Test...");
    rpcSend(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
    out = runfiles::readFile(dir_ / "run.out");
  }
  std::vector<std::string> lines;
  for (auto const& [line, title] : panels) lines.push_back(line);
  for (char const* line : {"View LowerLeft Corner: 2 0.2 0.2", "Reset View to Domain", "Tensor Entry: (2,1,2)"})
    lines.push_back(line);
  for (auto const& line : lines) EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << out;

  // The replay without a display: the same lines, the panels built all the
  // same.
  BatchReplay const replay = replayInBatch(dir_);
  std::string const& err = replay.err;
  EXPECT_EQ(replay.status, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  std::string const& replayed = replay.out;
  for (auto const& line : lines)
    EXPECT_NE(replayed.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << replayed;
}

}  // namespace
