#include "helia/IO.h"
#include "helia/Tee.h"
#include "helia/expect.h"
#include "helia/label.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

using runfiles::readFile;

struct TempDir : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("helia-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

using Redirection = TempDir;

// The copy of standard output keeps receiving while standard output goes to a
// file, and every restore puts back a live buffer.
TEST_F(Redirection, CopyOfStandardOutputSurvivesRedirectionAndRestore) {
  std::stringstream console;  // stands for the terminal
  std::ostream out(console.rdbuf());
  std::ostringstream copy;
  {
    Tee tee(out, copy);
    out << "before\n";
    {
      std::ofstream file(dir / "run.out");
      IO::redirect_ostream(out, file);
      EXPECT_TRUE(IO::isRedirected(out));
      out << "into file\n" << char(255) << "after 255\n";
      out.flush();
      IO::restore_ostream(out);
    }
    out << "back\n";
  }
  out << "no copy\n";
  EXPECT_EQ(console.str(), "before\nback\nno copy\n");
  EXPECT_EQ(copy.str(), std::string("before\ninto file\n") + char(255) + "after 255\nback\n");
  EXPECT_EQ(readFile(dir / "run.out"), std::string("into file\n") + char(255) + "after 255\n");
  EXPECT_FALSE(IO::isRedirected(out));
}

// A relay already on the stream (one that counts the characters, say) stays
// below the copy: a redirection replaces its buffer, so it goes on counting,
// and the end of the copy leaves it on the stream.
TEST_F(Redirection, ARelayBelowTheCopyKeepsSeeingTheRedirectedText) {
  struct Counting : IO::RelayBuf {
    explicit Counting(std::streambuf* next) : next_(next) {}
    std::streambuf* primary() const override { return next_; }
    void primary(std::streambuf* buf) override { next_ = buf; }
    int_type overflow(int_type c) override {
      ++count;
      return next_->sputc(traits_type::to_char_type(c));
    }
    std::streambuf* next_;
    int count = 0;
  };
  std::stringstream console;
  Counting counting(console.rdbuf());
  std::ostream out(&counting);
  std::ostringstream copy;
  std::ostringstream file;
  {
    Tee tee(out, copy);
    IO::redirect_ostream(out, file);
    out << "abc" << std::flush;
    IO::restore_ostream(out);
    out << "d" << std::flush;
  }
  EXPECT_EQ(counting.count, 4);
  EXPECT_EQ(file.str(), "abc");
  EXPECT_EQ(console.str(), "d");
  EXPECT_EQ(copy.str(), "abcd");
  EXPECT_EQ(out.rdbuf(), &counting);
}

// The scope guard of a redirection goes below a copy on the stream, which
// sees the redirected text. Left out of order, a guard that gives back only
// what it still has installed keeps the buffer installed after it, and one
// whose target dies with it gives the stream back its buffer in any case
// (the later guard then leaves the stream alone).
TEST(StreamRedirect, GivesBackTheBufferItReplacedAsItsRuleSays) {
  using Leave = IO::StreamRedirect::Leave;
  for (Leave const leave : {Leave::ifStillInstalled, Leave::always}) {
    std::stringstream console;
    std::ostream out(console.rdbuf());
    std::ostringstream copy, file, other;
    Tee tee(out, copy);
    auto first = std::make_unique<IO::StreamRedirect>(out, file.rdbuf(), leave);
    auto second = std::make_unique<IO::StreamRedirect>(out, other.rdbuf());
    out << "a";
    first.reset();
    out << "b";
    second.reset();
    out << "c" << std::flush;
    bool const always = leave == Leave::always;
    EXPECT_EQ(file.str(), always ? "" : "c");
    EXPECT_EQ(other.str(), always ? "a" : "ab");
    EXPECT_EQ(console.str(), always ? "bc" : "");
    EXPECT_EQ(copy.str(), "abc");
  }

  std::istringstream text("word rest");
  std::string word;
  {
    IO::StreamRedirect const redirect(std::cin, text.rdbuf(), Leave::always);
    std::cin >> word;
  }
  EXPECT_EQ(word, "word");
  EXPECT_NE(std::cin.rdbuf(), text.rdbuf());
}

// A relay installed at the bottom goes right above the buffer the stack
// finally writes into: the copy above writes through it, a redirection
// reaches below it, and each relay gives the stream back its buffer only
// while the stream still writes through it.
TEST_F(Redirection, ARelayAtTheBottomSeesEverythingAndIsGivenBackInTurn) {
  struct Lines : IO::Relay {
    std::streamsize pass(char const* s, std::streamsize n) override {
      for (std::streamsize i = 0; i < n; ++i) count += s[i] == '\n';
      return n;
    }
    int count = 0;
  };
  std::stringstream console;
  std::ostream out(console.rdbuf());
  std::ostringstream copy;
  std::ostringstream file;
  Lines lines;
  {
    Tee tee(out, copy);
    {
      IO::RelayGuard const counting(out, lines, IO::RelayGuard::Place::bottom);
      EXPECT_EQ(lines.next(), console.rdbuf());
      EXPECT_NE(out.rdbuf(), &lines);  // the tee stays on top
      out << "a\n";
      IO::redirect_ostream(out, file);
      out << "b\n" << std::flush;
      IO::restore_ostream(out);
      // The tee is on top: the counter stays where it is when its guard goes.
    }
    EXPECT_EQ(lines.next(), console.rdbuf());
  }
  EXPECT_EQ(lines.count, 2);
  EXPECT_EQ(console.str(), "a\n");
  EXPECT_EQ(file.str(), "b\n");
  EXPECT_EQ(copy.str(), "a\nb\n");
  // The tee gave back what it wrote into: the counter.
  EXPECT_EQ(out.rdbuf(), &lines);
  out.rdbuf(console.rdbuf());
}

// The order in which a run ends: the copy goes first (it gives the stream the
// file it writes into), then the file is restored and closed.
TEST_F(Redirection, RestoreAfterTheCopyIsGone) {
  std::stringstream console;
  std::ostream out(console.rdbuf());
  std::ostringstream copy;
  std::ofstream file(dir / "run.out");
  {
    Tee tee(out, copy);
    IO::redirect_ostream(out, file);
    out << "journal\n";
  }
  out << "still the file\n";
  IO::restore_ostream(out);
  file.close();
  out << "console\n";
  EXPECT_EQ(out.rdbuf(), console.rdbuf());
  EXPECT_EQ(console.str(), "console\n");
  EXPECT_EQ(readFile(dir / "run.out"), "journal\nstill the file\n");
  EXPECT_EQ(copy.str(), "journal\n");
}

// A file stream reopened on another name keeps its buffer: redirecting into
// it again needs no second restore.
TEST_F(Redirection, RedirectingIntoTheSameBufferTwiceRestoresOnce) {
  std::stringstream console;
  std::ostream out(console.rdbuf());
  std::ofstream file(dir / "a.out");
  IO::redirect_ostream(out, file);
  out << "a\n";
  file.close();
  file.open(dir / "b.out");
  IO::redirect_ostream(out, file);
  out << "b\n";
  IO::restore_ostream(out);
  out << "console\n";
  file.close();
  EXPECT_EQ(console.str(), "console\n");
  EXPECT_EQ(readFile(dir / "a.out"), "a\n");
  EXPECT_EQ(readFile(dir / "b.out"), "b\n");
}

TEST_F(Redirection, StandardInputFromAFileIsSeekable) {
  {
    std::ofstream(dir / "in.txt") << "line one\nline two\n";
  }
  EXPECT_FALSE(IO::inputIsSeekable());
  std::ifstream file(dir / "in.txt");
  IO::redirect_input(file);
  EXPECT_TRUE(IO::inputIsRedirected());
  EXPECT_TRUE(IO::inputIsSeekable());
  std::string line;
  std::getline(std::cin, line);
  EXPECT_EQ(line, "line one");
  IO::restore_input();
  EXPECT_FALSE(IO::inputIsRedirected());
  EXPECT_FALSE(IO::inputIsSeekable());
}

TEST(TeeBuffer, FlushAndEndOfFileMarker) {
  std::ostringstream a, b;
  teebuf buf(a.rdbuf(), b.rdbuf());
  using traits = std::char_traits<char>;
  EXPECT_EQ(buf.sputc(char(255)), 255);
  EXPECT_EQ(buf.pubsync(), 0);
  std::ostream os(&buf);
  os << "xy" << std::flush;
  EXPECT_TRUE(os.good());
  EXPECT_EQ(a.str(), std::string(1, char(255)) + "xy");
  EXPECT_EQ(b.str(), a.str());
  (void)traits::eof();
}

TEST(Label, PositionsAfterTheLabelLine) {
  struct Case {
    std::string input, next;
  };
  // Run files write the label without a line end: the first journal line may
  // follow on the label's own line, and is read next.
  for (Case const& c : {Case{"# ZUL 5.1.7\n# Tamsin Model\nPoint: 1 2\n", "Point: 1 2"},
                        Case{"# ZUL 5.1.7\n# Tamsin ModelPoint: 1 2\nErase\n", "Point: 1 2"},
                        Case{"# Tamsin Model   \nErase\n", "Erase"}}) {
    std::istringstream in(c.input);
    in >> label("# Tamsin Model");
    ASSERT_TRUE(in.good()) << c.input;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, c.next) << c.input;
  }
}

