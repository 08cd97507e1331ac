#pragma once
// One RPC request on the GUI thread: runs the request's text through the
// parser with echo and the info line, as if it had been typed, and keeps what
// the answer is made of: whether a command ran and the compact JSON texts of
// the entries that the text added to the JSON table (read here, on the GUI
// thread, since the table is not locked).
//
// A line whose command throws is reported by the parser and the next line
// runs; anything else that throws here is reported the same way, and the
// task stops (wakes its waiter) on every path.
#include <cstddef>
#include <string>
#include <vector>

#include "app/Task.h"

class CommandTask : public AsyncTask {
public:
  explicit CommandTask(std::string text);
  ~CommandTask() override;

  void start() override;

  std::string const& text() const { return text_; }
  // Meaningful once the task has stopped (not cancelled).
  bool parserResult() const { return parserResult_; }
  std::size_t sizeBefore() const { return sizeBefore_; }
  std::vector<std::string> const& addedEntries() const { return added_; }

private:
  std::string text_;
  bool parserResult_ = false;
  std::size_t sizeBefore_ = 0;
  std::vector<std::string> added_;
};
