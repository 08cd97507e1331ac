// Saved-result file names, the companion journal file, reading results back,
// and JSON send and receive through the commands.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "helia/ErrorLines.h"
#include "Fixture.h"
#include "helia/IO.h"
#include "commands/FileCommands.h"
#include "commands/Parser.h"
#include "commands/SendReceiveCommand.h"
#include "results/Makeable.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// A result with a one-line text form.
class TextResult : public Result {
public:
  double value = 0;
  void insert(std::ostream& os) const override {
    if (outputStyle() == OutputStyle::Internal)
      os << "value " << value << '\n';
    else
      insertMatlab(os);
  }
  void insertMatlab(std::ostream& os) const override { os << "value = " << value << ";\n"; }
  void extract(std::istream& is) override {
    std::string word;
    is >> word >> value;
  }
};

class FilesTest : public CommandFixture {
protected:
  FilesTest() : dir_(fs::temp_directory_path() / ("zul-files-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    base_ = (dir_ / "curve").string();
  }
  ~FilesTest() override {
    Makeable::outputStyle() = OutputStyle::Internal;
    fs::remove_all(dir_);
  }
  static std::string slurp(std::string const& name) { return runfiles::readFile(name); }

  fs::path dir_;
  std::string base_;
  TextResult text_;
  std::ostringstream journal_;
};

TEST_F(FilesTest, SavingTwiceCountsAndWritesTheCompanion) {
  SaveToFileCommand save(text_, journal_);
  journal_ << "RefState: 1 2\n";
  text_.value = 1.5;
  save.execute("  " + base_ + " ");
  save.execute(base_);
  EXPECT_EQ(slurp(base_ + ".zul"), "value 1.5\n");
  EXPECT_EQ(slurp(base_ + ".zul.in"), "RefState: 1 2\n");
  EXPECT_TRUE(fs::exists(base_ + "1.zul"));
  EXPECT_TRUE(fs::exists(base_ + "1.zul.in"));
}

TEST_F(FilesTest, CounterSkipsAnExistingCompanion) {
  std::ofstream(base_ + ".zul.in") << "earlier journal\n";
  SaveToFileCommand save(text_, journal_);
  save.execute(base_);
  EXPECT_FALSE(fs::exists(base_ + ".zul"));
  EXPECT_TRUE(fs::exists(base_ + "1.zul"));
  EXPECT_EQ(slurp(base_ + ".zul.in"), "earlier journal\n");
}

TEST_F(FilesTest, OctaveStylesPickTheirExtensionsAndNoCompanion) {
  SaveToFileCommand save(text_, journal_);
  Makeable::outputStyle() = OutputStyle::MatlabData;
  save.execute(base_);
  save.execute(base_);
  Makeable::outputStyle() = OutputStyle::MatlabProgram;
  save.execute(base_);
  EXPECT_EQ(slurp(base_ + ".txt"), "value = 0;\n");
  EXPECT_TRUE(fs::exists(base_ + "1.txt"));
  EXPECT_TRUE(fs::exists(base_ + ".m"));
  EXPECT_FALSE(fs::exists(base_ + ".txt.in"));
}

TEST_F(FilesTest, ReadingBackAndFileErrors) {
  std::ofstream(base_ + ".zul") << "value 2.5\n";
  ReadFromFileCommand read(text_);
  read.execute(base_ + ".zul");
  EXPECT_EQ(text_.value, 2.5);
  testing::internal::CaptureStderr();
  read.execute(base_ + ".missing");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: cannot open '" + base_ + ".missing'\n");
  SaveToFileCommand save(text_, journal_);
  testing::internal::CaptureStderr();
  save.execute((dir_ / "no" / "such" / "dir").string());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR: cannot open '"), std::string::npos);
  // A result without a text form reads and writes nothing, and says so on a
  // line that fails: the save leaves no file, empty or not.
  TestResult plain;
  ReadFromFileCommand readPlain(plain);
  std::size_t const before = ErrorLines::count();
  testing::internal::CaptureStderr();
  readPlain.execute(base_ + ".zul");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Reading objects of type Test is not implemented\n");
  SaveToFileCommand savePlain(plain, journal_);
  testing::internal::CaptureStderr();
  savePlain.execute(base_ + "plain");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Saving objects of type Test is not implemented\n");
  EXPECT_EQ(ErrorLines::count(), before + 2);
  EXPECT_FALSE(fs::exists(base_ + "plain.zul"));
  EXPECT_FALSE(fs::exists(base_ + "plain.zul.in"));
}

// A name that the file system rejects (too long once the extension and the
// companion's ".in" are added, a loop of symbolic links on the way, a
// component that is a plain file) is refused at once with one counted error
// line that names the file and the reason; nothing is written.
TEST_F(FilesTest, ANameTheFileSystemRejectsIsRefusedOnce) {
  fs::create_symlink("loop", dir_ / "loop");
  std::ofstream(dir_ / "plain") << "x\n";
  struct Case {
    std::string base, reason;
  } const cases[] = {
      {(dir_ / std::string(249, 'n')).string(), "File name too long"},
      {(dir_ / "loop" / "curve").string(), "Too many levels of symbolic links"},
      {(dir_ / "plain" / "curve").string(), "Not a directory"},
  };
  SaveToFileCommand save(text_, journal_);
  for (auto const& c : cases) {
    auto const before = Parser::failedLines().load();
    testing::internal::CaptureStderr();
    save.execute(c.base);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Parser::failedLines().load(), before + 1) << c.reason;
    EXPECT_EQ(err.rfind("ERROR: cannot open '" + c.base, 0), 0U) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] auto const& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2U);  // the link and the plain file
}

TEST_F(FilesTest, JsonSendAndReceiveOfASetting) {
  Primal<V2> refStateSetting("RefState", v2(0.1, 0.2), {"sw", "so"});
  SendCommand<V2> send(refStateSetting);
  ReceiveCommand<V2> receive(refStateSetting);
  std::string const file = (dir_ / "state.json").string();
  send.execute(file);
  EXPECT_EQ(slurp(file), nlohmann::json(v2(0.1, 0.2)).dump() + "\n");
  testing::internal::CaptureStderr();
  send.execute(" - ");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), nlohmann::json(v2(0.1, 0.2)).dump() + "\n");

  std::istringstream in(nlohmann::json(v2(0.5, 0.75)).dump() + "\n");
  IO::redirect_input(in);
  testing::internal::CaptureStdout();
  receive.execute("-");
  std::string const journal = testing::internal::GetCapturedStdout();
  IO::restore_input();
  EXPECT_EQ(refStateSetting.value_, (v2(0.5, 0.75)));
  // The value read follows its line in the journal, so that it replays.
  EXPECT_EQ(journal, nlohmann::json(v2(0.5, 0.75)).dump() + "\nRefState: 0.5 0.75\n");

  testing::internal::CaptureStdout();
  receive.execute(file);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "RefState: 0.1 0.2\n");
  EXPECT_EQ(refStateSetting.value_, (v2(0.1, 0.2)));

  // A port target receives nothing and changes nothing.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  receive.execute("port_50051");
  testing::internal::GetCapturedStdout();
  std::string const err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("WARNING: "), std::string::npos);
  EXPECT_EQ(refStateSetting.value_, (v2(0.1, 0.2)));
}

}  // namespace
