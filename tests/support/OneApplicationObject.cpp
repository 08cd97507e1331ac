// Linked into every test program of the application: at the end of each
// run of the tests the program has built at most one application object,
// and when the program ends it destroys the objects of its run
// (ProcessRun.h).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ProcessRun.h"
#include "app/ZUL.h"

namespace {

std::vector<std::function<void()>>& programEndReleases() {
  static std::vector<std::function<void()>> releases;
  return releases;
}

class ReleaseAtProgramEnd : public testing::EmptyTestEventListener {
  void OnTestProgramEnd(testing::UnitTest const&) override {
    auto& releases = programEndReleases();
    while (!releases.empty()) {
      std::function<void()> const release = std::move(releases.back());
      releases.pop_back();
      release();
    }
  }
};

// Checked after the last test of every repeat, where a failure fails the run.
class AtMostOneApplicationObject : public testing::Environment {
  void TearDown() override {
    EXPECT_LE(ZUL::constructions(), 1U) << "this test process built more than one application object; the model "
                                           "keeps what it built on the first";
  }
};

[[maybe_unused]] bool const oneApplicationObjectChecked = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ReleaseAtProgramEnd);
  testing::AddGlobalTestEnvironment(new AtMostOneApplicationObject);
  return true;
}();

}  // namespace

void inprocess::atProgramEnd(std::function<void()> release) { programEndReleases().push_back(std::move(release)); }
