// The program zul in the graphics protocol with its RPC service, on the
// display of the test run: its plot windows open, a remote "Hugoniot" arms
// the state-space window, and a real mouse click there (sent by xdotool)
// makes and stores the locus at the clicked state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "RpcSend.h"
#include "ScreenPresses.h"
#include "ZULrpc.grpc.pb.h"
#include "WindowTree.h"
#include "ZulRun.h"

namespace {

class ClickOverRpc : public runfiles::TestFolder {
protected:
  std::string send(zulrpc::ZULrpc::Stub& stub, std::string const& text) { return rpcSend(stub, text); }
};

}  // namespace

TEST_F(ClickOverRpc, TheWindowsOpenAndAClickAfterHugoniotStoresTheLocus) {
  std::string const address = freeLoopbackAddress();
  ZulRun run(dir_, "-p rpc --listen " + address);
  auto const stub = rpcClient(run, address);
  ASSERT_TRUE(stub) << run.err();

  // The windows that the initial area settings show, listed by their titles
  // once they are mapped.
  ASSERT_TRUE(waitForWindow("state space: (sw, so)-space").found) << shell("xwininfo -root -tree");
  std::string const tree = shell("xwininfo -root -tree");
  for (char const* title : {"right Tamsin wave manifold", "state vs. speed space: (σ, sw)-space",
                            "state vs. speed space: (σ, so)-space", "(x, t)-space for family 1",
                            "(x, t)-space for family 2"})
    EXPECT_TRUE(findWindow(tree, title).found) << title << '\n' << tree;

  send(*stub, "Hugoniot");
  // A click in the lower part of the drawing area, inside the triangle of
  // saturations, where no other window covers the state-space window.
  std::string clicked;
  EXPECT_TRUE(clickIntoStateSpace(clicked)) << shell("xwininfo -root -tree");
  ASSERT_TRUE(run.waitForOutput("-at point: ", std::chrono::seconds(30)))
      << clicked << run.out() << run.err() << "\n" << shell("xwininfo -root -tree");

  // The click's line is the arming line's continuation; the table holds the
  // locus under the line it replays as, and the locus sent as JSON (to
  // standard error) is that of the clicked state.
  send(*stub, "Display Table");
  send(*stub, "Send Hugoniot: -");
  send(*stub, "Quit");
  EXPECT_EQ(run.waitForExit(), 0) << run.err();
  std::string const out = run.out();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("Hugoniot\n-at point: ([^\n]+)\n"))) << out;
  EXPECT_NE(out.find("'Hugoniot at point: " + m[1].str() + "'"), std::string::npos) << out;
  double u = 0, v = 0;
  std::istringstream(m[1].str()) >> u >> v;
  nlohmann::json sent;
  for (auto const& l : runfiles::lines(run.err()))
    if (!l.empty() && l[0] == '{') sent = nlohmann::json::parse(l);
  ASSERT_TRUE(sent.contains("refState_")) << run.err();
  EXPECT_NEAR(sent["refState_"]["data_"][0].get<double>(), u, 1e-5);
  EXPECT_NEAR(sent["refState_"]["data_"][1].get<double>(), v, 1e-5);
  EXPECT_FALSE(sent["classification_"].empty());
}
