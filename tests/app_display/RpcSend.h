#pragma once
// One command line sent to a running program's RPC service, for the tests
// that drive the GUI over RPC: the call must succeed within a minute, and
// its answer is the text the line wrote.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include "WindowTree.h"
#include "ZULrpc.grpc.pb.h"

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

// Sends the panel lines of (line, window title) pairs and waits until a
// window of every title is on the screen; the titles, and in `tree` the
// last window tree seen.
inline std::vector<std::string> openPanels(zulrpc::ZULrpc::Stub& stub,
                                           std::vector<std::pair<std::string, std::string>> const& panels,
                                           std::string& tree) {
  std::vector<std::string> titles;
  for (auto const& [line, title] : panels) {
    rpcSend(stub, line);
    titles.push_back(title);
  }
  tree = waitForTitles(titles);
  return titles;
}
