#pragma once
// One RPC request on the GUI thread: runs the request's text through the
// parser with echo and the info line, as if it had been typed, and keeps what
// the answer is made of: whether a command ran and the compact JSON texts of
// the entries that the text added to the JSON table (read here, on the GUI
// thread, since the table is not locked).
//
// A line whose command throws is reported by the parser and the next line
// runs; anything else that throws here is reported the same way, and the
// task stops (wakes its waiter) on every path. The failures counted while the
// text runs (the same count that decides a batch run's status) and their
// texts are kept for the answer.
//
// A call whose client has gone (cancelled, or past its deadline) before its
// text starts to run is dropped: the text never runs and nothing is
// journaled. The call withdraws the task when it learns that the client has
// gone (from any thread); the GUI thread asks the client's state once more right before it runs
// the text. Once the text runs, it runs to its end.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/Task.h"

class CommandTask : public AsyncTask {
public:
  // clientGone tells whether the call's client has gone; it is asked on the
  // GUI thread, only while the calling thread still waits.
  explicit CommandTask(std::string text, std::function<bool()> clientGone = {});
  ~CommandTask() override;

  void start() override;

  std::string const& text() const { return text_; }
  // Meaningful once the task has stopped (not cancelled).
  bool parserResult() const { return parserResult_; }
  std::size_t sizeBefore() const { return sizeBefore_; }
  std::vector<std::string> const& addedEntries() const { return added_; }
  // The failures counted while the text ran (error lines, and lines the
  // command layer refused), and the texts of those reported, in order.
  std::size_t failures() const { return failures_; }
  std::string const& failureTexts() const { return failureTexts_; }
  // On the call's thread: drops the task if its text has not started; true
  // when it is dropped (the text will never run).
  bool withdraw();
  // True when the task was dropped, by withdraw() or because the client had
  // gone when its turn came.
  bool dropped() const;

private:
  std::string text_;
  bool parserResult_ = false;
  std::size_t sizeBefore_ = 0;
  std::vector<std::string> added_;
  std::size_t failures_ = 0;
  std::string failureTexts_;
  std::function<bool()> clientGone_;
  mutable std::mutex turnMutex_;
  bool running_ = false;
  bool dropped_ = false;
};
