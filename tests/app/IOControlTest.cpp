/*
 * Drives the redirection of standard input, output and error to files through the settings of an
 * IOControl. A test stores a file name in a setting and notifies; the control then opens the file
 * or refuses it, and a refusal shows as one error line and a setting emptied again. The streams
 * and the working directory belong to the whole process, so order matters: a capture spanning the
 * control's life is declared before it and outlives it, and files are read once the control has
 * closed them or the stream is flushed.
 */
#include "app/IOControl.h"
#include "settings/Version.h"
#include "helia/IO.h"

#include "StreamCapture.h"
#include "RunFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using runfiles::readFile;
using runfiles::writeFile;
using Capture = StreamCapture;

// Storing the value has no effect by itself; notify() makes the control act, and it has finished
// when this returns. The setting may then hold "" instead of the value, if the name was refused.
void set(Primal<std::string>& setting, std::string const& value) {
  setting.value_ = value;
  setting.notifier_.notify();
}

std::string const LABEL = "# Test Model";

// A fresh folder per test, the working directory while the test runs.
class IOControlTest : public runfiles::TestFolder {
protected:
  void SetUp() override {
    // Comes first because dir_, used below, belongs to the base class.
    TestFolder::SetUp();
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Leaves the folder before the base class cleans up, so the process does not stand in a folder
    // that may be removed.
    fs::current_path(old_);
    TestFolder::TearDown();
  }
  fs::path old_;
};

// What standard error receives while `action` runs.
template <class Action>
std::string errorsOf(Action action) {
  // Local, so it covers the action alone; the text is copied out before the capture ends.
  Capture capture(std::cerr);
  action();
  return capture.str();
}

}  // namespace

TEST_F(IOControlTest, OutputFileBeginsWithHeaderAndLabelLineThenTheJournal) {
  Capture out(std::cout);
  {
    IOControl io;
    // Set before the file name, so that the label is there when the file gets its header.
    io.fileHandler.label_ = LABEL;
    set(io.outputFilename, "run.out");
    std::cout << "Hugoniot at point: 0.2 0.3" << std::endl;
    EXPECT_EQ(io.fileHandler.outputFilename(), "run.out");
    // The copy of standard output keeps receiving while it is redirected.
    EXPECT_NE(io.outputStream.str().find("Hugoniot at point: 0.2 0.3\n"), std::string::npos);
  }
  std::cout << "after" << std::flush;
  // The notice "Output Filename: run.out" is missing here because it is printed before the switch,
  // to the stream then in force.
  EXPECT_EQ(readFile("run.out"), "# " + versionString() + "\n" + LABEL + "\nHugoniot at point: 0.2 0.3\n");
  // Standard output is back where it was: the journal line of the setting and
  // the text written after the control was destroyed.
  EXPECT_EQ(out.str(), "Output Filename: run.out\nafter");
}

// A round trip: the first control writes version line, label line and one journal line; the second
// skips the two header lines, so the first read gives the third line.
TEST_F(IOControlTest, AnOutputFileReadBackStartsWithItsFirstJournalLine) {
  Capture out(std::cout);
  {
    IOControl io;
    io.fileHandler.label_ = LABEL;
    set(io.outputFilename, "first.out");
    std::cout << "Sense: Backward\n";
  }
  IOControl io;
  io.fileHandler.label_ = LABEL;
  set(io.inputFilename, "first.out");
  std::string line;
  ASSERT_TRUE(std::getline(std::cin, line));
  EXPECT_EQ(line, "Sense: Backward");
  // The same name again neither reopens nor repositions the input.
  io.inputFilename.notifier_.notify();
  // The file holds a single journal line, so this read meets the end; a reopened or rewound input
  // would give "Sense: Backward" again.
  EXPECT_FALSE(std::getline(std::cin, line));
}

