// The registration of a run as it happens, with the factories' channel on
// ("Quit" first, as the program enrols it):
// the command names arrive in the order of the registration's steps and,
// within each step, in the order of the vocabulary data file of the
// program's end-to-end tests (written from the command families' rows),
// the panel and result factories are filled with their kinds, and nothing
// is built while the names are enrolled.
#include "AppRun.h"
#include "StandaloneStarShapedHugoniot.h"

#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "loci/StandaloneHugoniot.h"
#include "orbits/StandaloneEquilibria.h"
#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/StandaloneSSNConnection.h"
#include "riemann/wavecurve/CompositeCurve.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/IntegralCurve.h"
#include "riemann/wavecurve/RarefactionCurve.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockCurve.h"
#include "riemann/wavecurve/ShockSegment.h"
#include "riemann/wavecurve/WaveCurve.h"

#include "helia/Debug.h"
#include "StreamCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <typeindex>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

// The registration of the process's application object, with the
// factories' channel on.
class Registration : public ::testing::Test {
protected:
  static void SetUpTestSuite() { listing_ = appRun().registrationListing; }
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

// The whole sequence: every name the run enrols and the data file lists comes
// in the data file's order, the settings and the result commands row by row.
// The first place where the two part is reported with its neighbours.
TEST_F(Registration, CommandNamesArriveInTheOrderOfTheRows) {
  std::vector<std::string> const names = enrolledNames(listing_, "Factory");
  std::vector<std::string> expected;
  for (auto const& section : vocabularySections()) expected.insert(expected.end(), section.begin(), section.end());
  std::set<std::string> const enrolled(names.begin(), names.end());
  std::set<std::string> const listed(expected.begin(), expected.end());
  std::vector<std::string> have, want;
  for (auto const& n : names)
    if (listed.count(n)) have.push_back(n);
  for (auto const& n : expected)
    if (enrolled.count(n)) want.push_back(n);
  ASSERT_GT(want.size(), 1400U);
  std::size_t i = 0;
  while (i < have.size() && i < want.size() && have[i] == want[i]) ++i;
  auto around = [i](std::vector<std::string> const& v) {
    std::string s;
    for (std::size_t k = i >= 3 ? i - 3 : 0; k < std::min(v.size(), i + 4); ++k) s += "\n  '" + v[k] + "'";
    return s;
  };
  EXPECT_TRUE(i == have.size() && i == want.size())
      << "the order parts at name " << i << "; enrolled:" << around(have) << "\nexpected:" << around(want);
}

TEST_F(Registration, FillsThePanelAndResultFactories) {
  ZUL& z = appRun().zul;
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

// Each kind made by name is an object of its own class, new at each request.
TEST_F(Registration, EachResultKindIsMadeAnewAsItsClass) {
  struct Kind {
    char const* name;
    std::type_index type;
  };
  Kind const kinds[] = {
      {"Contour Unclassified Hugoniot", typeid(StandaloneContourUnclassifiedHugoniot<2>)},
      {"Hugoniot", typeid(StandaloneHugoniot<2>)},
      {"Equilibria", typeid(StandaloneEquilibria<2>)},
      {"Integral Curve", typeid(IntegralCurve<2>)},
      {"Rarefaction Curve", typeid(RarefactionCurve<2>)},
      {"Shock Curve", typeid(ShockCurve<2>)},
      {"Composite Curve", typeid(CompositeCurve<2>)},
      {"Wave Curve", typeid(WaveCurve<2>)},
      {"RefState Segment", typeid(RefStateSegment<2>)},
      {"Rarefaction Segment", typeid(RarefactionSegment<2>)},
      {"Shock Segment", typeid(ShockSegment<2>)},
      {"Composite Segment", typeid(CompositeSegment<2>)},
      {"SSConnection", typeid(StandaloneSSConnection<2>)},
      {"SSNConnection", typeid(StandaloneSSNConnection<2>)},
      {"Model Unclassified Hugoniot", typeid(StandaloneTamsinUnclassifiedHugoniot)},
  };
  for (Kind const& k : kinds) {
    SCOPED_TRACE(k.name);
    StreamCapture err(std::cerr);
    std::shared_ptr<Result> const first = appRun().zul.resultFactory.create(k.name);
    std::shared_ptr<Result> const second = appRun().zul.resultFactory.create(k.name);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::type_index(typeid(*first)), k.type);
    EXPECT_EQ(std::type_index(typeid(*second)), k.type);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
