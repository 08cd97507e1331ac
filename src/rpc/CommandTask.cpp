/*
 * Runs a command text and collects its outcome for a waiting thread. start() and withdraw() settle
 * under turnMutex_ which of them comes first: either running_ or dropped_ becomes true, not both.
 * Once running, start() fills the result fields without the lock, so they are to be read only
 * after stop().
 */
#include "rpc/CommandTask.h"

#include <exception>
#include <iostream>
#include <typeinfo>

#include "results/JSONTable.h"
#include "helia/ErrorLines.h"
#include "commands/Parser.h"
#include "helia/ExceptionText.h"

namespace {

// Reported like a command line that failed: the run goes on.
void reportFailure(std::string const& what, std::string const& text) {
  std::cout.flush();
  ErrorLines::error(what + " (line '" + text + "')\n");
}

}  // namespace

CommandTask::CommandTask(std::string text, std::function<bool()> clientGone)
    : text_(std::move(text)), clientGone_(std::move(clientGone)) {}

bool CommandTask::withdraw() {
  std::lock_guard<std::mutex> lock(turnMutex_);
  if (running_) return false;
  dropped_ = true;
  return true;
}

bool CommandTask::dropped() const {
  std::lock_guard<std::mutex> lock(turnMutex_);
  return dropped_;
}

CommandTask::~CommandTask() = default;

void CommandTask::start() {
  // Declared before collect, so destroyed after it: failures_ and failureTexts_ are filled before
  // stop() runs.
  struct Stop {
    CommandTask& task;
    ~Stop() { task.stop(); }
  } const stop{*this};
  {
    // The call cannot withdraw the task (and be finished) while the
    // client's state is asked here.
    std::lock_guard<std::mutex> lock(turnMutex_);
    if (dropped_) return;
    if (clientGone_ && clientGone_()) {
      dropped_ = true;
      return;
    }
    running_ = true;
  }
  struct Collect {
    CommandTask& task;
    ErrorLines::Collection collection;
    ~Collect() {
      task.failures_ = collection.failures();
      task.failureTexts_ = collection.texts();
    }
  } const collect{*this, {}};
  try {
    sizeBefore_ = JSONTable::size();
    parserResult_ = Parser::parse_line(text_, true, true);
    std::size_t const after = JSONTable::size();
    auto const& entries = JSONTable::table();
    // With 3 entries before and 5 after, indexes 3 and 4 are copied; a table that shrank yields
    // none. Invalid UTF-8 is replaced, since dump() would otherwise throw.
    for (std::size_t i = sizeBefore_; i < after && i < entries.size(); ++i)
      added_.push_back(entries[i].second.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (std::exception const& e) {
    reportFailure(describe(e), text_);
  } catch (...) {
    reportFailure("unknown exception", text_);
  }
}
