// The program zul in the rpc protocol on the display of the test run, driven
// by a gRPC client built from the program's own schema; the health-check and
// reflection services are called with their messages written out by hand.
// Every test uses a free port of its own.
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/sync_stream.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "TestFiles.h"
#include "ZulRun.h"
#include "ZULrpc.grpc.pb.h"

namespace {

using namespace std::chrono_literals;

std::string const noExpect = "[ \"No result is expected\" ]";
std::string const noResult = "[ \"No result was stored\" ]";

class RpcRun : public runfiles::TestFolder {
protected:
  // Starts zul -p rpc on a free port and waits until it listens. The client
  // exists also when the program does not start, so that the test's calls
  // fail instead of the test program.
  void start() {
    address_ = freeLoopbackAddress();
    channel_ = grpc::CreateChannel(address_, grpc::InsecureChannelCredentials());
    stub_ = zulrpc::ZULrpc::NewStub(channel_);
    run_ = std::make_unique<ZulRun>(dir_, "-p rpc --listen " + address_);
    ASSERT_TRUE(run_->waitForError("ZUL RPC server: listening on " + address_)) << run_->err();
  }
  void TearDown() override {
    run_.reset();
    runfiles::TestFolder::TearDown();
  }

  // The request's answer; fails the test unless the status is OK.
  std::string send(std::string const& text) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + 60s);
    zulrpc::Command command;
    command.set_str(text);
    zulrpc::Response response;
    grpc::Status const status = stub_->execCommand(&context, command, &response);
    EXPECT_TRUE(status.ok()) << text << ": " << status.error_message();
    EXPECT_EQ(response.command(), text);
    return response.result();
  }

  // The status of a request, which must end within the deadline.
  grpc::Status call(std::string const& text, std::chrono::milliseconds deadline) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + deadline);
    zulrpc::Command command;
    command.set_str(text);
    zulrpc::Response response;
    return stub_->execCommand(&context, command, &response);
  }

  grpc::Status rawUnary(std::string const& method, std::string const& request, std::string& response) {
    grpc::GenericStub stub(channel_);
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + 30s);
    grpc::Slice slice(request);
    grpc::ByteBuffer in(&slice, 1);
    grpc::ByteBuffer out;
    std::promise<grpc::Status> done;
    stub.UnaryCall(&context, method, grpc::StubOptions(), &in, &out,
                   [&done](grpc::Status s) { done.set_value(s); });
    grpc::Status const status = done.get_future().get();
    response = bytes(out);
    return status;
  }

  static std::string bytes(grpc::ByteBuffer const& buffer) {
    std::vector<grpc::Slice> slices;
    (void)buffer.Dump(&slices);
    std::string text;
    for (auto const& s : slices) text.append(reinterpret_cast<char const*>(s.begin()), s.size());
    return text;
  }

  std::string address_;
  std::unique_ptr<ZulRun> run_;
  std::shared_ptr<grpc::Channel> channel_;
  std::unique_ptr<zulrpc::ZULrpc::Stub> stub_;
};

}  // namespace

TEST_F(RpcRun, HealthCheckServesAndReflectionListsTheService) {
  start();
  // grpc.health.v1.HealthCheckRequest with no service name is empty; the
  // answer's field 1 (status) is SERVING = 1.
  std::string health;
  ASSERT_TRUE(rawUnary("/grpc.health.v1.Health/Check", "", health).ok());
  EXPECT_EQ(health, std::string("\x08\x01", 2));

  // ServerReflectionRequest with list_services (field 7) = "".
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + 30s);
  std::unique_ptr<grpc::ClientReaderWriter<grpc::ByteBuffer, grpc::ByteBuffer>> stream(
      grpc::internal::ClientReaderWriterFactory<grpc::ByteBuffer, grpc::ByteBuffer>::Create(
          channel_.get(),
          grpc::internal::RpcMethod("/grpc.reflection.v1alpha.ServerReflection/ServerReflectionInfo",
                                    grpc::internal::RpcMethod::BIDI_STREAMING),
          &context));
  grpc::Slice slice(std::string("\x3a\x00", 2));
  ASSERT_TRUE(stream->Write(grpc::ByteBuffer(&slice, 1)));
  stream->WritesDone();
  grpc::ByteBuffer answer;
  ASSERT_TRUE(stream->Read(&answer));
  std::string const listing = bytes(answer);
  EXPECT_NE(listing.find("zulrpc.ZULrpc"), std::string::npos);
  EXPECT_NE(listing.find("grpc.health.v1.Health"), std::string::npos);
  EXPECT_TRUE(stream->Finish().ok());

  EXPECT_EQ(send("Quit"), noExpect);
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
}

