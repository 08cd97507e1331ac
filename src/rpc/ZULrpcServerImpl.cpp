#include "rpc/ZULrpcServerImpl.h"

#include <chrono>
#include <iostream>
#include <stdexcept>

#include <grpc/grpc.h>
#include <grpc/support/log.h>
#include <grpcpp/ext/proto_server_reflection_plugin.h>
#include <grpcpp/health_check_service_interface.h>
#include <grpcpp/resource_quota.h>
#include <grpcpp/security/server_credentials.h>

#include "app/GUIHandOff.h"
#include "settings/InfoMessage.h"

namespace {

// gRPC's own log lines are not ours: a taken port, for one, is reported
// by the server's start as one "ERROR: " line, which must stand alone.
void dropGrpcLog(gpr_log_func_args*) {}

// All three act on servers made after the call.
void prepareServices() {
  gpr_set_log_function(&dropGrpcLog);
  grpc::EnableDefaultHealthCheckService(true);
  grpc::reflection::InitProtoReflectionServerBuilderPlugin();
}

// The listening message goes to the info line (and standard error) on the
// GUI thread; without an event loop to take it, straight to standard error.
void announce(std::string const& message) {
  bool const posted = GUIHandOff::post(
      [message] {
        InfoMessage::display_message(message);
        std::cerr << message << '\n';
      },
      {});
  if (!posted) std::cerr << message + "\n";
}

// Requests still in flight when the server is shut down get this long before
// gRPC cancels them. The server is stopped after the event loop has ended and
// the queued requests were cancelled, so no handler waits for the GUI thread
// any more; gRPC itself sometimes holds a finished call until the deadline,
// which therefore stays short.
constexpr auto shutdownGrace = std::chrono::seconds(1);

}  // namespace

std::size_t MAX_RPC_THREADS() { return 16; }

ZULrpcServerImpl::ZULrpcServerImpl(std::string address) : address_(std::move(address)) {
  prepareServices();
  builder_ = std::make_unique<grpc::ServerBuilder>();
  // gRPC on Linux lets another server bind a port that is in use; a second
  // workbench must be told that its port is taken instead.
  builder_->AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  builder_->AddListeningPort(address_, grpc::InsecureServerCredentials(), &selectedPort_);
  // The command calls wait for the GUI thread in a bounded queue without
  // holding a thread (the service's reactors); the threads that run the
  // synchronous services (health check, reflection) stay bounded.
  grpc::ResourceQuota quota("ZULrpc");
  quota.SetMaxThreads(static_cast<int>(MAX_RPC_THREADS()));
  builder_->SetResourceQuota(quota);
  builder_->SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::NUM_CQS, 1);
  builder_->SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MIN_POLLERS, 1);
  builder_->SetSyncServerOption(grpc::ServerBuilder::SyncServerOption::MAX_POLLERS, 2);
  builder_->RegisterService(&service_);
}

ZULrpcServerImpl::~ZULrpcServerImpl() {
  std::shared_ptr<grpc::Server> server;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    server = std::move(server_);
  }
  if (server) server->Shutdown(std::chrono::system_clock::now() + shutdownGrace);
}

void ZULrpcServerImpl::start() {
  std::shared_ptr<grpc::Server> server;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_) throw std::logic_error("server has already been started");
    started_ = true;
    if (stopRequested_) return;
    server = builder_->BuildAndStart();
    if (!server) throw std::runtime_error("failed to start server");
    server_ = server;
  }
  announce("ZUL RPC server: listening on " + address_);
  server->Wait();
}

bool ZULrpcServerImpl::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Task::finished();
}

void ZULrpcServerImpl::stop() {
  std::shared_ptr<grpc::Server> server;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopRequested_ = true;
    server = std::move(server_);
    Task::stop();
  }
  // Outside the lock: shutting down waits for the requests in flight. The
  // server thread keeps its own share of the server until Wait() returns.
  if (server) server->Shutdown(std::chrono::system_clock::now() + shutdownGrace);
}
