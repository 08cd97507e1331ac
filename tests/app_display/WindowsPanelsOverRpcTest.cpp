// The work-area, model, wave-curve, convergence-test, table and
// constructions panels in the running program (rpc protocol): panel lines
// sent by a client open them all, they are found on the screen by their
// titles, a screenshot is kept with the test output, lines that close and
// reopen them follow and "Quit" ends the run with every panel open, with
// status 0. The run's output file, read by a batch run without a display,
// echoes the same lines.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "BatchReplay.h"
#include "RpcSend.h"
#include "TestFiles.h"
#include "WindowTree.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"

namespace {

class WindowsPanelsOverRpc : public runfiles::TestFolder {};

TEST_F(WindowsPanelsOverRpc, PanelLinesOpenEveryPanelAndTheRunQuits) {
  std::string const address = "127.0.0.1:50207";
  std::vector<std::pair<std::string, std::string>> const panels{
      {"Model...", "Model"},
      {"ConsLaw Settings...", "ConsLaw Settings"},
      {"Viscosity Params Settings...", "Viscosity Params Settings"},
      {"Tolerances Settings...", "Tolerances Settings"},
      {"WorkAreas...", "WorkAreas"},
      {"Domain Settings...", "Domain Settings"},
      {"View Settings...", "View Settings"},
      {"WorkArea Settings...", "WorkArea Settings"},
      {"Extension WorkArea Settings...", "Extension WorkArea Settings"},
      {"Left 4D WorkArea Settings...", "Left 4D WorkArea Settings"},
      {"Right 4D WorkArea Settings...", "Right 4D WorkArea Settings"},
      {"Wave Curves...", "Wave Curves"},
      {"Wave Curve Settings...", "Wave Curve Settings"},
      {"Table...", "Table"},
      {"Constructions...", "Constructions"},
      {"Convergence Test...", "Convergence Test"}};
  std::string out;
  {
    ZulRun run(dir_, "-p rpc --windows movable --listen " + address + " -o run.out");
    ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
    auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
    for (auto const& [line, title] : panels) rpcSend(*stub, line);
    std::string tree;
    bool all = false;
    for (int i = 0; i < 100 && !all; ++i) {
      tree = shell("xwininfo -root -tree");
      all = true;
      for (auto const& [line, title] : panels) all = all && titled(tree, title).found;
      if (!all) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto const& [line, title] : panels) EXPECT_TRUE(titled(tree, title).found) << title << " in\n" << tree;

    std::filesystem::path const shots = std::filesystem::path(ZUL_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(shots);
    std::string const shot = (shots / "windows-panels-over-rpc.png").string();
    int const imported = std::system(("import -window root '" + shot + "' 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(imported) && WEXITSTATUS(imported) == 0);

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
