// The run's named settings in the rpc protocol: each setting that has a
// command, set to its default by a line sent to the program, is stored in
// the JSON table under its own name (the program's "JSON" debug lines name
// the entry), the line's answer is that entry, a number's entry holds the
// data file's default, and the run file holds the lines in their order.
// "RefState" is left out: its command is the choice command of the
// reference state, which reads the value and publishes nothing (its JSON
// form is what "Send RefState" writes).
#include <gtest/gtest.h>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BatchRun.h"
#include "SettingsFixture.h"
#include "app_display/RpcSend.h"
#include "app_display/ZulRun.h"

namespace {

using namespace settingsfixture;

std::string const noExpect = "[ \"No result is expected\" ]";

// The entries of the JSON debug lines of standard error, in order: the name
// and the value of each "JSONTableHandler(): commandString = '<name>', j =
// '<value>'" (the value may take several lines).
std::vector<std::pair<std::string, nlohmann::json>> storedEntries(std::string const& err) {
  std::string const head = "JSONTableHandler(): commandString = '";
  std::string const middle = "', j = '";
  std::vector<std::pair<std::string, nlohmann::json>> entries;
  for (std::size_t at = err.find(head); at != std::string::npos; at = err.find(head, at)) {
    std::size_t const nameStart = at + head.size();
    std::size_t const nameEnd = err.find(middle, nameStart);
    std::size_t const valueStart = nameEnd + middle.size();
    std::size_t const valueEnd = err.find("'\n", valueStart);
    if (nameEnd == std::string::npos || valueEnd == std::string::npos) break;
    entries.emplace_back(err.substr(nameStart, nameEnd - nameStart),
                         nlohmann::json::parse(err.substr(valueStart, valueEnd - valueStart), nullptr, false));
    at = valueEnd;
  }
  return entries;
}

// The numbers of a default as the data file writes it (a multi-valued
// setting: its count, then the values).
std::vector<double> numbers(std::string const& text) {
  std::istringstream in(text);
  std::vector<double> out;
  for (double x; in >> x;) out.push_back(x);
  return out;
}

// The numbers of a numeric entry: one value, or [count, [values]].
std::vector<double> numbers(nlohmann::json const& j) {
  if (j.is_boolean()) return {j.get<bool>() ? 1.0 : 0.0};
  if (j.is_number()) return {j.get<double>()};
  std::vector<double> out;
  if (j.is_array() && j.size() == 2 && j[1].is_array()) {
    out.push_back(j[0].get<double>());
    for (auto const& x : j[1]) out.push_back(x.is_boolean() ? (x.get<bool>() ? 1.0 : 0.0) : x.get<double>());
  }
  return out;
}

bool numeric(Entry const& e) { return e.type == "double" || e.type == "u32" || e.type == "u64" || e.type == "bool"; }

class SettingsRpc : public runfiles::BatchRun {};

TEST_F(SettingsRpc, EachSettingSetToItsDefaultIsAJsonEntryUnderItsName) {
  std::set<std::string> const commands = commandNames();
  std::vector<Entry> entries;
  std::vector<std::string> script;
  for (auto const& e : fixture()) {
    if (e.value == "~" || !commands.count(e.name) || e.name == "RefState") continue;
    entries.push_back(e);
    script.push_back(settingsLine(e));
  }
  ASSERT_GT(script.size(), 100U);

  std::string const address = freeLoopbackAddress();
  ::setenv("ZUL_DEBUG", "JSON", 1);
  ZulRun run(dir_, "-p rpc --listen " + address + " -o run.out");
  ::unsetenv("ZUL_DEBUG");
  ASSERT_TRUE(run.waitForError("ZUL RPC server: listening on " + address)) << run.err();
  auto const stub = zulrpc::ZULrpc::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
  // Entries stored while the program starts are not the lines'.
  std::size_t const before = storedEntries(run.err()).size();
  std::vector<std::string> answers;
  for (auto const& line : script) answers.push_back(rpcSend(*stub, line));
  EXPECT_EQ(rpcSend(*stub, "Quit"), noExpect);
  EXPECT_EQ(run.waitForExit(), 0) << run.err();
  EXPECT_EQ(run.err().find("ERROR"), std::string::npos) << run.err();
  // Each line is in the run file, in order (a settings line sent in this
  // protocol is echoed and also written by the setting itself).
  std::vector<std::string> const journaled = journal("run.out");
  auto at = journaled.begin();
  for (auto const& line : script) {
    at = std::find(at, journaled.end(), line);
    ASSERT_NE(at, journaled.end()) << line;
    ++at;
  }

  // Each line stores one entry under its setting's name, in the order of
  // the lines.
  auto const stored = storedEntries(run.err());
  ASSERT_GE(stored.size(), before);
  std::size_t next = before;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry const& e = entries[i];
    SCOPED_TRACE(script[i]);
    while (next < stored.size() && stored[next].first != e.name) ++next;
    ASSERT_LT(next, stored.size()) << "no entry under the name";
    nlohmann::json const& j = stored[next].second;
    ++next;
    ASSERT_FALSE(j.is_discarded());
    // Settings that redraw the work areas answer that they expect nothing.
    if (answers[i] != noExpect) {
      EXPECT_EQ(nlohmann::json::parse(answers[i], nullptr, false), j) << answers[i];
    }
    if (numeric(e)) {
      EXPECT_EQ(numbers(j), numbers(e.value)) << j.dump();
    }
  }
}

}  // namespace