// The files must be compared before opening, since opening for output would empty the input.
// Comparing names as text is not enough: all three aliases lead to in.txt.
TEST_F(IOControlTest, OutputOrErrorFileThatIsTheInputFileIsRefusedAndTheInputKept) {
  std::string const content = "# " + versionString() + "\n" + LABEL + "\nSense: Forward\n";
  writeFile("in.txt", content);
  fs::create_directories("sub");
  // A relative link target is looked up from the link's own folder, where "in.txt" would mean
  // sub/in.txt; hence the path through dir_.
  fs::create_symlink(dir_ / "in.txt", "sub/link.txt");
  fs::create_hard_link("in.txt", "hard.txt");
  Capture out(std::cout);
  IOControl io;
  io.fileHandler.label_ = LABEL;
  set(io.inputFilename, "in.txt");
  ASSERT_EQ(io.fileHandler.inputFilename(), "in.txt");
  // Other names of the same file: a path with "./", a symbolic and a hard link.
  struct Case {
    Primal<std::string>* setting;
    std::string name;
    std::string purpose;
  };
  for (Case const& c : {Case{&io.outputFilename, "./in.txt", "output"},
                        Case{&io.outputFilename, "sub/link.txt", "output"},
                        Case{&io.outputFilename, "hard.txt", "output"},
                        Case{&io.errorFilename, "in.txt", "error capture"}}) {
    std::string const err = errorsOf([&] { set(*c.setting, c.name); });
    // Comparing the whole text also shows that emptying the setting adds no second error.
    EXPECT_EQ(err, "ERROR: " + c.purpose + " file '" + c.name + "' is the input file\n");
    EXPECT_EQ(c.setting->value_, "");
    EXPECT_EQ(readFile("in.txt"), content);
  }
  // The input still reads from its first journal line.
  std::string line;
  ASSERT_TRUE(std::getline(std::cin, line));
  EXPECT_EQ(line, "Sense: Forward");
  // Another file is fine.
  set(io.outputFilename, "other.out");
  EXPECT_EQ(io.fileHandler.outputFilename(), "other.out");
}

TEST_F(IOControlTest, AnInputFileThatCannotBeOpenedIsRefusedWithoutAJournalLine) {
  Capture out(std::cout);
  IOControl io;
  // The error goes to the inner capture and the journal line to the outer one, so each can be
  // checked exactly.
  std::string const err = errorsOf([&] { set(io.inputFilename, "missing.txt"); });
  EXPECT_EQ(err, "ERROR: cannot open 'missing.txt' for input; cwd = '" + fs::current_path().string() + "'\n");
  EXPECT_EQ(io.inputFilename.value_, "");
  // Only the line of the change itself, none for the clearing.
  EXPECT_EQ(out.str(), "Input Filename: missing.txt\n");
}

TEST_F(IOControlTest, ErrorCaptureInAMissingFolderIsRefused) {
  Capture out(std::cout);
  IOControl io;
  // Opening a file for writing does not create its folder, so the open fails.
  std::string const err = errorsOf([&] { set(io.errorFilename, "nowhere/err.txt"); });
  EXPECT_EQ(err, "ERROR: cannot open 'nowhere/err.txt' for error capture; cwd = '" +
                     fs::current_path().string() + "'\n");
  EXPECT_EQ(io.errorFilename.value_, "");
}

TEST_F(IOControlTest, ErrorCaptureFileReceivesStandardErrorAfterItsHeader) {
  Capture out(std::cout);
  Capture err(std::cerr);
  {
    IOControl io;
    io.fileHandler.label_ = LABEL;
    set(io.errorFilename, "err.txt");
    std::cerr << "WARNING: something\n";
  }
  std::cerr << "back";
  EXPECT_EQ(readFile("err.txt"), "# " + versionString() + "\n" + LABEL + "\nWARNING: something\n");
  // Only "back" arrives: the warning went to the file alone.
  EXPECT_EQ(err.str(), "back");
}

// Each change notice goes to the output in force before the change. So "Output Filename: b.out"
// ends a.out, the notice with the empty name ends b.out, and the one for a.out reaches the
// captured standard output.
TEST_F(IOControlTest, ANewOutputNameClosesTheOldFileAndAnEmptyNameGivesStandardOutputBack) {
  Capture out(std::cout);
  IOControl io;
  io.fileHandler.label_ = LABEL;
  set(io.outputFilename, "a.out");
  std::cout << "in a\n";
  set(io.outputFilename, "b.out");
  std::cout << "in b\n";
  std::string const header = "# " + versionString() + "\n" + LABEL + "\n";
  {
    Capture capture(std::cerr);
    set(io.outputFilename, "");
    // The empty name is reported like any failed open, yet b.out is given up and standard output
    // returns.
    EXPECT_EQ(capture.str(), "ERROR: cannot open '' for output; cwd = '" + fs::current_path().string() + "'\n");
  }
  std::cout << "terminal\n" << std::flush;
  EXPECT_EQ(readFile("a.out"), header + "in a\nOutput Filename: b.out\n");
  EXPECT_EQ(readFile("b.out"), header + "in b\nOutput Filename: \n");
  EXPECT_EQ(out.str(), "Output Filename: a.out\nterminal\n");
  EXPECT_EQ(io.outputFilename.value_, "");
}

