// The process-wide JSON table: appending, counting, the last entry and the
// listing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <iostream>
#include <sstream>

#include "StreamCapture.h"
#include "helia/Debug.h"
#include "results/JSONTable.h"

namespace {

class JSONTableTest : public testing::Test {
protected:
  void TearDown() override { Debug::clear(); }
};

// The table lives for the whole process and other tests append to it, so
// the behaviour of a fresh table is checked in a process of its own.
TEST_F(JSONTableTest, FreshTableIsEmptyAndListsOneEntry) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool ok = JSONTable::empty() && JSONTable::size() == 0 &&
                  JSONTable::lastIter() == JSONTable::cend();
        std::ostringstream empty;
        JSONTable::print(empty);
        ok = ok && empty.str() == "JSONTable:  empty\n";
        JSONTable::store("Hugoniot at point: 0.1 0.2", nlohmann::json{{"a", 1}});
        std::ostringstream one;
        JSONTable::print(one);
        ok = ok && one.str() == "JSONTable:\n'Hugoniot at point: 0.1 0.2'\t{\n \"a\": 1\n}\n-----\n";
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(JSONTableTest, SameLabelTwiceGivesTwoEntries) {
  std::size_t const before = JSONTable::size();
  JSONTable::store("Speed", 1.5);
  JSONTable::store("Speed", 2.5);
  EXPECT_EQ(JSONTable::size(), before + 2);
  EXPECT_FALSE(JSONTable::empty());
  ASSERT_NE(JSONTable::lastIter(), JSONTable::cend());
  EXPECT_EQ(JSONTable::lastIter()->first, "Speed");
  EXPECT_EQ(JSONTable::lastIter()->second, 2.5);
  EXPECT_EQ(JSONTable::lastIter() + 1, JSONTable::cend());
  EXPECT_EQ(JSONTable::table()[before].second, 1.5);
}

TEST_F(JSONTableTest, ListingShortensValuesAndTracesStores) {
  Debug::add("JSONTable", "6");
  StreamCapture err(std::cerr);
  JSONTable::store("Label Text", "a rather long text");
  std::string const text = err.str();
  EXPECT_EQ(text.rfind("JSONTable:\nvvvvv table():\n-----\n", 0), 0u) << text;
  // The last block is the new entry, its dump cut after six characters.
  std::string const tail = "'Label Text'\t\"a rat...\n-----\n^^^^^ end table()\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(JSONTableTest, ListingSurvivesTextThatIsNotUTF8) {
  JSONTable::store("bad", std::string("\xff\xfe"));
  std::ostringstream os;
  EXPECT_NO_THROW(JSONTable::print(os));
  EXPECT_NE(os.str().find("'bad'\t\""), std::string::npos);
}

TEST_F(JSONTableTest, ValueKeptAsCompactTextDumpsAsItsTree) {
  // Numbers of every kind (a negative integer, an unsigned one, doubles that
  // need all their digits, a NaN that JSON writes as null), nesting and text.
  nlohmann::json const tree = {{"a_", {1, -2, 3.25, 0.1 + 0.2, 1e-300}},
                               {"name_", "Hugoniot \u00e9"},
                               {"n_", std::uint64_t(18446744073709551615ull)},
                               {"x_", std::numeric_limits<double>::quiet_NaN()},
                               {"e_", nlohmann::json::object()}};
  EXPECT_EQ(JSONTable::compactText(tree), tree.dump());
  nlohmann::json const bad = std::string("a\xff");
  EXPECT_EQ(JSONTable::compactText(bad), bad.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  std::size_t const before = JSONTable::size();
  JSONTable::storeText("Hugoniot at point: 0.1 0.2", JSONTable::compactText(tree));
  ASSERT_EQ(JSONTable::size(), before + 1);
  auto const& value = JSONTable::lastIter()->second;
  EXPECT_TRUE(value.isText());
  EXPECT_EQ(value.textSize(), tree.dump().size());
  for (int indent : {-1, 0, 1, 4})
    EXPECT_EQ(value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace),
              tree.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace))
        << indent;
  EXPECT_EQ(value.dump(-1, ' ', true), tree.dump(-1, ' ', true));
  EXPECT_EQ(value.json().dump(), tree.dump());
  // The listing is the same as for the tree.
  std::ostringstream fromText, fromTree;
  JSONTable::print(fromText);
  JSONTable::store("Hugoniot at point: 0.1 0.2", tree);
  EXPECT_FALSE(JSONTable::lastIter()->second.isText());
  JSONTable::print(fromTree);
  std::string const block = "'Hugoniot at point: 0.1 0.2'\t" + tree.dump(1, ' ') + "\n-----\n";
  EXPECT_EQ(fromText.str().substr(fromText.str().size() - block.size()), block);
  EXPECT_EQ(fromTree.str().substr(fromTree.str().size() - block.size()), block);
}

}  // namespace
