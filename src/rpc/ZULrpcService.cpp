#include "rpc/ZULrpcService.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>

#include "app/GUIThread.h"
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

// How often a waiting call looks whether its client has gone.
constexpr auto clientCheckInterval = std::chrono::milliseconds(20);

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

grpc::Status ZULrpcService::execCommand(grpc::ServerContext* context, const zulrpc::Command* request,
                                        zulrpc::Response* response) {
  // The context lives until this function returns, and the task asks it
  // only while this thread waits below.
  auto const task = std::make_shared<CommandTask>(request->str(), [context] { return context->IsCancelled(); });
  GUIThread<CommandTask> onGUI(task);
  try {
    onGUI.start();
  } catch (std::exception const& e) {
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, e.what());
  }
  // A client that goes while its call waits for the GUI thread withdraws
  // the call, unless its text has started.
  while (!task->waitFor(clientCheckInterval)) {
    if (context->IsCancelled() && task->withdraw())
      return grpc::Status(grpc::StatusCode::CANCELLED, "the call was dropped before its command ran");
  }
  if (task->cancelled())
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, "the program ended before the command ran");
  if (task->dropped())
    return grpc::Status(grpc::StatusCode::CANCELLED, "the call was dropped before its command ran");
  response->set_command(request->str());
  if (task->failures() > 0) return grpc::Status(grpc::StatusCode::UNKNOWN, failureMessage(*task));
  response->set_result(answer(*task));
  return grpc::Status::OK;
}
