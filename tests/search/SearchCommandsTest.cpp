// The closest points, curtains and consults of the Hugoniot loci as the
// application builds and registers them, run through command lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestFiles.h"
#include "InProcessRun.h"
#include "StreamCapture.h"
#include "TamsinModel.h"
#include "TamsinModelResults.h"
#include "TestVectors.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "commands/Parser.h"
#include "commands/QuitCommand.h"
#include "results/Table.h"

namespace {

using V = VecMat::FixedVector<double, 2>;
using test_vectors::vec;


// Distance of x to the nearest segment of polylines of points with coords_,
// with the first point of that segment.
template <class Polylines>
double nearest(V const& x, Polylines const& lines, ViscSignsType* type = nullptr) {
  double best = INFINITY;
  for (auto const& line : lines)
    for (auto a = line.begin(), b = std::next(a); a != line.end() && b != line.end(); ++a, ++b) {
      V const d = b->coords_ - a->coords_;
      double const L2 = d * d;
      double const t = std::clamp(L2 > 0 ? ((x - a->coords_) * d) / L2 : 0.0, 0.0, 1.0);
      double const dist = norm(a->coords_ + t * d - x);
      if (dist < best) {
        best = dist;
        if constexpr (requires { a->viscSignsType_; }) {
          if (type) *type = a->viscSignsType_;
        }
      }
    }
  return best;
}

std::string text(V const& x) {
  std::ostringstream os;
  os << x[0] << ' ' << x[1];
  return os.str();
}

class SearchCommands : public runfiles::TestFolder {
protected:
  static void SetUpTestSuite() { inprocess::sharedRun(); }
  void SetUp() override {
    runfiles::TestFolder::SetUp();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    runfiles::TestFolder::TearDown();
  }
  ZUL& zul() { return inprocess::sharedRun().zul; }
  // Runs command lines as the command loop does, without echo; gives what
  // they wrote on standard error.
  std::string run(std::string const& lines) {
    return inprocess::run(lines);
  }
  // The keys the table gained while f ran.
  std::vector<std::string> addedKeys(std::function<void()> const& f) {
    return inprocess::addedKeys(f);
  }
  // |(G(U) - G(U0)) x (F(U) - F(U0))|: zero on the Hugoniot locus of U0.
  double rhResidual(V const& U0, V const& U) {
    V G0, F0, G, F;
    accumulationAndFlux(zul().consLaw, U0, G0, F0);
    accumulationAndFlux(zul().consLaw, U, G, F);
    V const dG = G - G0, dF = F - F0;
    return std::abs(dG[0] * dF[1] - dG[1] * dF[0]);
  }

  std::filesystem::path old_;
};

}  // namespace

TEST_F(SearchCommands, TheHugoniotClosestPointIsOnTheLocusNearestToTheGuessAndStored) {
  V const u0 = vec(0.2, 0.3), guess = vec(0.3, 0.3);
  EXPECT_EQ(run("Hugoniot at point: 0.2 0.3"), "");
  std::size_t const jsonBefore = JSONTable::size();
  std::string err;
  std::vector<std::string> const keys =
      addedKeys([&] { err = run("Hugoniot Closest Point at point: 0.3 0.3"); });
  EXPECT_EQ(err, "");
  V const x = zul().secondState;
  EXPECT_EQ(zul().clickPoint[0], 0.3);
  // On the locus up to the contour's resolution (nodes 1/126 apart), and
  // no point of the locus nearer to the guess.
  EXPECT_LT(rhResidual(u0, x), 5e-5);
  EXPECT_NEAR(norm(x - guess), nearest(guess, zul().hugoniotCurves.selected()), 1e-12);
  std::string const key = "Hugoniot Closest Point at point: " + text(x);
  EXPECT_EQ(keys, std::vector<std::string>{key});
  ASSERT_EQ(JSONTable::size(), jsonBefore + 1);
  EXPECT_EQ(JSONTable::lastIter()->first, key);
  nlohmann::json const& j = JSONTable::lastIter()->second;
  std::vector<std::string> names;
  for (auto const& item : j.items()) names.push_back(item.key());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"actual_solutionPoint_", "found_", "minDistance_", "name_"}));
  EXPECT_EQ(j.at("name_"), "Hugoniot");
  EXPECT_EQ(j.at("found_"), true);
  EXPECT_DOUBLE_EQ(j.at("minDistance_").get<double>(), norm(x - guess));
  // The found state becomes the current state.
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[0], x[0]);
  EXPECT_TRUE(CurrentStateSpeed<2>::isSpeedSet_());

  // The construction command finds the same point from the guess held.
  zul().secondState = vec(0, 0);
  EXPECT_EQ(run("Closest Hugoniot Point to provided point"), "");
  EXPECT_EQ(zul().secondState[0], x[0]);
  EXPECT_EQ(zul().secondState[1], x[1]);

  // The unclassified locus has its own closest point.
  EXPECT_EQ(run("Unclassified Hugoniot Closest Point at point: 0.3 0.3"), "");
  V const y = zul().secondState;
  EXPECT_LT(rhResidual(u0, y), 5e-5);
  EXPECT_NEAR(norm(y - guess), nearest(guess, zul().unclassifiedHugoniotCurves.selected()), 1e-12);
}

