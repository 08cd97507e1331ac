#pragma once
// One command line sent to a running program's RPC service, for the tests
// that drive the GUI over RPC: the call must succeed within a minute, and
// its answer is the text the line wrote.
#include <chrono>
#include <string>

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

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