TEST_F(RpcRun, AnswersTellWhatTheCommandStored) {
  start();
  nlohmann::json const line = {{"endingPoint_", {{"data_", {0.3, 0.4}}}},
                               {"startingPoint_", {{"data_", {0.1, 0.2}}}}};
  nlohmann::json const second = {{"endingPoint_", {{"data_", {0.5, 0.6}}}},
                                 {"startingPoint_", {{"data_", {0.1, 0.1}}}}};
  struct Case {
    std::string request;
    std::string answer;  // empty: a JSON value is compared below
  } const cases[] = {
      {"Erase", noExpect},
      {"# only a comment", noExpect},
      {"RefState: 0.2 0.3", noResult},
      {"Temp Line at points: 0.1 0.2 0.3 0.4", line.dump()},
      {"Temp Line at points: 0.1 0.2 0.3 0.4; Temp Line at points: 0.1 0.1 0.5 0.6",
       nlohmann::json::array({line, second}).dump()},
  };
  for (auto const& c : cases) EXPECT_EQ(send(c.request), c.answer) << c.request;
  // A refused line is a failed line: its answer is an error holding the
  // warning that refused it.
  grpc::Status const refused = call("No Such Command", 60000ms);
  EXPECT_EQ(refused.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_NE(refused.error_message().find("unrecognized product"), std::string::npos) << refused.error_message();

  // A settings line answers with the setting's JSON (the settings hook
  // stores every change in the table in this protocol).
  std::string const family = send("Family: Fast");
  EXPECT_NE(family, noExpect);
  EXPECT_NE(family, noResult);
  EXPECT_FALSE(nlohmann::json::parse(family, nullptr, false).is_discarded()) << family;

  EXPECT_EQ(send("Quit"), noExpect);
  // The refused line ("No Such Command") fails the run.
  EXPECT_EQ(run_->waitForExit(), 1) << run_->err();
  // Each line is echoed on standard output as if it had been typed.
  std::string const out = run_->out();
  for (auto const& text : {"Erase\n", "# only a comment\n", "RefState: 0.2 0.3\n", "Family: Fast\n"})
    EXPECT_NE(out.find(text), std::string::npos) << text << out;
}

// A request during which a line failed (an error line, counted as in a
// batch run) answers with an error status whose message holds the error
// lines; one that succeeds answers as before. A save to a name that the file
// system rejects ends at once, and the next call is served at once.
TEST_F(RpcRun, AFailedLineAnswersWithItsErrorLines) {
  std::filesystem::create_symlink("loop", dir_ / "loop");
  start();
  if (HasFatalFailure()) return;
  struct Case {
    std::string request, message;
  } const cases[] = {
      {"Output Filename: /nonexistent/o", "ERROR: cannot open '/nonexistent/o' for output"},
      {"Send RefState: /nonexistent/x.json", "ERROR: cannot open '/nonexistent/x.json'\n"},
      {"RefState: 0.2 0.3; Send RefState: /nonexistent/x.json", "ERROR: cannot open '/nonexistent/x.json'\n"},
      {"Save Hugoniot to file: " + std::string(249, 'n'), "ERROR: cannot open '" + std::string(249, 'n')},
      {"Save Hugoniot to file: loop/curve", "ERROR: cannot open 'loop/curve.zul': Too many levels"},
  };
  for (auto const& c : cases) {
    grpc::Status const status = call(c.request, 20s);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN) << c.request;
    std::string const message = status.error_message();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(call("RefState: 0.2 0.3", 2s).ok()) << "after " << c.request;
  }
  EXPECT_EQ(send("RefState: 0.2 0.3"), noResult);
  EXPECT_EQ(send("Quit"), noExpect);
  EXPECT_EQ(run_->waitForExit(), 1) << run_->err();
}

TEST_F(RpcRun, ClientsSendingAtOnceAllGetTheirAnswers) {
  start();
  constexpr int clients = 6;
  constexpr int requests = 5;
  std::vector<std::thread> threads;
  std::vector<std::vector<std::string>> answers(clients);
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([this, c, &answers] {
      auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address_, grpc::InsecureChannelCredentials()));
      for (int r = 0; r < requests; ++r) {
        std::string const x = "0." + std::to_string(c + 1), y = "0." + std::to_string(r + 1);
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 60s);
        zulrpc::Command command;
        command.set_str("Temp Line at points: " + x + " " + y + " " + y + " " + x);
        zulrpc::Response response;
        if (stub->execCommand(&context, command, &response).ok()) answers[c].push_back(response.result());
      }
    });
  for (auto& t : threads) t.join();
  for (int c = 0; c < clients; ++c) {
    ASSERT_EQ(answers[c].size(), std::size_t(requests)) << "client " << c;
    for (int r = 0; r < requests; ++r) {
      // Each answer is the client's own result, not a neighbour's.
      auto const j = nlohmann::json::parse(answers[c][r]);
      EXPECT_DOUBLE_EQ(j["startingPoint_"]["data_"][0].get<double>(), 0.1 * (c + 1));
      EXPECT_DOUBLE_EQ(j["startingPoint_"]["data_"][1].get<double>(), 0.1 * (r + 1));
    }
  }
  EXPECT_EQ(send("Quit"), noExpect);
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
  // One at a time on the GUI thread: every echo is a whole line of its own.
  std::set<std::string> echoed;
  for (auto const& l : runfiles::lines(run_->out()))
    if (l.rfind("Temp Line at points: ", 0) == 0) echoed.insert(l);
  EXPECT_EQ(echoed.size(), std::size_t(clients * requests));
}

