// The stream monitor's tee: what reaches the window, and when; what reaches
// the stream's own buffer; redirection while monitoring; writers on other
// threads. The window is a recorder here; the display test shows a real one.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StreamCapture.h"
#include "helia/IO.h"
#include "commands/StreamMonitor.h"

namespace {

// Records every append and the thread it came from.
struct RecordingWin {
  void append(std::string const& text) {
    appends_.push_back(text);
    threads_.insert(std::this_thread::get_id());
  }
  std::vector<std::string> appends_;
  std::set<std::thread::id> threads_;
};

using Monitor = plenar::StreamMonitor<RecordingWin, char>;

// A buffer that refuses every character.
class Refusing : public std::streambuf {
protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(StreamMonitor, LinesReachTheWindowWhenTheyEnd) {
  std::ostringstream out;
  std::streambuf* const own = out.rdbuf();
  RecordingWin win;
  {
    Monitor monitor(out, win);
    out << "abc";
    EXPECT_TRUE(win.appends_.empty());
    out << "\n";
    EXPECT_EQ(win.appends_, std::vector<std::string>{"abc\n"});
    // A carriage return ends a line too: CR LF gives two appends.
    out << "x\r\n";
    EXPECT_EQ(win.appends_, (std::vector<std::string>{"abc\n", "x\r", "\n"}));
    out << "unfinished";
  }
  // The line not ended is dropped; the stream wrote everything and writes to
  // its own buffer again.
  EXPECT_EQ(win.appends_.size(), 3u);
  EXPECT_EQ(out.str(), "abc\nx\r\nunfinished");
  EXPECT_EQ(out.rdbuf(), own);
  out << "after\n";
  EXPECT_EQ(win.appends_.size(), 3u);
  EXPECT_EQ(out.str(), "abc\nx\r\nunfinishedafter\n");
}

TEST(StreamMonitor, RefusedCharacterFailsTheStream) {
  Refusing refusing;
  std::ostream os(&refusing);
  RecordingWin win;
  Monitor monitor(os, win);
  os << 'a';
  EXPECT_TRUE(os.bad());
}

// Naming an error-capture file while the monitor runs: the text goes to the
// file and still to the window; the redirection is undone cleanly, and the
// monitor gives back the buffer in use when it goes.
TEST(StreamMonitor, FollowsRedirection) {
  std::ostringstream out;
  std::ostringstream file;
  std::streambuf* const own = out.rdbuf();
  RecordingWin win;
  {
    Monitor monitor(out, win);
    IO::redirect_ostream(out, file);
    out << "to file\n";
    EXPECT_EQ(file.str(), "to file\n");
    EXPECT_EQ(out.str(), "");
    IO::restore_ostream(out);
    out << "back\n";
    EXPECT_EQ(out.str(), "back\n");
    EXPECT_EQ(win.appends_, (std::vector<std::string>{"to file\n", "back\n"}));
  }
  EXPECT_EQ(out.rdbuf(), own);
}

// Lines written on other threads are neither mixed with each other nor
// shown off the GUI thread (the thread that made the monitor): they wait
// until the GUI thread shows them, here at its own next line.
TEST(StreamMonitor, OtherThreadsLinesAreShownOnTheGUIThread) {
  StreamCapture err(std::cerr);
  RecordingWin win;
  Monitor monitor(std::cerr, win);
  std::cerr << "gui begins ";

  constexpr int nThreads = 4;
  constexpr int nLines = 200;
  std::vector<std::thread> workers;
  for (int k = 0; k < nThreads; ++k)
    workers.emplace_back([k] {
      for (int i = 0; i < nLines; ++i)
        std::cerr << "worker " + std::to_string(k) + " line " + std::to_string(i) + "\n";
    });
  for (auto& w : workers) w.join();
  EXPECT_TRUE(win.appends_.empty());

  std::cerr << "and ends\n";
  ASSERT_EQ(win.appends_.size(), std::size_t(nThreads * nLines + 1));
  EXPECT_EQ(win.threads_, std::set<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(win.appends_.back(), "gui begins and ends\n");
  // Each worker's lines arrive whole and in the order written.
  std::vector<int> next(nThreads, 0);
  for (std::size_t n = 0; n + 1 < win.appends_.size(); ++n) {
    std::istringstream line(win.appends_[n]);
    std::string word1, word3;
    int k = -1, i = -1;
    line >> word1 >> k >> word3 >> i;
    ASSERT_TRUE(k >= 0 && k < nThreads) << win.appends_[n];
    EXPECT_EQ(win.appends_[n], "worker " + std::to_string(k) + " line " + std::to_string(next[k]) + "\n");
    ++next[k];
  }
  // Every character also reached the stream's own buffer.
  std::size_t total = 0;
  for (auto const& a : win.appends_) total += a.size();
  EXPECT_EQ(err.str().size(), total);
}

}  // namespace
