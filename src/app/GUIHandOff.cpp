#include "app/GUIHandOff.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>

#include "kestra/GUI.h"
#include "commands/Parser.h"
#include "helia/ExceptionText.h"

namespace {

struct Work {
  std::function<void()> run;
  std::function<void()> cancel;
};

struct Pending {
  std::mutex mutex;
  bool open = false;
  std::uintptr_t next = 1;
  std::map<std::uintptr_t, Work> work;
};

Pending& pendingWork() {
  static Pending pending;
  return pending;
}

// On the GUI thread: the function queued under the key, if it is still
// pending. Nothing that it throws reaches the event loop.
void runPending(void* key) {
  Pending& p = pendingWork();
  Work work;
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    auto const it = p.work.find(reinterpret_cast<std::uintptr_t>(key));
    if (it == p.work.end()) return;
    work = std::move(it->second);
    p.work.erase(it);
  }
  try {
    work.run();
  } catch (std::exception const& e) {
    Parser::error(describe(e) + " (work handed to the GUI thread)");
  } catch (...) {
    Parser::error("unknown exception (work handed to the GUI thread)");
  }
}

// Attempts of a refused wake-up and the pause between them: the GUI thread
// empties the queue at its next wait, which is at most one command away.
constexpr int wakeUpAttempts = 200;
constexpr auto wakeUpPause = std::chrono::milliseconds(10);

}  // namespace

bool GUIHandOff::post(std::function<void()> run, std::function<void()> cancel) {
  Pending& p = pendingWork();
  std::uintptr_t key = 0;
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.open) return false;
    key = p.next++;
    p.work.emplace(key, Work{std::move(run), std::move(cancel)});
  }
  for (int attempt = 0; attempt < wakeUpAttempts; ++attempt) {
    if (plenar::GUI::awake(runPending, reinterpret_cast<void*>(key))) return true;
    {
      std::lock_guard<std::mutex> lock(p.mutex);
      if (p.work.count(key) == 0) return false;  // cancelled meanwhile
    }
    std::this_thread::sleep_for(wakeUpPause);
  }
  std::lock_guard<std::mutex> lock(p.mutex);
  p.work.erase(key);
  return false;
}

void GUIHandOff::open() {
  Pending& p = pendingWork();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.open = true;
}

void GUIHandOff::close() {
  Pending& p = pendingWork();
  std::map<std::uintptr_t, Work> cancelled;
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    p.open = false;
    cancelled.swap(p.work);
  }
  for (auto& entry : cancelled)
    if (entry.second.cancel) entry.second.cancel();
}

bool GUIHandOff::isOpen() {
  Pending& p = pendingWork();
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.open;
}

std::size_t GUIHandOff::pending() {
  Pending& p = pendingWork();
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.work.size();
}
