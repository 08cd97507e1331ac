// A monitored stream shown in a real text window: a line written on another
// thread reaches the window through the event loop.

#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <chrono>
#include <sstream>
#include <thread>

#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "kestra/TextWin.h"
#include "commands/StreamMonitor.h"

using namespace plenar;

// A line written on the GUI thread must be in the window at once, while a worker's line must wait
// until the event loop runs on the GUI thread. The lock taken before the window is made is held
// until the end.
TEST(StreamMonitorDisplay, WorkerLineReachesTheWindow) {
  char program[] = "test";
  char* argv[] = {program, nullptr};
  int argc = 1;
  GUI::init(&argc, argv);
  ASSERT_TRUE(GUI::hasDisplay());
  GUI::windowBehavior(GUI::Movable);
  GUI::lock();

  TextWin win(Frame::rootFrameForMovableWindows(), "Diagnostics", 40, 40, 40, 5);
  win.show();
  std::ostringstream stream;
  StreamMonitor<TextWin, char> monitor(stream, win);
  stream << "from the GUI thread\n";
  EXPECT_EQ(win.text(), "from the GUI thread\n");

  // Joining first means the worker's line is complete, so the unchanged text below shows it is
  // pending, not unwritten. The deadline stops a lost line from hanging the test.
  std::thread([&stream] { stream << "from a worker\n"; }).join();
  EXPECT_EQ(win.text(), "from the GUI thread\n");
  auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (win.text().find("worker") == std::string::npos && std::chrono::steady_clock::now() < deadline)
    Fl::wait(0.05);
  EXPECT_EQ(win.text(), "from the GUI thread\nfrom a worker\n");
  GUI::unlock();
}
