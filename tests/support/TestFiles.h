#pragma once
// Files in tests: files read and written whole, the lines of a text, and a
// folder of its own for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace runfiles {

// The whole content of a file (empty if it cannot be read).
inline std::string readFile(std::filesystem::path const& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(std::filesystem::path const& p, std::string const& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

inline std::vector<std::string> lines(std::string const& text) {
  std::vector<std::string> result;
  std::istringstream is(text);
  for (std::string line; std::getline(is, line);) result.push_back(line);
  return result;
}

// The lines of a data file that are neither empty nor comments (lines that
// begin with `comment`), in their order.
inline std::vector<std::string> dataLines(std::filesystem::path const& p, std::string const& comment = "//") {
  std::vector<std::string> result;
  for (auto& line : lines(readFile(p)))
    if (!line.empty() && line.rfind(comment, 0) != 0) result.push_back(std::move(line));
  return result;
}

// A fresh folder for the running test, removed afterwards.
class TestFolder : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zul_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

}  // namespace runfiles
