// The input/output option settings "Input Mode", "Text Input Mode" and
// "File Type": names, first values, journal lines, replayed lines and their
// JSON mirror.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "JSONRecorder.h"
#include "StreamCapture.h"
#include "settings/NotifierInserterControl.h"
#include "settings/Primal.h"

namespace {

class InputOutputSettingsTest : public testing::Test {
protected:
  void SetUp() override {
    while (!NotifierInserterControl::stack().empty()) NotifierInserterControl::stack().pop();
  }
  // Made as the input/output control makes them.
  Primal<FileType> fileType_{FileType::Input, ""};
  Primal<InputMode> inputMode_{InputMode::Mouse, ""};
  Primal<TextInputMode> textInputMode_{TextInputMode::Point, ""};
};

TEST_F(InputOutputSettingsTest, NamesAndFirstValues) {
  EXPECT_EQ(fileType_.notifier_.name_, "File Type");
  EXPECT_EQ(inputMode_.notifier_.name_, "Input Mode");
  EXPECT_EQ(textInputMode_.notifier_.name_, "Text Input Mode");
  EXPECT_EQ(inputMode_.notifier_.elementNames_, std::vector<std::string>{"Input Mode"});
  EXPECT_EQ(static_cast<int>(fileType_.value_), 0);
  EXPECT_EQ(static_cast<int>(inputMode_.value_), 0);
  EXPECT_EQ(static_cast<int>(textInputMode_.value_), 0);
  EXPECT_EQ(EnumIO<InputMode>::enum_names(), (std::vector<std::string>{"Mouse", "Text", "TextOnce"}));
  EXPECT_EQ(EnumIO<TextInputMode>::enum_names(), (std::vector<std::string>{"Point", "Speed"}));
  EXPECT_EQ(EnumIO<FileType>::enum_names(), (std::vector<std::string>{"Input", "Output", "Error"}));
}

// A replayed line takes the value's name in any case or its number, and the
// journal and the mirror show the name as stored.
TEST_F(InputOutputSettingsTest, ReplayedLinesJournalAndMirrorTheStoredName) {
  StreamCapture out(std::cout);
  JSONRecorder json;
  std::istringstream line(" textonce");
  EXPECT_TRUE(inputMode_.notifier_.replay(line));
  EXPECT_EQ(inputMode_.value_, InputMode::TextOnce);
  EXPECT_EQ(out.str(), "Input Mode: TextOnce\n");
  ASSERT_EQ(json.entries().size(), 1u);
  EXPECT_EQ(json.entries()[0].first, "Input Mode");
  EXPECT_EQ(json.entries()[0].second, "TextOnce");

  std::istringstream one(" 1");
  textInputMode_.notifier_.replay(one);
  EXPECT_EQ(textInputMode_.value_, TextInputMode::Speed);
}

// A value that names nothing leaves the setting as it was; the replay still
// publishes, so the journal repeats the unchanged value, and the bad value
// is reported.
TEST_F(InputOutputSettingsTest, UnknownValueKeepsTheSetting) {
  textInputMode_.value_ = TextInputMode::Speed;
  for (char const* text : {" 2", " Pointer"}) {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    std::istringstream line(text);
    textInputMode_.notifier_.replay(line);
    EXPECT_EQ(textInputMode_.value_, TextInputMode::Speed) << text;
    EXPECT_EQ(out.str(), "Text Input Mode: Speed\n") << text;
    EXPECT_EQ(countLines(err.str(), "WARNING: "), 1) << text;
  }
}

TEST_F(InputOutputSettingsTest, FileTypeJournalsUnderItsName) {
  StreamCapture out(std::cout);
  fileType_.value_ = FileType::Error;
  fileType_.notifier_.notify();
  EXPECT_EQ(out.str(), "File Type: Error\n");
}

}  // namespace