TEST_F(SearchCommands, AHugoniotCurtainRunsTheSurfaceCurveAtEveryKthPointOncePerScene) {
  // The frequency is never 0.
  run("Point Frequency: 10");
  EXPECT_NE(run("Point Frequency: 0").find("WARNING: "), std::string::npos);
  EXPECT_EQ(zul().pointFrequency.value_, 10UL);
  run("Hugoniot at point: 0.2 0.3\nCurtain Surface Curve: Hugoniot\nPoint Frequency: 10");
  EXPECT_EQ(zul().curtainSurfaceCurve.value_, "Hugoniot");
  std::vector<std::string> const keys = addedKeys([&] { run("Hugoniot Curtain at point: 0.3 0.3"); });
  auto const& states = zul().hugoniotCurtain.states();
  ASSERT_GT(states.size(), 10U);
  std::vector<std::string> once;
  for (std::size_t i = 0; i < states.size(); i += 10) once.push_back("Hugoniot at point: " + text(states[i]));
  std::size_t const scenes = zul().resultSceneList.list().size();
  std::vector<std::string> expected;
  for (std::size_t s = 0; s < scenes; ++s) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(keys, expected);

  // Saved: every visited point also writes the file named after the
  // surface curve, which reads back to the same text.
  run("Hugoniot at point: 0.2 0.3\nPoint Frequency: 500\nSave Curtain: 1");
  run("Hugoniot Curtain at point: 0.3 0.3");
  run("Save Curtain: 0\nPoint Frequency: 50\nCurtain Surface Curve: Wave Curve");
  ASSERT_TRUE(std::filesystem::exists("Hugoniot.zul"));
  EXPECT_TRUE(std::filesystem::exists("Hugoniot" + std::to_string(scenes - 1) + ".zul"));
  std::string const saved = runfiles::readFile("Hugoniot.zul");
  EXPECT_EQ(saved.rfind("Hugoniot\n", 0), 0U) << saved.substr(0, 80);
  EXPECT_EQ(run("Read Hugoniot from file: Hugoniot.zul\nSave Hugoniot to file: back"), "");
  EXPECT_EQ(runfiles::readFile("back.zul"), saved);
}

