#include "rpc/ZULrpcService.h"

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

grpc::Status ZULrpcService::execCommand(grpc::ServerContext*, const zulrpc::Command* request,
                                        zulrpc::Response* response) {
  auto const task = std::make_shared<CommandTask>(request->str());
  GUIThread<CommandTask> onGUI(task);
  try {
    onGUI.start();
  } catch (std::exception const& e) {
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, e.what());
  }
  onGUI.join();
  if (task->cancelled())
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, "the program ended before the command ran");
  response->set_command(request->str());
  response->set_result(answer(*task));
  return grpc::Status::OK;
}
