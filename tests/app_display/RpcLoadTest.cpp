// The rpc protocol under load: many clients at once, calls that their
// clients cancel or let expire, and a "Quit" while clients keep sending.
// Every call that the server takes is answered, a call dropped before its
// line started never runs it, the server's threads stay bounded, and after
// "Quit" no line runs and the program ends. The lines are
// comments, echoed into the journal (the output file), which therefore shows
// which calls ran. Each test uses a free port of its own.
#include <gtest/gtest.h>

#include <grpc/support/cpu.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "ZULrpc.grpc.pb.h"
#include "rpc/ZULrpcService.h"
#include "ZulRun.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The threads of a process, from /proc.
int threadsOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// How many times each line appears in the text.
std::map<std::string, int> lineCounts(std::string const& text) {
  std::map<std::string, int> counts;
  for (auto const& l : runfiles::lines(text)) ++counts[l];
  return counts;
}

class RpcLoad : public runfiles::TestFolder {
protected:
  void start() {
    address_ = freeLoopbackAddress();
    run_ = std::make_unique<ZulRun>(dir_, "-p rpc --listen " + address_ + " -o run.out");
    ASSERT_TRUE(run_->waitForError("ZUL RPC server: listening on " + address_)) << run_->err();
  }
  void TearDown() override {
    run_.reset();
    runfiles::TestFolder::TearDown();
  }
  std::unique_ptr<zulrpc::ZULrpc::Stub> stub() const {
    return zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address_, grpc::InsecureChannelCredentials()));
  }
  // A stub that takes answers of any size (many stored loci at once).
  std::unique_ptr<zulrpc::ZULrpc::Stub> largeStub() const {
    grpc::ChannelArguments arguments;
    arguments.SetMaxReceiveMessageSize(-1);
    return zulrpc::ZULrpc::NewStub(
        grpc::CreateCustomChannel(address_, grpc::InsecureChannelCredentials(), arguments));
  }
  static grpc::Status call(zulrpc::ZULrpc::Stub& stub, std::string const& text,
                           std::chrono::milliseconds deadline, zulrpc::Response* response = nullptr) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + deadline);
    zulrpc::Command command;
    command.set_str(text);
    zulrpc::Response r;
    return stub.execCommand(&context, command, response ? response : &r);
  }
  std::string journal() const { return runfiles::readFile(dir_ / "run.out"); }

  std::string address_;
  std::unique_ptr<ZulRun> run_;
};

