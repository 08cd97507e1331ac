#pragma once
// The RPC service: each request's command text is queued for the GUI thread
// (a CommandTask through the GUI hand-off) and answered, once it has run,
// with the JSON of what it stored. Calls wait in that queue without holding
// a thread, up to MAX_RPC_QUEUE() at once.
//
// The answer's result, first rule that applies: "[ \"No result is
// expected\" ]" when no command ran or the text contains one of "Erase",
// "Flux Params", "Domain", "WorkArea", "Optimize Speed Range"; "[ \"No
// result was stored\" ]" when the table did not grow; the one new entry; or
// an array of the new entries in table order. Every request that ran gets
// the status OK, unless it failed: a request during which a failure was
// counted (an error line, or a line the command layer refused, the count
// that decides a batch run's status) gets UNKNOWN with those lines as its
// message (cut after a few kilobytes). One that the GUI thread did not
// take, or that was still queued when the event loop ended ("Quit" ends
// it), gets UNAVAILABLE; one whose client cancelled it or let its deadline
// pass before its text started to run is dropped (the text never runs) and
// gets CANCELLED; one that finds the queue full gets RESOURCE_EXHAUSTED.
#include <atomic>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "ZULrpc.grpc.pb.h"

class CommandTask;

// The most calls that wait for the GUI thread at once (queued, or dropped
// and not yet reached); a call beyond them is refused at once with
// RESOURCE_EXHAUSTED.
std::size_t MAX_RPC_QUEUE();

class ZULrpcService : public zulrpc::ZULrpc::CallbackService {
public:
  ZULrpcService();
  ~ZULrpcService() override;

  // Queues the call's text for the GUI thread and returns; the call is
  // answered when the text has run. No thread waits meanwhile.
  grpc::ServerUnaryReactor* execCommand(grpc::CallbackServerContext* context, const zulrpc::Command* request,
                                        zulrpc::Response* response) override;

  static nlohmann::json const& noExpect();
  static nlohmann::json const& noResult();
  // The result text for a task that has run.
  static std::string answer(CommandTask const& task);
  // The status of a task that has run, and its answer.
  static grpc::Status reply(CommandTask const& task, std::string const& text, zulrpc::Response& response);

private:
  std::atomic<std::size_t> queued_{0};
};
