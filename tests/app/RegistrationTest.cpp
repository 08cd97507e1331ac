// The registration of a run as it happens, with the factories' channel on:
// the command names arrive in the order of the registration's steps (as the
// vocabulary data file of the program's end-to-end tests marks them),
// the panel and result factories are filled with their kinds, and nothing
// is built while the names are enrolled.
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"

#include "Debug.h"
#include "StreamCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RegistrationRun {
  RegistrationRun() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

// The steps of the vocabulary file: the names between two "// Step" lines.
std::vector<std::vector<std::string>> vocabularySections() {
  std::filesystem::path const tests = std::filesystem::path(ZUL_TEST_DATA_DIR).parent_path().parent_path();
  std::ifstream in(tests / "app_e2e" / "data" / "vocabulary.txt");
  EXPECT_TRUE(in.good());
  std::vector<std::vector<std::string>> sections(1);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("// Step", 0) == 0) {
      if (!sections.back().empty()) sections.emplace_back();
    } else if (!line.empty() && line.rfind("//", 0) != 0) {
      sections.back().push_back(line);
    }
  }
  return sections;
}

// The names of the lines "<word><P, D>::enroll(): name = '<name>', ...".
std::vector<std::string> enrolledNames(std::string const& listing, std::string const& word) {
  std::string const head = word + "<P, D>::enroll(): name = '";
  std::vector<std::string> names;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(head, 0) == 0) {
      std::size_t const end = line.find("', creatorMap_[name]", head.size());
      if (end != std::string::npos) names.push_back(line.substr(head.size(), end - head.size()));
    }
  return names;
}

class Registration : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    run_ = std::make_unique<RegistrationRun>();
    Debug::add("Factory");
    {
      StreamCapture err(std::cerr);
      run_->zul.setupCommands();
      listing_ = err.str();
    }
    Debug::remove("Factory");
  }
  static void TearDownTestSuite() { run_.reset(); }

  static inline std::unique_ptr<RegistrationRun> run_;
  static inline std::string listing_;
};

TEST_F(Registration, BuildsNothingAndWarnsOfNothing) {
  EXPECT_EQ(listing_.find("::create()"), std::string::npos);
  EXPECT_EQ(listing_.find("WARNING"), std::string::npos);
  EXPECT_EQ(listing_.find("duplicate product"), std::string::npos);
}

// Each step's names (those the run enrols) come as one block, the blocks in
// the order of the steps.
TEST_F(Registration, CommandNamesArriveStepByStep) {
  std::vector<std::string> const names = enrolledNames(listing_, "Factory");
  ASSERT_GT(names.size(), 1000U);
  std::map<std::string, std::size_t> position;
  for (std::size_t i = 0; i < names.size(); ++i) position.emplace(names[i], i);
  std::size_t previousLast = 0;
  std::string previousName = "(start)";
  for (auto const& section : vocabularySections()) {
    std::size_t first = names.size(), last = 0;
    std::string firstName, lastName;
    for (auto const& n : section) {
      auto const p = position.find(n);
      if (p == position.end()) continue;  // the batch test reports names not enrolled
      if (p->second < first) first = p->second, firstName = n;
      if (p->second >= last) last = p->second, lastName = n;
    }
    if (firstName.empty()) continue;
    EXPECT_GE(first, previousLast) << "'" << firstName << "' comes before '" << previousName << "'";
    previousLast = last;
    previousName = lastName;
  }
}

TEST_F(Registration, FillsThePanelAndResultFactories) {
  ZUL& z = run_->zul;
  std::vector<std::string> const shared = enrolledNames(listing_, "FactoryShared");
  EXPECT_EQ(shared.size(), z.panelFactory.creatorMap_.size() + z.resultFactory.creatorMap_.size());
  EXPECT_EQ(z.panelFactory.creatorMap_.size(), 114U);
  std::vector<std::string> results;
  for (auto const& n : shared)
    if (z.resultFactory.enrolled(n)) results.push_back(n);
  // The application's kinds, then the model's own.
  EXPECT_EQ(results, (std::vector<std::string>{
                         "Contour Unclassified Hugoniot", "Hugoniot", "Equilibria", "Integral Curve",
                         "Rarefaction Curve", "Shock Curve", "Composite Curve", "Wave Curve", "RefState Segment",
                         "Rarefaction Segment", "Shock Segment", "Composite Segment", "SSConnection",
                         "SSNConnection", "Model Unclassified Hugoniot"}));
  EXPECT_EQ(z.resultFactory.creatorMap_.size(), 15U);
  // Every panel has its creator command of the same name.
  for (auto const& [name, creator] : z.panelFactory.creatorMap_)
    EXPECT_TRUE(z.commandFactory.enrolled(name)) << name;
}

}  // namespace
