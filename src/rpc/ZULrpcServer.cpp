/*
 * Forwards each task call to the shared implementation, so a copied handle controls the same
 * server as its original.
 */
#include "rpc/ZULrpcServer.h"

#include "rpc/ZULrpcServerImpl.h"

ZULrpcServer::ZULrpcServer(std::string address)
    : impl_(std::make_shared<ZULrpcServerImpl>(std::move(address))) {}

ZULrpcServer::~ZULrpcServer() = default;

void ZULrpcServer::start() { impl_->start(); }

bool ZULrpcServer::finished() const { return impl_->finished(); }

void ZULrpcServer::stop() { impl_->stop(); }
