// Sending and receiving JSON values: the standard streams, files and ports.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "StreamCapture.h"
#include "commands/Communication.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Each test runs on a fresh fixture object with a directory of its own, made before the test body
// and removed with all its contents afterwards.
class CommunicationTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart, and the test name
    // separates the tests within one process.
    dir_ = fs::path(testing::TempDir()) /
           ("communication_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(std::string const& name) const { return (dir_ / name).string(); }
  static std::string contents(std::string const& name) { return runfiles::readFile(name); }

  fs::path dir_;
  // The nested braces become objects, since each inner pair starts with a string:
  // {"name":"Hugoniot","refState":{"data_":[0.25,0.5]}}. No key or string holds a blank, which the
  // search for ' ' in a later test relies on.
  nlohmann::json const value_ = {{"refState", {{"data_", {0.25, 0.5}}}}, {"name", "Hugoniot"}};
};

TEST_F(CommunicationTest, TargetKinds) {
  EXPECT_TRUE(Communication::isStandardIO("-"));
  // Blanks count here: the name is compared as it stands, while send() and receive() accept a
  // target with blanks around it.
  EXPECT_FALSE(Communication::isStandardIO(" - "));
  EXPECT_FALSE(Communication::isStandardIO("--"));

  struct Case {
    std::string target;
    bool isPort;
    unsigned long port;
  };
  // The exact prefix "port_" alone decides the result. The number is read up to the first
  // character that is no digit, so "port_12abc" gives 12, and "port_" and "port_-3" give 0.
  for (Case const& c : {Case{"port_8080", true, 8080}, Case{"port_", true, 0},
                        Case{"port_12abc", true, 12}, Case{"port_-3", true, 0},
                        Case{"Port_1", false, 77}, Case{"myport_1", false, 77}}) {
    StreamCapture err(std::cerr);
    // 77 is the mark of an untouched argument: a target that is no port must leave it as it was.
    unsigned long port = 77;
    EXPECT_EQ(Communication::isPortNumber(c.target, port), c.isPort) << c.target;
    EXPECT_EQ(port, c.port) << c.target;
    EXPECT_EQ(err.str(), c.isPort ? "Communication::isPortNumber(): portNumber = " +
                                        std::to_string(c.port) + "\n"
                                  : "")
        << c.target;
  }
}

TEST_F(CommunicationTest, SendToStandardStreamsWritesCompactLineToStandardError) {
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  Communication::send("  -\t", value_);
  EXPECT_EQ(err.str(), value_.dump() + "\n");
  EXPECT_EQ(err.str().find(' '), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

TEST_F(CommunicationTest, PortsTransferNothing) {
  StreamCapture err(std::cerr);
  Communication::send(" port_5000 ", value_);
  EXPECT_EQ(err.str(), "Communication::isPortNumber(): portNumber = 5000\n");
  // The target must not be taken for a file name either, which would create this file in the
  // working directory.
  EXPECT_FALSE(fs::exists("port_5000"));
}

// A receive from a port used to report success with the value untouched, so
// that the caller converted whatever the value held (null) as if received.
TEST_F(CommunicationTest, ReceiveFromPortReportsFailure) {
  InputFrom in("[1, 2]");
  StreamCapture err(std::cerr);
  nlohmann::json j = 7;
  EXPECT_FALSE(Communication::receive("port_42", j));
  EXPECT_EQ(j, 7);
  // The stream holds the port line as well as the warning, so the parts are searched for instead
  // of comparing the whole text.
  EXPECT_NE(err.str().find("Communication::isPortNumber(): portNumber = 42\n"), std::string::npos);
  EXPECT_NE(err.str().find("WARNING: "), std::string::npos);
  EXPECT_NE(err.str().find("'port_42'"), std::string::npos);
  EXPECT_EQ(in.rest(), "[1, 2]");  // nothing was read
}

TEST_F(CommunicationTest, ReceiveFromStandardInputReadsOneValue) {
  // Two values wait in one stream. The second receive gets [3] only if the first stops reading at
  // the end of its own value.
  InputFrom in("{\"a\": [1, 2]}\n[3]\n");
  nlohmann::json j;
  EXPECT_TRUE(Communication::receive(" - ", j));
  EXPECT_EQ(j, nlohmann::json::parse("{\"a\": [1, 2]}"));
  EXPECT_TRUE(Communication::receive("-", j));
  EXPECT_EQ(j, nlohmann::json::array({3}));
}

TEST_F(CommunicationTest, FileRoundTripAndTruncation) {
  std::string const name = file("value.json");
  { std::ofstream(name) << std::string(500, 'x'); }
  StreamCapture err(std::cerr);
  // The old 500 characters are far more than the new line of about 50, so without truncation a
  // tail of 'x' would remain and the comparison would fail.
  Communication::send(" " + name + " ", value_);
  EXPECT_EQ(contents(name), value_.dump() + "\n");
  nlohmann::json j;
  EXPECT_TRUE(Communication::receive(name, j));
  EXPECT_EQ(j, value_);
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommunicationTest, FileFailuresAreReported) {
  struct Case {
    std::string target;
    std::string message;
  };
  std::string const missing = file("no/such/folder/value.json");
  // The two targets fail at different stages: the missing folder prevents opening, while /dev/full
  // on Linux opens normally and refuses the written data.
  for (Case const& c : {Case{missing, "ERROR: cannot open '" + missing + "'\n"},
                        Case{"/dev/full", "ERROR: failed to send to '/dev/full'\n"}}) {
    StreamCapture err(std::cerr);
    Communication::send(c.target, value_);
    EXPECT_EQ(err.str(), c.message);
  }

  StreamCapture err(std::cerr);
  nlohmann::json j = "kept";
  std::string const absent = file("absent.json");
  EXPECT_FALSE(Communication::receive(absent, j));
  EXPECT_EQ(j, "kept");
  EXPECT_EQ(err.str(), "ERROR: cannot open '" + absent + "'\n");
}

// A value that cannot be written as JSON (text that is not UTF-8, as a
// locus read from a text file may hold in its label) is refused before the
// target is opened: the file that was there is kept.
TEST_F(CommunicationTest, AValueThatCannotBeWrittenLeavesTheFileAsItWas) {
  std::string const name = file("kept.json");
  { std::ofstream(name) << "{\"kept\": 1}\n"; }
  // The byte 0xff never occurs in UTF-8, so a strict dump() of this value throws type_error.
  nlohmann::json const bad = {{"refStateLabel_", "U\xff"}};
  EXPECT_THROW(Communication::send(name, bad), nlohmann::json::type_error);
  EXPECT_EQ(contents(name), "{\"kept\": 1}\n");
}

TEST_F(CommunicationTest, MalformedTextThrowsAndKeepsValue) {
  std::string const name = file("bad.json");
  { std::ofstream(name) << "{\"a\": "; }
  // The text ends before the member's value, so parsing fails midway; "kept" shows that no partial
  // result reaches the caller's variable.
  nlohmann::json j = "kept";
  EXPECT_THROW(Communication::receive(name, j), nlohmann::json::parse_error);
  EXPECT_EQ(j, "kept");

  InputFrom in("not json");
  EXPECT_THROW(Communication::receive("-", j), nlohmann::json::parse_error);
  EXPECT_EQ(j, "kept");
}

}  // namespace