TEST_F(RpcRun, ASecondProgramOnATakenPortReportsAndKeepsItsGUI) {
  start();
  std::filesystem::path const other = dir_ / "other";
  std::filesystem::create_directories(other);
  ZulRun second(other, "-p rpc --listen " + address_);
  ASSERT_TRUE(second.waitForError("failed to start server")) << second.err();
  std::string const err = second.err();
  bool reported = false;
  for (auto const& l : runfiles::lines(err))
    reported = reported || (l.rfind("ERROR: zul: ", 0) == 0 && l.find(": failed to start server") != std::string::npos);
  EXPECT_TRUE(reported) << err;
  EXPECT_EQ(err.find("listening on"), std::string::npos) << err;
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(second.hasExited()) << "the GUI must go on running";
  // The first program still answers.
  EXPECT_EQ(send("Erase"), noExpect);
  EXPECT_EQ(send("Quit"), noExpect);
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();
  second.terminate();
  EXPECT_NE(second.waitForExit(), -2);
}

TEST_F(RpcRun, AGraphicsRunShowsItsWindowsUntilEnded) {
  ZulRun graphics(dir_, "");
  std::this_thread::sleep_for(2s);
  EXPECT_FALSE(graphics.hasExited()) << graphics.err();
  EXPECT_EQ(graphics.err(), "");
  graphics.terminate();
  EXPECT_NE(graphics.waitForExit(), -2);
}

TEST_F(RpcRun, AThrowingCommandIsReportedAndQuitAmidRequestsEndsTheRun) {
  runfiles::writeFile(dir_ / "bad.json", "[1, 2");
  start();
  // The command throws: reported like any failing line, and answered with
  // the error line.
  grpc::Status const failed = call("Receive RefState: bad.json", 60s);
  EXPECT_EQ(failed.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_NE(failed.error_message().find("parse_error"), std::string::npos) << failed.error_message();
  EXPECT_NE(run_->err().find("parse_error"), std::string::npos) << run_->err();
  EXPECT_EQ(send("Erase"), noExpect);

  // Clients keep sending while one of them quits: every call returns, with
  // its answer or, once the run ends, a failure (UNAVAILABLE when the loop
  // ended before it ran, or the transport's own code when the server is gone).
  std::atomic<bool> quitSent{false};
  std::atomic<int> answered{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < 4; ++c)
    threads.emplace_back([&] {
      auto stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address_, grpc::InsecureChannelCredentials()));
      for (int r = 0; r < 200; ++r) {
        grpc::ClientContext context;
        context.set_deadline(std::chrono::system_clock::now() + 20s);
        zulrpc::Command command;
        command.set_str("RefState: 0.1 0.1");
        zulrpc::Response response;
        if (!stub->execCommand(&context, command, &response).ok()) {
          EXPECT_TRUE(quitSent);
          break;
        }
        ++answered;
      }
    });
  std::this_thread::sleep_for(100ms);
  quitSent = true;
  send("Quit");
  for (auto& t : threads) t.join();
  EXPECT_GT(answered, 0);
  // The failed line makes the run's status 1; the run itself ended cleanly.
  EXPECT_EQ(run_->waitForExit(), 1) << run_->err();
}

TEST_F(RpcRun, TheListeningHostComesFromTheConfigurationAndIsShown) {
  address_ = freeLoopbackAddress();
  runfiles::writeFile(dir_ / "zul.conf", "listen=\"" + address_ + "\"\n");
  run_ = std::make_unique<ZulRun>(dir_, "-p rpc --config zul.conf");
  ASSERT_TRUE(run_->waitForError("ZUL RPC server: listening on " + address_ + "\n")) << run_->err();
  channel_ = grpc::CreateChannel(address_, grpc::InsecureChannelCredentials());
  stub_ = zulrpc::ZULrpc::NewStub(channel_);
  EXPECT_EQ(send("Quit"), noExpect);
  EXPECT_EQ(run_->waitForExit(), 0) << run_->err();

  for (std::string const option : {"--help", "--print-config"}) {
    ZulRun shown(dir_, option);
    EXPECT_EQ(shown.waitForExit(), 0);
    EXPECT_NE(shown.out().find("127.0.0.1, this machine only"), std::string::npos) << shown.out();
  }
}
