#pragma once
// The client of a running program's RPC service, and one command line sent
// to it, for the tests that drive the GUI over RPC: the call must succeed
// within a minute, and its answer is the text the line wrote.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <grpcpp/create_channel.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>
#include <gtest/gtest.h>

#include "WindowTree.h"
#include "WindowsPanelLines.h"
#include "ZULrpc.grpc.pb.h"
#include "ZulRun.h"

// A client of the run's service once the run says it listens on the
// address; empty when it does not within a minute.
inline std::unique_ptr<zulrpc::ZULrpc::Stub> rpcClient(ZulRun& run, std::string const& address) {
  if (!run.waitForError("ZUL RPC server: listening on " + address)) return nullptr;
  return zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
}

inline std::string rpcSend(zulrpc::ZULrpc::Stub& stub, std::string const& text) {
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(60));
  zulrpc::Command command;
  command.set_str(text);
  zulrpc::Response response;
  grpc::Status const status = stub.execCommand(&context, command, &response);
  EXPECT_TRUE(status.ok()) << text << ": " << status.error_message();
  return response.result();
}

// Each panel's line sent, then the display's tree once the window of each
// panel and of each other title is on the screen (or after ten seconds).
inline std::string openPanels(zulrpc::ZULrpc::Stub& stub, std::vector<PanelLine> const& panels,
                              std::vector<std::string> titles = {}) {
  for (auto const& [line, title] : panels) {
    rpcSend(stub, line);
    titles.push_back(title);
  }
  return waitForWindows(titles);
}
