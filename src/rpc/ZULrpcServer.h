#pragma once
// The handle of the RPC server that the entry holds and the server thread
// runs: copies share one ZULrpcServerImpl, so stop() on the entry's copy
// ends start() on the thread's copy.
#include <memory>
#include <string>

#include "app/Task.h"

class ZULrpcServerImpl;

class ZULrpcServer : public Task {
public:
  explicit ZULrpcServer(std::string address);
  ~ZULrpcServer() override;
  ZULrpcServer(ZULrpcServer const&) = default;
  ZULrpcServer& operator=(ZULrpcServer const&) = default;

  void start() override;
  bool finished() const override;
  void stop() override;

private:
  std::shared_ptr<ZULrpcServerImpl> impl_;
};