TEST_F(SearchCommands, CurtainSurfaceCurvesOfSeveralWordsRunWholeAndCurtainsDoNotNest) {
  run("Hugoniot at point: 0.2 0.3\nPoint Frequency: 40\nCurtain Surface Curve:   Unclassified Hugoniot ");
  EXPECT_EQ(zul().curtainSurfaceCurve.value_, "Unclassified Hugoniot");
  std::ostringstream journal;
  zul().curtainSurfaceCurve.notifier_.insert(journal);
  EXPECT_EQ(journal.str(), "Curtain Surface Curve: Unclassified Hugoniot\n");
  std::vector<std::string> const keys = addedKeys([&] { run("Unclassified Hugoniot Curtain at point: 0.3 0.3"); });
  ASSERT_FALSE(keys.empty());
  for (auto const& k : keys) EXPECT_EQ(k.rfind("Unclassified Hugoniot at point: ", 0), 0U) << k;

  run("Curtain Surface Curve: Hugoniot Curtain\nPoint Frequency: 1\nHugoniot at point: 0.2 0.3");
  std::string err;
  std::vector<std::string> const nested = addedKeys([&] { err = run("Hugoniot Curtain at point: 0.3 0.3"); });
  std::size_t const first = err.find("WARNING: ");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find("WARNING: ", first + 1), std::string::npos) << err;
  EXPECT_TRUE(nested.empty());
  run("Point Frequency: 50\nCurtain Surface Curve: Wave Curve");
}

TEST_F(SearchCommands, HugoniotSpeedsAreTheShockAndCharacteristicSpeedsAtTheFoundPoint) {
  V const u0 = vec(0.2, 0.3);
  run("Hugoniot at point: 0.2 0.3\nSpeed Display Choices: 111");
  EXPECT_EQ(run("Hugoniot Speeds at points: 0.3 0.3 0.4 0.4"), "");
  V const p = zul().hugoniotSpeeds.startingPoint_;
  EXPECT_LT(rhResidual(u0, p), 5e-5);
  EXPECT_NEAR(norm(p - vec(0.3, 0.3)), nearest(vec(0.3, 0.3), zul().unclassifiedHugoniotCurves.selected()), 1e-12);
  // The law's own numbers: the Rankine-Hugoniot speed and the roots of
  // det(DF - lambda DG) at p.
  ConsLaw<2>::DVec G0, F0, G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  zul().consLaw.evaluate(G0, DG, D2G, F0, DF, D2F, u0, 0);
  zul().consLaw.evaluate(G, DG, D2G, F, DF, D2F, p, 1);
  V const dG = G - G0, dF = F - F0;
  double const sigma = (dF * dG) / (dG * dG);
  double const a = DG(0, 0) * DG(1, 1) - DG(0, 1) * DG(1, 0);
  double const b = -(DF(0, 0) * DG(1, 1) + DF(1, 1) * DG(0, 0) - DF(0, 1) * DG(1, 0) - DF(1, 0) * DG(0, 1));
  double const c = DF(0, 0) * DF(1, 1) - DF(0, 1) * DF(1, 0);
  double const disc = b * b - 4 * a * c;
  ASSERT_GE(disc, 0.0);
  double const l1 = (-b - std::sqrt(disc)) / (2 * a), l2 = (-b + std::sqrt(disc)) / (2 * a);
  double s = 0, ls = 0, lf = 0;
  std::string const t = zul().hugoniotSpeeds.text();
  ASSERT_EQ(std::sscanf(t.c_str(), "σ=%lf, λ_s=%lf, λ_f=%lf", &s, &ls, &lf), 3) << t;
  EXPECT_NEAR(s, sigma, 1e-5 * (1 + std::abs(sigma))) << t;
  EXPECT_NEAR(ls, std::min(l1, l2), 1e-5 * (1 + std::abs(l1))) << t;
  EXPECT_NEAR(lf, std::max(l1, l2), 1e-5 * (1 + std::abs(l2))) << t;
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_[0], p[0]);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, zul().hugoniotSpeeds.speed());

  // The flags choose the items, without a leading separator.
  run("Speed Display Choices: 100\nHugoniot Speeds at points: 0.3 0.3 0.4 0.4");
  EXPECT_EQ(zul().hugoniotSpeeds.text().rfind("λ_f=", 0), 0U) << zul().hugoniotSpeeds.text();
  EXPECT_EQ(zul().hugoniotSpeeds.text().find(','), std::string::npos);
  run("Speed Display Choices: 000\nSpeed: 7\nHugoniot Speeds at points: 0.3 0.3 0.4 0.4");
  EXPECT_EQ(zul().hugoniotSpeeds.text(), "");
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().speed_, zul().hugoniotSpeeds.speed());
  run("Speed Display Choices: 111");
}

