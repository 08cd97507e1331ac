// The RPC server on its own thread: started and at once stopped, again and
// again, it always ends; a port that is taken makes the second server fail
// with "failed to start server", and its later stop ends quietly; the
// listening address is the loopback address unless a host is named.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "LoopbackAddress.h"
#include "app/Thread.h"
#include "rpc/ListenAddress.h"
#include "rpc/ZULrpcServer.h"

namespace {

std::string failureText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (std::exception const& x) {
    return x.what();
  }
  return "";
}

}  // namespace

TEST(ServerTest, StartedAndAtOnceStoppedItAlwaysEnds) {
  testing::internal::CaptureStderr();
  std::string const address = freeLoopbackAddress();
  for (int i = 0; i < 40; ++i) {
    ZULrpcServer server(address);
    std::string failure;
    Thread<ZULrpcServer> thread(server, [&failure](std::exception_ptr e) { failure = failureText(e); });
    thread.start();
    if (i % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    thread.stop();
    EXPECT_EQ(failure, "") << "round " << i;
    EXPECT_TRUE(server.finished());
  }
  testing::internal::GetCapturedStderr();
}

TEST(ServerTest, ATakenPortFailsTheSecondServerAndItsStopIsQuiet) {
  testing::internal::CaptureStderr();
  std::string const address = freeLoopbackAddress();
  ZULrpcServer first(address);
  Thread<ZULrpcServer> firstThread(first);
  firstThread.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  ZULrpcServer second(address);
  std::string failure;
  Thread<ZULrpcServer> secondThread(second, [&failure](std::exception_ptr e) { failure = failureText(e); });
  secondThread.start();
  secondThread.join();  // the failed start ends the thread
  EXPECT_EQ(failure, "failed to start server");
  EXPECT_NO_THROW(second.stop());
  firstThread.stop();
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ZUL RPC server: listening on " + address), std::string::npos) << err;
  // gRPC's own log of the failed bind stays out of the program's output.
  EXPECT_EQ(err.find("Address already in use"), std::string::npos) << err;
}

TEST(ServerTest, StartingTwiceIsALogicError) {
  ZULrpcServer server(freeLoopbackAddress());
  server.stop();
  try {
    server.start();  // returns at once: stopped before it started
    server.start();
    FAIL();
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "server has already been started");
  }
}

TEST(ListenAddressTest, LoopbackUnlessAHostIsNamed) {
  struct Case {
    std::string program, listen, address;
  } const cases[] = {
      {"zul", "", "127.0.0.1:50051"},
      {"dodu", "", "127.0.0.1:50052"},
      {"tamsin", "", "127.0.0.1:50053"},
      {"zul", "0.0.0.0", "0.0.0.0:50051"},
      {"tamsin", "myhost", "myhost:50053"},
      {"zul", "localhost:6000", "localhost:6000"},
      {"zul", "::1", "[::1]:50051"},
      {"zul", "[::1]", "[::1]:50051"},
      {"zul", "[::]:7000", "[::]:7000"},
  };
  for (auto const& c : cases) EXPECT_EQ(listenAddress(c.program, c.listen), c.address) << c.listen;
}
