// A sized text keeps exactly what its writer wrote, whatever room it was
// given, and copies, moves and assignments keep the text and its owner apart.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "results/SizedText.h"

namespace {

SizedText writtenText(std::string const& text, std::size_t room) {
  return SizedText::written(room, [&](char* at) {
    // The writer may use its whole room as scratch.
    std::memset(at, '#', room);
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
  });
}

}  // namespace

TEST(SizedText, KeepsWhatTheWriterWroteInAnyRoom) {
  std::string const big(100000, 'x');
  struct Case {
    std::string text;
    std::size_t room;
  };
  for (Case const& c : {Case{"", 0}, Case{"", 64}, Case{"{}", 2}, Case{"[1,2]", 4096}, Case{big, big.size()},
                        Case{big, 3 * big.size()}, Case{big + "y", 2 * big.size()}}) {
    SizedText const t = writtenText(c.text, c.room);
    EXPECT_EQ(t.size(), c.text.size()) << c.room;
    EXPECT_EQ(t.str(), c.text) << c.room;
  }
}

TEST(SizedText, CopiesAndMovesKeepTheirOwnText) {
  SizedText a("abc");
  SizedText b = a;
  EXPECT_NE(a.view().data(), b.view().data());
  EXPECT_EQ(b.view(), "abc");
  SizedText c(std::string(5000, 'z'));
  b = c;
  EXPECT_EQ(b.str(), std::string(5000, 'z'));
  EXPECT_EQ(a.view(), "abc");
  SizedText const& same = b;
  b = same;
  EXPECT_EQ(b.size(), 5000u);
  SizedText d = std::move(c);
  EXPECT_EQ(d.size(), 5000u);
  EXPECT_EQ(c.size(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from text is empty
  EXPECT_EQ(c.view(), "");
  a = std::move(d);
  EXPECT_EQ(a.str(), std::string(5000, 'z'));
  EXPECT_EQ(d.size(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(d.str(), "");
  EXPECT_EQ(SizedText().view(), "");
}

TEST(SizedTextDeathTest, AWriterPastItsRoomIsAFatalError) {
  // The writer says it went one char past its room (without writing there).
  EXPECT_DEATH(SizedText::written(3, [](char* at) { return at + 4; }), "room");
}
