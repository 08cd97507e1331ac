// Tasks on their own thread and on the GUI thread: misuse errors, the
// hand-off to FLTK's loop, cancellation of queued work when the loop ends.
#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "app/GUIHandOff.h"
#include "app/GUIThread.h"
#include "app/Task.h"
#include "app/Thread.h"
#include "kestra/GUI.h"

namespace {

// A task whose start() blocks until stop(); copies share the state, as the
// server handle's do.
class BlockingTask : public Task {
public:
  void start() override {
    std::unique_lock<std::mutex> lock(s_->mutex);
    ++s_->starts;
    s_->cv.wait(lock, [this] { return s_->stopped; });
  }
  void stop() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->stopped = true;
    s_->cv.notify_all();
  }
  int starts() const {
    std::lock_guard<std::mutex> lock(s_->mutex);
    return s_->starts;
  }

private:
  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool stopped = false;
    int starts = 0;
  };
  std::shared_ptr<State> s_ = std::make_shared<State>();
};

class CountingTask : public AsyncTask {
public:
  explicit CountingTask(std::atomic<int>& runs, bool fail = false) : runs_(runs), fail_(fail) {}
  void start() override {
    ++runs_;
    runningOn = std::this_thread::get_id();
    if (fail_) throw std::runtime_error("the work failed");
    stop();
  }
  std::thread::id runningOn;

private:
  std::atomic<int>& runs_;
  bool fail_;
};

// Runs the GUI thread's loop (this thread) until done() or a time limit.
// When the limit passes (a loaded machine), the hand-off is closed: work that
// never ran is cancelled and every waiting worker wakes, so that the joins
// after a failed expectation end instead of hanging the test program.
template <class Done>
bool pumpUntil(Done done) {
  auto const limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) {
      GUIHandOff::close();
      return false;
    }
    Fl::wait(0.01);
  }
  return true;
}

// A worker thread that hands the task to the GUI thread and waits for it.
std::thread handOffAndWait(std::shared_ptr<CountingTask> task, std::atomic<bool>& joined) {
  return std::thread([task, &joined] {
    GUIThread<CountingTask> onGUI(task);
    onGUI.start();
    onGUI.join();
    joined = true;
  });
}

class GUIHandOffTest : public ::testing::Test {
protected:
  void SetUp() override {
    plenar::GUI::lock();
    GUIHandOff::open();
  }
  void TearDown() override {
    GUIHandOff::close();
    plenar::GUI::unlock();
  }
};

}  // namespace

TEST(ThreadTest, MisuseIsALogicError) {
  BlockingTask task;
  Thread<BlockingTask> thread(task);
  try {
    thread.stop();
    FAIL();
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "task has not been started yet");
  }
  EXPECT_THROW(thread.join(), std::logic_error);
  thread.start();
  try {
    thread.start();
    FAIL();
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "task has already been started");
  }
  thread.stop();
  EXPECT_FALSE(thread.running());
}

TEST(ThreadTest, DestroyingARunningThreadStopsAndJoinsIt) {
  BlockingTask task;
  {
    Thread<BlockingTask> thread(task);
    thread.start();
    while (task.starts() == 0) std::this_thread::yield();
  }
  EXPECT_EQ(task.starts(), 1);
}

TEST(ThreadTest, AnExceptionOnTheThreadGoesToTheFailureHandler) {
  struct Failing : Task {
    void start() override { throw std::runtime_error("failed to start"); }
  } task;
  std::string reported;
  {
    Thread<Failing> thread(task, [&reported](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (std::exception const& x) {
        reported = x.what();
      }
    });
    thread.start();
    thread.join();
  }
  EXPECT_EQ(reported, "failed to start");
}

