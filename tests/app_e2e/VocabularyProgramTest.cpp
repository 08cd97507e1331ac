// The whole command vocabulary of the program: a batch run whose input
// switches on the listing of the enrolled command names writes every name
// once on standard error, and the names are exactly those of the data file
// vocabulary.txt, written by hand from the program's command families (one
// point, two points, point and speed, result pairs, save/read groups,
// extension packages, settings with their " at parameters" forms) and kept
// in enrolment order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"

namespace {

// The names of the data file; lines starting with "//" are comments.
std::vector<std::string> expectedNames() {
  return runfiles::dataLines(std::string(ZUL_TEST_DATA_DIR) + "/vocabulary.txt");
}

std::string joined(std::vector<std::string> const& names) {
  std::string s;
  for (auto const& n : names) s += "  '" + n + "'\n";
  return s;
}

class Vocabulary : public runfiles::BatchRun {};

TEST_F(Vocabulary, TheDataFileNamesEachCommandOnce) {
  std::vector<std::string> const names = expectedNames();
  ASSERT_GT(names.size(), 1000U);
  std::map<std::string, int> count;
  for (auto const& n : names) ++count[n];
  std::vector<std::string> twice;
  for (auto const& [n, c] : count)
    if (c != 1) twice.push_back(n);
  EXPECT_TRUE(twice.empty()) << joined(twice);
}

TEST_F(Vocabulary, ABatchRunListsEveryCommandNameOnceAndNoOther) {
  runfiles::writeFile(dir_ / "script", "% SetupCommands\n");
  std::string const command = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                              "/bin/zul' -p batch -r -i script < /dev/null > stdout.txt 2> stderr.txt";
  int const raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  std::string const err = runfiles::withoutHeaderWarning(runfiles::readFile(dir_ / "stderr.txt"));
  EXPECT_EQ(err.find("duplicate product"), std::string::npos);
  EXPECT_EQ(err.find("ERROR"), std::string::npos);

  std::vector<std::string> const listed = runfiles::lines(err);
  std::map<std::string, int> times;
  for (auto const& l : listed) ++times[l];
  std::vector<std::string> const names = expectedNames();
  std::set<std::string> const expected(names.begin(), names.end());

  std::vector<std::string> missing, extra, repeated;
  for (auto const& n : names)
    if (times.count(n) == 0) missing.push_back(n);
  for (auto const& [l, c] : times) {
    if (expected.count(l) == 0) extra.push_back(l);
    else if (c != 1) repeated.push_back(l);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " names not enrolled:\n" << joined(missing);
  EXPECT_TRUE(extra.empty()) << extra.size() << " names not expected:\n" << joined(extra);
  EXPECT_TRUE(repeated.empty()) << "listed more than once:\n" << joined(repeated);
}

}  // namespace
