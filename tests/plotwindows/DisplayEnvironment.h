#pragma once
// The toolkit and the scene library started on the test run's display before
// the first test of the program.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <kestra/GUI.h>
#include <plenar/Plenar.h>

class DisplayEnvironment : public ::testing::Environment {
public:
  explicit DisplayEnvironment(std::string program) : program_(std::move(program)) {}
  void SetUp() override {
    std::string name = program_;
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    plenar::GUI::init(&argc, argv);
    ASSERT_TRUE(plenar::GUI::hasDisplay());
    EXPECT_EQ(plenar::initPlenar(program_.c_str()), 1);
  }

private:
  std::string program_;
};
