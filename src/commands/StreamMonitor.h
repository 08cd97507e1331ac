#pragma once
// Showing an output stream in a text window.
//
// A StreamMonitor copies everything written to an output stream, line by
// line, into a text window, while the stream still writes where it wrote
// before (the diagnostics window shows standard error this way). It installs
// a buffer of its own on the stream that passes every character on to the
// stream's former buffer and collects the characters into lines; a line
// feed or a carriage return ends a line, which is then appended to the
// window, end character included. A line not yet ended when the monitor goes
// is dropped.
//
// Threads: the thread that builds the monitor is the GUI thread, the only one
// that touches the window. Writes from other threads (warnings of parallel
// computations go to standard error) are serialised, keep a current line per
// thread, and hand their finished lines to the GUI thread through the event
// loop's wake-up; the GUI thread also shows any such waiting lines before its
// own next line.
//
// The monitor's buffer is a relay (IO.h): redirecting the stream into a file
// replaces the buffer at the bottom of the relays on the stream, and the
// window (and any relay below the monitor) goes on seeing the text. Flushing
// the stream flushes the buffers below.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "kestra/GUI.h"
#include "helia/IO.h"

namespace plenar {

class TextWin;

// W is the window type (anything with append(std::basic_string<CharT>
// const&)); the relays of the standard streams are narrow, so CharT is char.
template <class W, class CharT>
class StreamMonitor {
  static_assert(std::is_same_v<CharT, char>, "the monitored streams are narrow streams");

public:
  // Installs the monitor's buffer on `stream`; `window` must outlive the
  // monitor.
  StreamMonitor(std::basic_ostream<CharT>& stream, W& window);
  // Gives the stream back the buffer the monitor passes characters to (its
  // former buffer, or the file it was redirected into since), shows the
  // finished lines still waiting when called on the GUI thread, and drops
  // the line not yet ended.
  ~StreamMonitor();
  StreamMonitor(StreamMonitor const&) = delete;
  StreamMonitor& operator=(StreamMonitor const&) = delete;

private:
  using String = std::basic_string<CharT>;

  // What the writing threads and the posted deliveries share.
  struct Lines {
    std::mutex mutex_;
    W* window_;  // null once the monitor is gone
    std::thread::id guiThread_ = std::this_thread::get_id();
    std::map<std::thread::id, String> current_;  // the line being written, per thread
    std::deque<String> finished_;                // ended, not yet in the window
    bool posted_ = false;                        // a delivery waits in the event loop
    explicit Lines(W& window) : window_(&window) {}
  };

  // Appends the finished lines to the window; GUI thread only.
  static void show(Lines& lines);
  // Event-loop callback: `data` is a heap copy of the shared pointer.
  static void delivery(void* data);

  // Passes characters on to the stream's former buffer and collects them
  // into lines; the writes of all threads are serialised by the lines' lock.
  class TeeBuf : public IO::Relay {
  public:
    explicit TeeBuf(std::shared_ptr<Lines> lines) : lines_(std::move(lines)) {}
    std::streambuf* primary() const override;
    void primary(std::streambuf* buf) override;

  protected:
    // Called under the lock.
    std::streamsize pass(CharT const* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(CharT const* s, std::streamsize n) override;
    int sync() override;

  private:
    void lineEnded();
    std::shared_ptr<Lines> lines_;
    bool ended_ = false;  // a line ended in the write under way
  };

