#pragma once
// A record of what reaches the process-wide JSON hook of the settings.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "helia/NotifierJSONHandler.h"

// Records every (name, JSON) pair handed to the hook while it lives.
class JSONRecorder {
public:
  JSONRecorder() : old_(NotifierJSONHandler::handler_) {
    NotifierJSONHandler::handler_ = [this](std::string const& name, nlohmann::json const& j) {
      entries_.emplace_back(name, j);
    };
  }
  ~JSONRecorder() { NotifierJSONHandler::handler_ = old_; }
  JSONRecorder(JSONRecorder const&) = delete;
  JSONRecorder& operator=(JSONRecorder const&) = delete;
  std::vector<std::pair<std::string, nlohmann::json>> const& entries() const { return entries_; }

private:
  NotifierJSONHandler::Handler old_;
  std::vector<std::pair<std::string, nlohmann::json>> entries_;
};
