/*
 * Passes a name and its JSON to one replaceable, process-wide handler.
 */
#include "NotifierJSONHandler.h"

NotifierJSONHandler::Handler NotifierJSONHandler::handler_ = &NotifierJSONHandler::acceptAll;

void NotifierJSONHandler::acceptAll(std::string const&, nlohmann::json const&) {}

void NotifierJSONHandler::handle(std::string const& name, nlohmann::json const& j) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (handler_) handler_(name, j);
}
