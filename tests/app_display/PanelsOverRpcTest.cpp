// The program in the rpc protocol on the display of the test run: panel
// lines sent by a client open the feature panels, which are found on the
// screen by their titles; a screenshot of the screen is kept with the test
// output. The run's output file, read by a batch run, echoes the same lines
// and sends the same locus.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "../app/RunFiles.h"
#include "WindowTree.h"
#include "RpcSend.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"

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

TEST_F(PanelsOverRpc, PanelLinesOpenThePanelsAndTheRunReplays) {
  std::string const address = "127.0.0.1:50183";
  std::string out;
  std::string sent;
  {
    ZulRun run(dir_, "-p rpc --listen " + address + " -o run.out");
    ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
    auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
    for (char const* line : {"Hugoniot Loci...", "Hugoniot Settings...", "Command Modifiers..."}) send(*stub, line);
    std::string tree;
    bool all = false;
    for (int i = 0; i < 100 && !all; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      tree = shell("xwininfo -root -tree");
      all = findWindow(tree, "Hugoniot Loci").found && findWindow(tree, "Hugoniot Settings").found &&
            findWindow(tree, "Command Modifiers").found;
    }
    EXPECT_TRUE(all) << tree;
    // The screen with the three panels beside the plot windows.
    std::filesystem::path const shots = std::filesystem::path(ZUL_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(shots);
    std::string const shot = (shots / "panels-over-rpc.png").string();
    int const imported = std::system(("import -window root '" + shot + "' 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(imported) && WEXITSTATUS(imported) == 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    send(*stub, "Hugoniot at point: 0.2 0.2");
    send(*stub, "Send Hugoniot: -");
    send(*stub, "Quit");
    EXPECT_EQ(run.waitForExit(), 0) << run.err();
    sent = lastJSON(run.err());
    out = runfiles::readFile(dir_ / "run.out");
  }
  for (char const* line : {"Hugoniot Loci...", "Hugoniot Settings...", "Command Modifiers..."})
    EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << out;
  ASSERT_FALSE(sent.empty());

  std::string const batch = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                            "/bin/zul' -p batch -i run.out -o replay.out < /dev/null > stdout.txt 2> replay.err";
  int const raw = std::system(batch.c_str());
  std::string const err = runfiles::readFile(dir_ / "replay.err");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;
  std::string const replayed = runfiles::readFile(dir_ / "replay.out");
  for (char const* line : {"Hugoniot Loci...", "Hugoniot Settings...", "Command Modifiers...",
                           "Hugoniot at point: 0.2 0.2", "Send Hugoniot: -"})
    EXPECT_NE(replayed.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << replayed;
  EXPECT_EQ(lastJSON(err), sent);
}

}  // namespace