TEST_F(SearchCommands, HugoniotClassificationGivesTheTypeAtTheStartOfTheFoundSegment) {
  run("Hugoniot at point: 0.2 0.3");
  for (V const& guess : {vec(0.3, 0.3), vec(0.1, 0.6), vec(0.5, 0.1)}) {
    ViscSignsType type = ViscSignsType::Not_Set;
    double const d = nearest(guess, zul().hugoniotCurves.selected(), &type);
    EXPECT_EQ(run("Hugoniot Classification at points: " + text(guess) + " 0.9 0.9"), "");
    std::ostringstream name;
    name << type;
    EXPECT_EQ(zul().hugoniotSigns.text(), name.str()) << text(guess);
    EXPECT_NEAR(norm(zul().hugoniotSigns.startingPoint_ - guess), d, 1e-12);
  }
}

// The listeners are bound to the searches: a pick from the guess snaps the
// guess onto the locus.
TEST_F(SearchCommands, TheClosestPointListenersSnapTheGuessOntoTheLocus) {
  run("Hugoniot at point: 0.2 0.3\nHugoniot Closest Point at point: 0.35 0.25");
  V const found = zul().secondState;
  zul().clickPoint = vec(0.35, 0.25);
  {
    StreamCapture out(std::cout);
    zul().hugoniotClosestPointListener.process_info();
  }
  EXPECT_EQ(zul().clickPoint[0], found[0]);
  EXPECT_EQ(zul().clickPoint[1], found[1]);
  run("Unclassified Hugoniot Closest Point at point: 0.35 0.25");
  V const unclassified = zul().secondState;
  zul().clickPoint = vec(0.35, 0.25);
  {
    StreamCapture out(std::cout);
    zul().unclassifiedHugoniotClosestPointListener.process_info();
  }
  EXPECT_EQ(zul().clickPoint[0], unclassified[0]);
  EXPECT_EQ(zul().clickPoint[1], unclassified[1]);
}

namespace {

// The closest point of the inflection locus, and the coincidence search,
// which writes the opposite state (also its reference state).
TEST_F(SearchCommands, TheInflectionClosestPointIsOnTheLocusNearestToTheGuess) {
  run("Calculation Mode: General");
  run("Inflection");
  // The states of the inflection lines.
  std::list<std::list<ClassPoint<2>>> lines;
  for (auto const& line : zul().inflectionCurves.selected()) {
    auto& l = lines.emplace_back();
    for (auto const& p : line) l.emplace_back(vec(p.coords_[0], p.coords_[1]), p.shockSpeed_);
  }
  ASSERT_FALSE(lines.empty());
  V const guess = vec(0.3, 0.3);
  std::string const err = run("Inflection Closest Point at point: " + text(guess));
  EXPECT_EQ(err.find("WARNING"), std::string::npos) << err;
  EXPECT_NEAR(norm(zul().secondState - guess), nearest(guess, lines), 1e-9);
  EXPECT_LT(nearest(zul().secondState, lines), 1e-9);
  // The coincidence locus of the law is empty: the search warns.
  run("Coincidence");
  std::string const none = run("Coincidence Closest Point at point: " + text(guess));
  EXPECT_NE(none.find("target curve is empty"), std::string::npos) << none;
  run("Calculation Mode: Model");
}

// The model's results are built on the process's application object: the
// model's slots of the loci of the whole state space are that object's own
// loci or the model's closed forms, never another object's.
TEST(ModelResultsOfAnApplication, TheApplicationObjectGetsItsOwnLociInEverySlot) {
  ZUL& zul = inprocess::sharedRun().zul;
  EXPECT_EQ(&zul.modelResults.zul_, &zul);
  EXPECT_EQ(&zul.modelInflection, &zul.inflection);
  EXPECT_EQ(&zul.modelCoincidence, &dynamic_cast<TamsinModelResults&>(zul.modelResults).coincidence_);
  EXPECT_EQ(&zul.modelBogdanovTakens, &zul.bogdanovTakens);
  EXPECT_EQ(&zul.modelUnclassifiedInflection, &zul.unclassifiedInflection);
}

}  // namespace
