#include "rpc/ZULrpcService.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <regex>

#include "app/GUIHandOff.h"
#include "rpc/CommandTask.h"

namespace {

// Commands whose answer is not a result of theirs: erasing, and the settings
// and speed-range commands that redraw or recompute everything.
bool expectsNoResult(std::string const& text) {
  static std::regex const patterns[] = {std::regex("Erase"), std::regex("Flux Params"), std::regex("Domain"),
                                        std::regex("WorkArea"), std::regex("Optimize Speed Range")};
  for (auto const& pattern : patterns)
    if (std::regex_search(text, pattern)) return true;
  return false;
}

// The error lines of a failed call travel in the status message, a header of
// the answer, which clients take only up to a few kilobytes: the lines are
// cut after this many characters (at a line end), and the rest is counted.
constexpr std::size_t FAILURE_MESSAGE_LIMIT = 4000;

std::string failureMessage(CommandTask const& task) {
  std::string text = task.failureTexts();
  if (text.empty()) return "the line failed";
  if (text.size() <= FAILURE_MESSAGE_LIMIT) return text;
  std::size_t cut = text.rfind('\n', FAILURE_MESSAGE_LIMIT);
  cut = cut == std::string::npos ? FAILURE_MESSAGE_LIMIT : cut + 1;
  std::size_t const rest = std::count(text.begin() + cut, text.end(), '\n');
  return text.substr(0, cut) + "... and " + std::to_string(rest) + " more lines\n";
}

// One call in flight. Its reactor is finished exactly once, by whichever
// comes first: the GUI thread after the text ran (or found it dropped), the
// hand-off when the event loop ended before the text ran, or gRPC's thread
// when the client went (cancelled, or let its deadline pass) before the text
// started. The state outlives the reactor, which gRPC deletes once done.
struct CallState {
  std::mutex mutex;
  grpc::ServerUnaryReactor* reactor = nullptr;  // null once finished
  zulrpc::Response* response = nullptr;
  std::shared_ptr<CommandTask> task;

  // answer writes the response and gives the status, only while the call is
  // not finished.
  void finish(std::function<grpc::Status(zulrpc::Response&)> const& answer) {
    std::lock_guard<std::mutex> lock(mutex);
    if (reactor == nullptr) return;
    grpc::Status const status = answer(*response);
    std::exchange(reactor, nullptr)->Finish(status);
  }
  void finish(grpc::Status const& status) {
    finish([&status](zulrpc::Response&) { return status; });
  }
};

grpc::Status droppedStatus() {
  return grpc::Status(grpc::StatusCode::CANCELLED, "the call was dropped before its command ran");
}

class CallReactor : public grpc::ServerUnaryReactor {
public:
  explicit CallReactor(std::shared_ptr<CallState> state) : state_(std::move(state)) {}
  // The client has gone: a text that has not started never runs.
  void OnCancel() override {
    if (state_->task && state_->task->withdraw()) state_->finish(droppedStatus());
  }
  void OnDone() override { delete this; }

private:
  std::shared_ptr<CallState> state_;
};

}  // namespace

ZULrpcService::ZULrpcService() = default;

ZULrpcService::~ZULrpcService() = default;

nlohmann::json const& ZULrpcService::noExpect() {
  static nlohmann::json const value = "[ \"No result is expected\" ]";
  return value;
}

nlohmann::json const& ZULrpcService::noResult() {
  static nlohmann::json const value = "[ \"No result was stored\" ]";
  return value;
}

std::string ZULrpcService::answer(CommandTask const& task) {
  if (!task.parserResult() || expectsNoResult(task.text())) return noExpect().get<std::string>();
  auto const& added = task.addedEntries();
  if (added.empty()) return noResult().get<std::string>();
  if (added.size() == 1) return added.front();
  std::string joined = "[";
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (i != 0) joined += ",";
    joined += added[i];
  }
  return joined + "]";
}

std::size_t MAX_RPC_QUEUE() { return 512; }

grpc::Status ZULrpcService::reply(CommandTask const& task, std::string const& text, zulrpc::Response& response) {
  response.set_command(text);
  if (task.failures() > 0) return grpc::Status(grpc::StatusCode::UNKNOWN, failureMessage(task));
  response.set_result(answer(task));
  return grpc::Status::OK;
}

grpc::ServerUnaryReactor* ZULrpcService::execCommand(grpc::CallbackServerContext* context,
                                                     const zulrpc::Command* request, zulrpc::Response* response) {
  auto const state = std::make_shared<CallState>();
  auto* const reactor = new CallReactor(state);
  state->reactor = reactor;
  state->response = response;
  // Past the queue's bound a call is refused at once.
  if (queued_.fetch_add(1) >= MAX_RPC_QUEUE()) {
    --queued_;
    state->finish(grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                               "too many calls wait for the GUI thread; try again later"));
    return reactor;
  }
  // The GUI thread asks the client's state right before it runs the text;
  // the context lives until the call is finished, which is not before then.
  auto const task = std::make_shared<CommandTask>(request->str(), [context] { return context->IsCancelled(); });
  state->task = task;
  std::string const text = request->str();
  auto run = [this, state, task, text] {
    --queued_;
    task->start();
    if (task->dropped()) return state->finish(droppedStatus());
    state->finish([&](zulrpc::Response& r) { return reply(*task, text, r); });
  };
  auto cancel = [this, state, task] {
    --queued_;
    task->cancel();
    state->finish(grpc::Status(grpc::StatusCode::UNAVAILABLE, "the program ended before the command ran"));
  };
  if (!GUIHandOff::post(run, cancel)) {
    --queued_;
    state->finish(grpc::Status(grpc::StatusCode::UNAVAILABLE, "the GUI thread did not accept the task"));
  }
  return reactor;
}
