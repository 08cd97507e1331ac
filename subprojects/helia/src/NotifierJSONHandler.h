#pragma once
// The process-wide hook through which settings hand their JSON form to
// whoever collects it (the JSON table in RPC mode). The first handler accepts
// every call and drops it, so the hook is never empty.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class NotifierJSONHandler {
public:
  using Handler = std::function<void(std::string const& name, nlohmann::json const& j)>;

  static Handler handler_;

  // Calls the current handler; an empty handler counts as the first one.
  static void handle(std::string const& name, nlohmann::json const& j);
  // The handler that accepts every call and does nothing.
  static void acceptAll(std::string const& name, nlohmann::json const& j);
};