  std::shared_ptr<Lines> lines_;
  TeeBuf buf_;
  IO::RelayGuard installed_;
};

template <class W, class CharT>
StreamMonitor<W, CharT>::StreamMonitor(std::basic_ostream<CharT>& stream, W& window)
    : lines_(std::make_shared<Lines>(window)), buf_(lines_), installed_(stream, buf_) {}

template <class W, class CharT>
StreamMonitor<W, CharT>::~StreamMonitor() {
  // The relay has not gone yet: the stream still writes through it until
  // the end of this body, so a last finished line is shown, not lost.
  if (std::this_thread::get_id() == lines_->guiThread_) show(*lines_);
  std::lock_guard<std::mutex> lock(lines_->mutex_);
  lines_->window_ = nullptr;
  lines_->current_.clear();
  lines_->finished_.clear();
}

template <class W, class CharT>
void StreamMonitor<W, CharT>::show(Lines& lines) {
  for (;;) {
    String line;
    W* window = nullptr;
    {
      std::lock_guard<std::mutex> lock(lines.mutex_);
      lines.posted_ = false;
      if (lines.finished_.empty()) return;
      line = std::move(lines.finished_.front());
      lines.finished_.pop_front();
      window = lines.window_;
    }
    // The window is called without the lock, so that whatever it writes to
    // the monitored stream comes back here instead of blocking.
    if (window) window->append(line);
  }
}

template <class W, class CharT>
void StreamMonitor<W, CharT>::delivery(void* data) {
  std::unique_ptr<std::shared_ptr<Lines>> const lines(static_cast<std::shared_ptr<Lines>*>(data));
  show(**lines);
}

template <class W, class CharT>
std::streambuf* StreamMonitor<W, CharT>::TeeBuf::primary() const {
  std::lock_guard<std::mutex> lock(lines_->mutex_);
  return IO::Relay::primary();
}

template <class W, class CharT>
void StreamMonitor<W, CharT>::TeeBuf::primary(std::streambuf* buf) {
  std::lock_guard<std::mutex> lock(lines_->mutex_);
  IO::Relay::primary(buf);
}

template <class W, class CharT>
std::streamsize StreamMonitor<W, CharT>::TeeBuf::pass(CharT const* s, std::streamsize n) {
  auto const self = std::this_thread::get_id();
  for (std::streamsize i = 0; i < n; ++i) {
    String& line = lines_->current_[self];
    line.push_back(s[i]);
    if (s[i] == CharT('\n') || s[i] == CharT('\r')) {
      lines_->finished_.push_back(std::move(line));
      lines_->current_.erase(self);
      ended_ = true;
    }
  }
  return n;
}

template <class W, class CharT>
typename StreamMonitor<W, CharT>::TeeBuf::int_type StreamMonitor<W, CharT>::TeeBuf::overflow(
    int_type c) {
  int_type result;
  bool ended = false;
  {
    std::lock_guard<std::mutex> lock(lines_->mutex_);
    result = IO::Relay::overflow(c);
    ended = std::exchange(ended_, false);
  }
  if (ended) lineEnded();
  return result;
}

template <class W, class CharT>
std::streamsize StreamMonitor<W, CharT>::TeeBuf::xsputn(CharT const* s, std::streamsize n) {
  std::streamsize result;
  bool ended = false;
  {
    std::lock_guard<std::mutex> lock(lines_->mutex_);
    result = IO::Relay::xsputn(s, n);
    ended = std::exchange(ended_, false);
  }
  if (ended) lineEnded();
  return result;
}

template <class W, class CharT>
void StreamMonitor<W, CharT>::TeeBuf::lineEnded() {
  if (std::this_thread::get_id() == lines_->guiThread_) {
    show(*lines_);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(lines_->mutex_);
    if (lines_->posted_ || !lines_->window_) return;
    lines_->posted_ = true;
  }
  // FLTK's wake-up queue may be full: then nothing was queued, and the next
  // line posts again.
  auto* const shared = new std::shared_ptr<Lines>(lines_);
  if (!GUI::awake(&StreamMonitor::delivery, shared)) {
    delete shared;
    std::lock_guard<std::mutex> lock(lines_->mutex_);
    lines_->posted_ = false;
  }
}

template <class W, class CharT>
int StreamMonitor<W, CharT>::TeeBuf::sync() {
  std::lock_guard<std::mutex> lock(lines_->mutex_);
  return IO::Relay::sync();
}

extern template class StreamMonitor<TextWin, char>;

}  // namespace plenar