// One slow request holds the GUI thread (loci on a fine grid; it first sends
// the reference state to a file, so the test knows that it runs); calls
// whose deadline passes meanwhile, or that their clients cancel, are
// dropped: their lines never run, now or later. The test holds only while
// the slow request outlasts the clients (its last line, sending the state to
// a second file, has not run a while after the last client gave up), so on a
// fast machine it tries again with a longer one; the journal is read from
// its attempt's marker on.
TEST_F(RpcLoad, CallsThatExpireOrAreCancelledWhileQueuedNeverRun) {
  start();
  auto slowStub = largeStub();
  ASSERT_TRUE(call(*slowStub, "WorkArea Resol.: 2 400 400", 60s).ok());
  std::string marker;
  bool outlasted = false;
  for (int attempt = 0, loci = 10; attempt < 4 && !outlasted; ++attempt, loci *= 4) {
    marker = "# attempt " + std::to_string(attempt);
    ASSERT_TRUE(call(*slowStub, marker, 60s).ok());
    std::filesystem::remove(dir_ / "started.json");
    std::filesystem::remove(dir_ / "finished.json");
    std::string slow = "Send RefState: started.json";
    for (int i = 0; i < loci; ++i) slow += ";Hugoniot at point: 0.2 0.3";
    slow += ";Send RefState: finished.json";
    std::thread slowCall([&] {
      auto const status = call(*slowStub, slow, 600s);
      EXPECT_TRUE(status.ok()) << status.error_code() << " " << status.error_message();
    });
    auto const begin = Clock::now();
    while (!std::filesystem::exists(dir_ / "started.json") && Clock::now() - begin < 60s)
      std::this_thread::sleep_for(5ms);
    if (!std::filesystem::exists(dir_ / "started.json")) {
      slowCall.join();
      FAIL() << "the slow request never started";
    }

    std::vector<std::thread> clients;
    std::atomic<int> notAnswered{0};
    for (int c = 0; c < 8; ++c)
      clients.emplace_back([&, c] {
        auto s = stub();
        // An expired deadline, and a cancellation by the client.
        if (!call(*s, "# expired " + std::to_string(c), 100ms).ok()) ++notAnswered;
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 60s);
        zulrpc::Command command;
        command.set_str("# cancelled " + std::to_string(c));
        zulrpc::Response response;
        std::thread canceller([&context] {
          std::this_thread::sleep_for(100ms);
          context.TryCancel();
        });
        if (!s->execCommand(&context, command, &response).ok()) ++notAnswered;
        canceller.join();
      });
    for (auto& t : clients) t.join();
    // Cancellations reach the server a little after the clients give up.
    std::this_thread::sleep_for(300ms);
    outlasted = !std::filesystem::exists(dir_ / "finished.json");
    slowCall.join();
    if (outlasted) {
      EXPECT_EQ(notAnswered, 16);
    }
  }
  ASSERT_TRUE(outlasted) << "the slow request never outlasted the clients";
  // A call after the slow one runs as usual and is journaled after it.
  ASSERT_TRUE(call(*slowStub, "# after", 60s).ok());
  EXPECT_TRUE(run_->waitForExit(0s) == -2);
  ASSERT_TRUE(call(*slowStub, "Quit", 60s).ok());
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
  std::string const whole = journal();
  auto const from = whole.find(marker + "\n");
  ASSERT_NE(from, std::string::npos) << whole;
  std::string const text = whole.substr(from);
  EXPECT_EQ(text.find("# expired"), std::string::npos) << text;
  EXPECT_EQ(text.find("# cancelled"), std::string::npos) << text;
  EXPECT_NE(text.find("# after\n"), std::string::npos) << text;
}

// While one slow request holds the GUI thread, calls beyond the queue's
// bound are refused at once (RESOURCE_EXHAUSTED) and every other call waits
// and is answered. The calls go out at once through the asynchronous stub;
// the count holds only while the slow request outlasts them (its last line
// has not run when the last call is answered or refused).
TEST_F(RpcLoad, CallsBeyondTheQueuesBoundAreRefusedAndTheOthersAnswered) {
  start();
  auto slowStub = largeStub();
  ASSERT_TRUE(call(*slowStub, "WorkArea Resol.: 2 400 400", 60s).ok());
  std::string slow = "Send RefState: started.json";
  for (int i = 0; i < 15; ++i) slow += ";Hugoniot at point: 0.2 0.3";
  slow += ";Send RefState: finished.json";
  std::thread slowCall([&] { EXPECT_TRUE(call(*slowStub, slow, 600s).ok()); });
  auto const begin = Clock::now();
  while (!std::filesystem::exists(dir_ / "started.json") && Clock::now() - begin < 60s)
    std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(std::filesystem::exists(dir_ / "started.json"));

  int const sent = int(MAX_RPC_QUEUE()) + 88;
  auto s = stub();
  grpc::CompletionQueue queue;
  struct Pending {
    grpc::ClientContext context;
    zulrpc::Response response;
    grpc::Status status;
  };
  std::vector<std::unique_ptr<Pending>> calls;
  for (int i = 0; i < sent; ++i) {
    auto& p = *calls.emplace_back(std::make_unique<Pending>());
    p.context.set_deadline(std::chrono::system_clock::now() + 120s);
    zulrpc::Command command;
    command.set_str("# queued " + std::to_string(i));
    auto reader = s->AsyncexecCommand(&p.context, command, &queue);
    reader->Finish(&p.response, &p.status, &p);
  }
  int refused = 0, answered = 0;
  bool outlasted = true;
  for (int i = 0; i < sent; ++i) {
    void* tag = nullptr;
    bool ok = false;
    ASSERT_TRUE(queue.Next(&tag, &ok));
    auto const& p = *static_cast<Pending*>(tag);
    if (p.status.error_code() == grpc::StatusCode::RESOURCE_EXHAUSTED) {
      ++refused;
      // Refusals come at once, while the slow request still runs.
      outlasted = outlasted && !std::filesystem::exists(dir_ / "finished.json");
    } else {
      EXPECT_TRUE(p.status.ok()) << p.status.error_code() << " " << p.status.error_message();
      ++answered;
    }
  }
  slowCall.join();
  queue.Shutdown();
  EXPECT_EQ(refused + answered, sent);
  if (outlasted) {
    EXPECT_EQ(refused, sent - int(MAX_RPC_QUEUE()));
  }
  std::cout << "queue bound " << MAX_RPC_QUEUE() << ": " << sent << " calls at once, " << answered << " answered, "
            << refused << " refused\n";
  ASSERT_TRUE(call(*s, "Quit", 60s).ok());
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
}