TEST_F(GUIHandOffTest, TasksRunOnTheGUIThreadOneAtATime) {
  std::atomic<int> runs{0};
  constexpr int workers = 8;
  std::vector<std::shared_ptr<CountingTask>> tasks;
  for (int i = 0; i < workers; ++i) tasks.push_back(std::make_shared<CountingTask>(runs));
  std::atomic<int> joined{0};
  std::vector<std::thread> threads;
  for (auto& task : tasks)
    threads.emplace_back([task, &joined] {
      GUIThread<CountingTask> onGUI(task);
      onGUI.start();
      onGUI.join();
      ++joined;
    });
  EXPECT_TRUE(pumpUntil([&] { return joined == workers; }));
  for (auto& t : threads) t.join();
  EXPECT_EQ(runs, workers);
  for (auto& task : tasks) {
    EXPECT_EQ(task->runningOn, std::this_thread::get_id());
    EXPECT_FALSE(task->cancelled());
  }
}

TEST_F(GUIHandOffTest, ATaskThatFinishedBeforeJoinReturnsAtOnce) {
  std::atomic<int> runs{0};
  auto task = std::make_shared<CountingTask>(runs);
  GUIThread<CountingTask> onGUI(task);
  onGUI.start();
  EXPECT_THROW(onGUI.start(), std::logic_error);
  EXPECT_TRUE(pumpUntil([&] { return task->finished(); }));
  onGUI.join();
  EXPECT_EQ(runs, 1);
}

TEST_F(GUIHandOffTest, ATaskThatThrowsStillWakesItsCaller) {
  std::atomic<int> runs{0};
  auto task = std::make_shared<CountingTask>(runs, true);
  std::atomic<bool> joined{false};
  std::thread worker = handOffAndWait(task, joined);
  testing::internal::CaptureStderr();
  bool const done = pumpUntil([&] { return joined.load(); });
  std::string const err = testing::internal::GetCapturedStderr();
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_NE(err.find("the work failed"), std::string::npos) << err;
}

TEST_F(GUIHandOffTest, WorkStillQueuedWhenTheLoopEndsIsCancelled) {
  std::atomic<int> runs{0};
  auto task = std::make_shared<CountingTask>(runs);
  std::atomic<bool> joined{false};
  std::thread worker = handOffAndWait(task, joined);
  while (GUIHandOff::pending() == 0) std::this_thread::yield();
  GUIHandOff::close();  // the loop never ran
  worker.join();
  EXPECT_TRUE(joined);
  EXPECT_TRUE(task->cancelled());
  // The wake-up that FLTK still holds finds nothing to run.
  for (int i = 0; i < 5; ++i) Fl::wait(0.01);
  EXPECT_EQ(runs, 0);
  // After the end nothing is accepted, and nobody waits.
  GUIThread<CountingTask> late(std::make_shared<CountingTask>(runs));
  EXPECT_THROW(late.start(), std::runtime_error);
  EXPECT_THROW(late.join(), std::logic_error);
}

namespace {
void nothing(void*) {}
}  // namespace

TEST_F(GUIHandOffTest, AFullWakeUpQueueIsReportedAndRetried) {
  // Fill FLTK's bounded wake-up queue; the wake-up says when it is full.
  int queued = 0;
  while (plenar::GUI::awake(nothing, nullptr)) {
    ++queued;
    ASSERT_LT(queued, 100000) << "the wake-up queue never filled";
  }
  EXPECT_GT(queued, 0);

  // Nobody empties it: the hand-off gives up and reports, nothing stays
  // pending and nobody waits for it.
  std::atomic<int> runs{0};
  bool const refused = GUIHandOff::post([&runs] { ++runs; }, {});
  EXPECT_FALSE(refused);
  EXPECT_EQ(GUIHandOff::pending(), 0u);

  // The GUI thread empties it while the hand-off retries: the work runs.
  std::atomic<bool> posted{false};
  std::thread poster([&] { posted = GUIHandOff::post([&runs] { ++runs; }, {}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(pumpUntil([&] { return runs == 1; }));
  poster.join();
  EXPECT_TRUE(posted);
  EXPECT_EQ(runs, 1);
}
