#pragma once
// The RPC service: each request's command text runs on the GUI thread (a
// CommandTask handed over and waited for) and is answered with the JSON of
// what it stored.
//
// The answer's result, first rule that applies: "[ \"No result is
// expected\" ]" when no command ran or the text contains one of "Erase",
// "Flux Params", "Domain", "WorkArea", "Optimize Speed Range"; "[ \"No
// result was stored\" ]" when the table did not grow; the one new entry; or
// an array of the new entries in table order. Every request that ran gets
// the status OK, unless it failed: a request during which a failure was
// counted (an error line, or a line the command layer refused, the count
// that decides a batch run's status) gets UNKNOWN with those lines as its
// message (cut after a few kilobytes). One that the GUI thread did not take, or that was still
// queued when the event loop ended ("Quit" ends it), gets UNAVAILABLE; one
// whose client cancelled it or let its deadline pass before its text started
// to run is dropped (the text never runs) and gets CANCELLED.
#include <string>

#include <nlohmann/json.hpp>

#include "ZULrpc.grpc.pb.h"

class CommandTask;

class ZULrpcService : public zulrpc::ZULrpc::Service {
public:
  ZULrpcService();
  ~ZULrpcService() override;

  grpc::Status execCommand(grpc::ServerContext* context, const zulrpc::Command* request,
                           zulrpc::Response* response) override;

  static nlohmann::json const& noExpect();
  static nlohmann::json const& noResult();
  // The result text for a task that has run.
  static std::string answer(CommandTask const& task);
};
