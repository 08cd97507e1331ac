#pragma once
// The client of a running program's RPC service, and one command line sent
// to it, for the tests that drive the GUI over RPC: the call must succeed
// within a minute, and its answer is the text the line wrote.
#include <chrono>
#include <memory>
#include <string>

#include <grpcpp/create_channel.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>
#include <gtest/gtest.h>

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