// A read line over RPC, sent alone or met in an input file that a call
// names, runs once (a loop never runs the same read line twice): each call
// is answered and the calls after them are served.
TEST_F(RpcLoad, ReadLinesOverRpcRunOnceAndLaterCallsAreServed) {
  start();
  runfiles::writeFile(dir_ / "reads.txt", "Read: x\nSense: Backward\n");
  auto s = stub();
  EXPECT_NE(call(*s, "Read: x", 30s).error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  EXPECT_NE(call(*s, "Input Filename: reads.txt", 30s).error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  zulrpc::Response response;
  ASSERT_TRUE(call(*s, "Family: Fast", 30s, &response).ok());
  EXPECT_EQ(response.result(), "\"Fast\"");
  ASSERT_TRUE(call(*s, "Quit", 60s).ok());
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
}

// A command of 5 MB is refused by the transport's 4 MiB limit on messages
// (RESOURCE_EXHAUSTED) before it reaches the program, which goes on serving.
TEST_F(RpcLoad, ACommandBeyondTheTransportsLimitIsRefusedAndTheProgramGoesOn) {
  start();
  auto s = stub();
  std::string const huge = "# " + std::string(5 << 20, 'x');
  EXPECT_EQ(call(*s, huge, 60s).error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
  zulrpc::Response response;
  ASSERT_TRUE(call(*s, "Family: Fast", 60s, &response).ok());
  EXPECT_EQ(response.result(), "\"Fast\"");
  ASSERT_TRUE(call(*s, "Quit", 60s).ok());
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
  EXPECT_EQ(journal().find("xxxx"), std::string::npos);
}

// A hundred clients send twenty calls each; some calls have deadlines too
// short to be served. Every call with a long deadline waits for the GUI
// thread in the server's queue and is answered with its real status (every
// seventh line fails, and answers with its error line), its line journaled
// once; a
// call that expired runs its line at most once; the process keeps a bounded
// number of threads. Then "Quit" comes while clients keep sending:
// nothing runs after it, calls sent after its answer are refused, and the
// program ends (with status 1, for the failed lines).
TEST_F(RpcLoad, AHundredClientsAreServedAndQuitEndsTheRunMidLoad) {
  start();
  int const baseline = threadsOf(run_->pid());
  ASSERT_GT(baseline, 0);
  std::atomic<int> most{baseline};
  std::atomic<bool> sampling{true};
  std::thread sampler([&] {
    while (sampling) {
      int const n = threadsOf(run_->pid());
      if (n > most) most = n;
      std::this_thread::sleep_for(2ms);
    }
  });

  struct Outcome {
    std::string line;
    grpc::StatusCode code;
    bool shortLived;  // a short deadline or a cancellation
    bool failing;     // a line that fails
  };
  std::mutex outcomesMutex;
  std::vector<Outcome> outcomes;
  std::vector<std::thread> clients;
  for (int c = 0; c < 100; ++c)
    clients.emplace_back([&, c] {
      auto s = stub();
      for (int r = 0; r < 20; ++r) {
        // Every seventh line fails (its folder does not exist).
        bool const failing = r % 7 == 3;
        std::string const line = (failing ? "Send RefState: /nonexistent/load " : "# load ") + std::to_string(c) +
                                 " " + std::to_string(r);
        bool const shortLived = (c + r) % 5 == 0;
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + (shortLived ? 2ms : 60s));
        zulrpc::Command command;
        command.set_str(line);
        zulrpc::Response response;
        grpc::Status const status = s->execCommand(&context, command, &response);
        if (status.ok()) {
          EXPECT_FALSE(failing) << line;
          EXPECT_EQ(response.command(), line);
          EXPECT_EQ(response.result(), "[ \"No result is expected\" ]");
        }
        if (status.error_code() == grpc::StatusCode::UNKNOWN) {
          EXPECT_TRUE(failing) << line;
          EXPECT_EQ(status.error_message(), "ERROR: cannot open '/nonexistent/load " + std::to_string(c) + " " +
                                                std::to_string(r) + "'\n");
        }
        std::lock_guard<std::mutex> lock(outcomesMutex);
        outcomes.push_back({line, status.error_code(), shortLived, failing});
      }
    });
  for (auto& t : clients) t.join();
  sampling = false;
  sampler.join();

  ASSERT_EQ(outcomes.size(), 2000U);

  // "Quit" while clients keep sending.
  std::atomic<bool> sending{true};
  Clock::time_point quitAnswered = Clock::time_point::max();
  struct Late {
    std::string line;
    Clock::time_point sent;
    grpc::StatusCode code;
  };
  std::mutex lateMutex;
  std::vector<Late> late;
  std::vector<std::thread> senders;
  for (int c = 0; c < 8; ++c)
    senders.emplace_back([&, c] {
      auto s = stub();
      for (int r = 0; sending; ++r) {
        std::string const line = "# more " + std::to_string(c) + " " + std::to_string(r);
        auto const sent = Clock::now();
        grpc::Status const status = call(*s, line, 10s);
        std::lock_guard<std::mutex> lock(lateMutex);
        late.push_back({line, sent, status.error_code()});
      }
    });
  std::this_thread::sleep_for(200ms);
  {
    auto s = stub();
    // The rest of the text does not run either.
    EXPECT_TRUE(call(*s, "Quit;# after quit", 30s).ok());
    quitAnswered = Clock::now();
  }
  std::this_thread::sleep_for(200ms);
  sending = false;
  for (auto& t : senders) t.join();
  // The failed lines make the status 1.
  EXPECT_EQ(run_->waitForExit(), 1) << run_->err();

  // The journal, complete now that the program has ended.
  std::map<std::string, int> const counts = lineCounts(journal());
  auto runsOf = [&counts](std::string const& line) {
    auto const it = counts.find(line);
    return it == counts.end() ? 0 : it->second;
  };
  int answered = 0;
  for (auto const& o : outcomes) {
    int const runs = runsOf(o.line);
    if (o.code == (o.failing ? grpc::StatusCode::UNKNOWN : grpc::StatusCode::OK)) {
      ++answered;
      EXPECT_EQ(runs, 1) << o.line;
    } else if (o.shortLived) {
      // Expired before its line started (dropped) or while it ran.
      EXPECT_LE(runs, 1) << o.line;
      EXPECT_TRUE(o.code == grpc::StatusCode::DEADLINE_EXCEEDED || o.code == grpc::StatusCode::CANCELLED)
          << o.line << " " << o.code;
    } else {
      ADD_FAILURE() << o.line << ": " << o.code;
    }
  }
  int const longLived = int(std::count_if(outcomes.begin(), outcomes.end(), [](Outcome const& o) { return !o.shortLived; }));
  EXPECT_GE(answered, longLived);
  // What may grow under load: the server's sync threads, bounded by its
  // resource quota (16), and gRPC's default executor, which starts threads
  // lazily up to two per processor that gRPC counts. A thread per call
  // would add a hundred.
  int const processors = int(gpr_cpu_num_cores());
  ASSERT_GT(processors, 0);
  EXPECT_LE(most - baseline, 16 + 2 * processors)
      << "baseline " << baseline << ", most " << most << ", processors " << processors;
  std::cout << "threads: baseline " << baseline << ", most under load " << most << "; " << answered
            << " of 2000 calls answered\n";

  EXPECT_EQ(runsOf("# after quit"), 0);
  int refused = 0;
  for (auto const& l : late) {
    if (l.code == grpc::StatusCode::OK) {
      EXPECT_EQ(runsOf(l.line), 1) << l.line;
    }
    if (l.sent <= quitAnswered) continue;
    ++refused;
    EXPECT_NE(l.code, grpc::StatusCode::OK) << l.line;
    EXPECT_EQ(runsOf(l.line), 0) << l.line;
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
