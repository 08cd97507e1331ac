/*
 * Checks how command line words become file names, protocol and flags, which address a program
 * name gives, and that stored strings outlive their source. The option tests go through parse(),
 * which builds a fresh CLI::App for each call; a rejected value surfaces as CLI::ValidationError.
 */
#include "app/Options.h"
#include "app/StaticString.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The initial values are what a test sees when an option is not given.
struct Parsed {
  std::string input, output;
  Protocol protocol = Protocol::Graphics;
  bool readAll = false;
};

// Parses the words as a command line of the program "zul".
Parsed parse(std::vector<std::string> words) {
  Parsed p;
  CLI::App app{"", ""};
  options("zul", app, p.input, p.output, p.protocol, p.readAll);
  // CLI11 takes a vector's words from the back. {"-n", "demo"} ends as demo, -n, /dev/null,
  // --config, and is read as --config /dev/null -n demo.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  // No configuration file of the user's may take part.
  reversed.push_back("/dev/null");
  reversed.push_back("--config");
  app.parse(reversed);
  return p;
}

}  // namespace

TEST(Options, NameGivesBothFilesAndAnExplicitFileWinsInAnyOrder) {
  Parsed const a = parse({"-n", "demo"});
  EXPECT_EQ(a.input, "in/demo");
  EXPECT_EQ(a.output, "out/demo");
  // Both orders are tried because a name applied as soon as it is met would overwrite an earlier
  // -o.
  for (auto const& words : {std::vector<std::string>{"-n", "demo", "-o", "other"},
                            std::vector<std::string>{"-o", "other", "-n", "demo"}}) {
    Parsed const b = parse(words);
    EXPECT_EQ(b.input, "in/demo");
    EXPECT_EQ(b.output, "other");
  }
}

TEST(Options, ProtocolWordsAreExact) {
  EXPECT_EQ(parse({}).protocol, Protocol::Graphics);
  EXPECT_EQ(parse({"-p", "batch"}).protocol, Protocol::Batch);
  EXPECT_EQ(parse({"--protocol", "rpc"}).protocol, Protocol::RPC);
  EXPECT_EQ(static_cast<int>(parse({"-p", "rpc"}).protocol), 3);
  EXPECT_THROW(parse({"-p", "Graphics"}), CLI::ValidationError);
  EXPECT_THROW(parse({"-p", "http"}), CLI::ValidationError);
}

TEST(Options, ReadAllAndThreadCount) {
  EXPECT_TRUE(parse({"-r"}).readAll);
  EXPECT_FALSE(parse({}).readAll);
  EXPECT_NO_THROW(parse({"--nthreads", "2"}));
  EXPECT_THROW(parse({"--n_threads", "0"}), CLI::ValidationError);
  EXPECT_THROW(parse({"--n_threads", "-1"}), CLI::ValidationError);
}

TEST(Options, TheServiceListensOnTheLoopbackInterface) {
  EXPECT_EQ(server_address("tamsin"), "127.0.0.1:50053");
  EXPECT_EQ(server_address("dodu"), "127.0.0.1:50052");
  EXPECT_EQ(server_address("zul"), "127.0.0.1:50051");
  // The match is case-sensitive; this unmatched name gets the same port as "zul".
  EXPECT_EQ(server_address("Tamsin"), "127.0.0.1:50051");
}

TEST(StaticString, KeepsACopyOfEveryTextForTheWholeRun) {
  std::string const* first = nullptr;
  {
    std::string temporary = "Save Hugoniot...";
    first = &static_string(temporary);
  }
  std::string const& second = static_string("Save Hugoniot...");
  // Equal texts get separate copies, so addresses must not be used to compare them.
  EXPECT_NE(first, &second);
  EXPECT_EQ(*first, "Save Hugoniot...");
  EXPECT_EQ(second, "Save Hugoniot...");
}
