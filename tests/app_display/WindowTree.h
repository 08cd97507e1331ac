#pragma once
// The windows of the display as xwininfo lists them, for the tests that
// drive the running program's windows.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "TestFiles.h"

namespace {

// The standard output of a shell command, run in a UTF-8 locale: window
// titles hold letters such as the speed's sigma, which xwininfo cannot
// print in the plain C locale that CI runs with.
inline std::string shell(std::string const& command) {
  std::string text;
  std::string const utf8 = "LC_ALL=C.UTF-8 " + command;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(utf8.c_str(), "r"), pclose);
  if (!pipe) return text;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) text.append(buffer.data(), n);
  return text;
}

// A window of the display's tree with its place on the screen and its X
// identifier.
struct Placed {
  bool found = false;
  int x = 0, y = 0, w = 0, h = 0;
  std::string id;
  bool contains(int px, int py) const { return found && px >= x && py >= y && px < x + w && py < y + h; }
};

// The windows as xwininfo lists them, named or not:
//   0x... "title": ("class" "class")  WxH+x+y  +X+Y
//   0x... (has no name): ()  WxH+x+y  +X+Y
// Unnamed windows come with an empty name.
inline std::vector<std::pair<std::string, Placed>> listedWindows(std::string const& tree) {
  static std::regex const entry(
      R"re((0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)):.*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))re");
  std::vector<std::pair<std::string, Placed>> windows;
  for (auto const& line : runfiles::lines(tree)) {
    std::smatch m;
    if (std::regex_search(line, m, entry))
      windows.push_back({m[2].str(), {true, std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[3]), std::stoi(m[4]),
                                      m[1].str()}});
  }
  return windows;
}

// The named windows only.
inline std::vector<std::pair<std::string, Placed>> namedWindows(std::string const& tree) {
  std::vector<std::pair<std::string, Placed>> windows = listedWindows(tree);
  std::erase_if(windows, [](auto const& w) { return w.first.empty(); });
  return windows;
}

// The first window whose title contains the text.
inline Placed findWindow(std::string const& tree, std::string const& title) {
  for (auto const& [name, placed] : namedWindows(tree))
    if (name.find(title) != std::string::npos) return placed;
  return {};
}

// The window titled exactly so (titles such as "Orbits" or "Table" are
// parts of others).
inline Placed titled(std::string const& tree, std::string const& title) {
  for (auto const& [name, placed] : namedWindows(tree))
    if (name == title) return placed;
  return {};
}

// The display's tree once it satisfies the condition, or the last tree seen
// after ten seconds.
inline std::string waitForTree(std::function<bool(std::string const&)> const& done) {
  std::string tree;
  for (int i = 0; i < 100; ++i) {
    tree = shell("xwininfo -root -tree");
    if (done(tree)) return tree;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return tree;
}

// Waits until a window of each title is on the screen; the last tree seen.
inline std::string waitForWindows(std::vector<std::string> const& titles) {
  return waitForTree([&](std::string const& tree) {
    for (auto const& t : titles)
      if (!titled(tree, t).found) return false;
    return true;
  });
}

// The first window whose title contains the text, waited for.
inline Placed waitForWindow(std::string const& title) {
  return findWindow(waitForTree([&](std::string const& tree) { return findWindow(tree, title).found; }), title);
}

// A screenshot of the whole screen, kept with the test output under the
// name given ("<name>.png" in the build's test-output folder).
inline void keepScreenshot(std::string const& name) {
  std::filesystem::path const shots = std::filesystem::path(ZUL_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(shots);
  std::string const shot = (shots / (name + ".png")).string();
  int const imported = std::system(("import -window root '" + shot + "' 2>&1").c_str());
  EXPECT_TRUE(WIFEXITED(imported) && WEXITSTATUS(imported) == 0) << shot;
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

// Whether another plot window (a named window other than the root frame
// "zul" and the given one) covers the point.
inline bool covered(std::string const& tree, std::string const& title, int px, int py) {
  for (auto const& [name, placed] : namedWindows(tree))
    if (name != "zul" && name.find(title) == std::string::npos && placed.contains(px, py)) return true;
  return false;
}

}  // namespace
