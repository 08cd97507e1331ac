#pragma once
// The gRPC server of the RPC protocol: the ZULrpc service with the standard
// health-check service and server reflection, on one listening address,
// without transport security (hence on the loopback address unless the user
// names another host).
//
// The constructor prepares everything; start() (on the server thread) builds
// and starts the server and blocks until stop() (on the GUI thread) shuts it
// down. A stop that comes before the server thread has started the server
// makes that start return at once; a stop after a start that failed ends
// quietly. Port reuse is off, so a taken port makes the start fail with
// "failed to start server" instead of two servers sharing the port.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>

#include "app/Task.h"
#include "rpc/ZULrpcService.h"

// The most threads the server uses to run calls of its synchronous services
// (health check, reflection).
std::size_t MAX_RPC_THREADS();

class ZULrpcServerImpl : public Task {
public:
  explicit ZULrpcServerImpl(std::string address);
  ZULrpcServerImpl(ZULrpcServerImpl const&) = delete;
  ZULrpcServerImpl& operator=(ZULrpcServerImpl const&) = delete;
  ~ZULrpcServerImpl() override;

  // Throws std::logic_error "server has already been started" on a second
  // call and std::runtime_error "failed to start server" when the server
  // cannot be built (for instance when the port is taken).
  void start() override;
  bool finished() const override;
  void stop() override;

  std::string const& address() const { return address_; }

private:
  std::string address_;
  ZULrpcService service_;
  std::unique_ptr<grpc::ServerBuilder> builder_;
  std::shared_ptr<grpc::Server> server_;
  int selectedPort_ = 0;
  mutable std::mutex mutex_;
  bool started_ = false;
  bool stopRequested_ = false;
};