TEST(Label, FailsWhenNoLineHoldsTheLabel) {
  std::istringstream in("# ZUL\nPoint: 1 2\n");
  in >> label("# Tamsin Model");
  EXPECT_TRUE(in.fail());
  in.clear();
  std::string rest;
  EXPECT_FALSE(std::getline(in, rest));  // left at the end
}

TEST(Expect, SkipsUpToAndIncludingTheText) {
  struct Case {
    std::string input, text, rest;
  };
  for (Case const& c : {Case{"header Segment 1 2", "Segment", " 1 2"},
                        Case{"aaab rest", "aab", " rest"},       // overlapping prefix
                        Case{"ababac!", "abac", "!"},            // needs the border table
                        Case{"Segment", "Segment", ""}}) {
    std::istringstream in(c.input);
    in >> expect(c.text);
    ASSERT_FALSE(in.fail()) << c.input;
    std::string rest(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(rest, c.rest) << c.input;
  }
}

TEST(Expect, FailsAtEndOfInput) {
  std::istringstream in("no such word here");
  in >> expect("Segment");
  EXPECT_TRUE(in.fail());
  EXPECT_TRUE(in.eof());
  int x = 7;
  in >> x;  // a failed stream reads nothing more
  EXPECT_EQ(x, 7);
}

}  // namespace