TEST_F(IOControlTest, AnInputWithoutItsLabelIsWarnedAndReadable) {
  writeFile("plain.txt", "Sense: Both\n");
  Capture out(std::cout);
  IOControl io;
  io.fileHandler.label_ = LABEL;
  std::string const err = errorsOf([&] { set(io.inputFilename, "plain.txt"); });
  EXPECT_EQ(err, "WARNING: '" + LABEL + "' line is missing from the input file\n");
  // Looking for a label that is not there runs to the end of the file; the stream must be cleared
  // and rewound afterwards, or this and the read below would fail.
  EXPECT_TRUE(std::cin.good());
  // The whole file is read, from its first line.
  std::string line;
  ASSERT_TRUE(std::getline(std::cin, line));
  EXPECT_EQ(line, "Sense: Both");
}

// As a signed char, 255 is -1, the usual end-of-file value. A stream buffer that passes it on
// unconverted seems to report failure, and std::cout goes bad.
TEST_F(IOControlTest, AByteOf255ReachesTheFileAndTheCopy) {
  Capture out(std::cout);
  IOControl io;
  std::cout << char(255) << "x" << std::flush;
  EXPECT_TRUE(std::cout.good());
  EXPECT_EQ(out.str(), std::string(1, char(255)) + "x");
  EXPECT_EQ(io.outputStream.str(), std::string(1, char(255)) + "x");
}

TEST_F(IOControlTest, SettingsCarryTheirNamesAndFirstValues) {
  IOControl io;
  // The same words open the journal lines, as in "Input Filename: missing.txt".
  EXPECT_EQ(io.inputFilename.notifier_.search_string(), "Input Filename");
  EXPECT_EQ(io.outputFilename.notifier_.search_string(), "Output Filename");
  EXPECT_EQ(io.errorFilename.notifier_.search_string(), "Error Filename");
  EXPECT_EQ(io.fileType.notifier_.search_string(), "File Type");
  EXPECT_EQ(io.inputMode.notifier_.search_string(), "Input Mode");
  EXPECT_EQ(io.textInputMode.notifier_.search_string(), "Text Input Mode");
  EXPECT_EQ(io.ignoreInputPanels.notifier_.search_string(), "Ignore Input Panels");
  EXPECT_EQ(io.omitOutputPanels.notifier_.search_string(), "Omit Output Panels");
  EXPECT_EQ(io.fileType.value_, FileType::Input);
  EXPECT_EQ(io.inputMode.value_, InputMode::Mouse);
  EXPECT_EQ(io.textInputMode.value_, TextInputMode::Point);
  EXPECT_FALSE(io.ignoreInputPanels.value_);
  EXPECT_TRUE(io.omitOutputPanels.value_);
}

TEST_F(IOControlTest, AnInputFileThatIsAnOpenRunFileIsRefused) {
  Capture out(std::cout);
  Capture err(std::cerr);
  IOControl io;
  io.fileHandler.label_ = LABEL;
  set(io.outputFilename, "run.out");
  set(io.errorFilename, "run.err");
  std::string const before = readFile("run.out");
  set(io.inputFilename, "./run.out");
  set(io.inputFilename, "run.err");
  EXPECT_EQ(io.inputFilename.value_, "");
  // Checks that std::cin itself was left alone, not just that the name was emptied.
  EXPECT_FALSE(IO::inputIsRedirected());
  std::cout << std::flush;
  // The control is still alive and its files open, so buffered text must be flushed before
  // reading.
  std::cerr << std::flush;
  // The refusals land in run.err because standard error is already redirected there.
  EXPECT_NE(readFile("run.err").find("ERROR: input file './run.out' is the output file\n"), std::string::npos);
  EXPECT_NE(readFile("run.err").find("ERROR: input file 'run.err' is the error capture file\n"), std::string::npos);
}

TEST_F(IOControlTest, AnOutputFileIsNeverTruncatedByAnotherOfItsNames) {
  Capture out(std::cout);
  Capture err(std::cerr);
  std::string const header = "# " + versionString() + "\n" + LABEL + "\n";
  {
    IOControl io;
    io.fileHandler.label_ = LABEL;
    set(io.outputFilename, "run.out");
    std::cout << "first\n";
    // Another name of the same file: it stays open, nothing is lost.
    set(io.outputFilename, "./run.out");
    // The handler takes over the new spelling although the file is not reopened.
    EXPECT_EQ(io.fileHandler.outputFilename(), "./run.out");
    std::cout << "second\n";
    // The error capture may not truncate it either.
    set(io.errorFilename, "run.out");
    EXPECT_EQ(io.errorFilename.value_, "");
    std::cout << "third\n";
  }
  // Both notices and all three texts stand in order after one header; a truncating reopen would
  // have lost "first".
  EXPECT_EQ(readFile("run.out"), header + "first\nOutput Filename: ./run.out\nsecond\nError Filename: run.out\n"
                                 "third\n");
  EXPECT_NE(err.str().find("ERROR: error capture file 'run.out' is the output file\n"), std::string::npos);
}
