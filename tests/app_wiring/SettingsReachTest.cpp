// Where the run's settings reach, case by case: command lines run in
// process on one application object, as a batch run runs them ("Calculation
// Mode: General" where the model's closed-form locus would not read the
// setting), and each computation that the setting feeds is seen to follow
// it while the others keep their results.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "InProcessSuite.h"
#include "numerics/basics/EigenProblem.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

class SettingsReach : public inprocess::Suite<SettingsReach> {
protected:
  // Runs the lines; they must all succeed.
  void lines(std::string const& text) {
    std::string const err = inprocess::run(text);
    EXPECT_EQ(err.find("ERROR"), std::string::npos) << text << '\n' << err;
  }
};

// Every coordinate of every point of a list of polylines, in order.
template <class Lines>
std::vector<double> coordinates(Lines const& polylines) {
  std::vector<double> all;
  for (auto const& line : polylines)
    for (auto const& p : line)
      for (std::size_t i = 0; i < p.coords_.size(); ++i) all.push_back(p.coords_[i]);
  return all;
}

double distance(V2 const& a, V2 const& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// "Family" reaches the rarefaction curve, whose speed along the curve is the
// eigenvalue of the family chosen, and not the double-sonic loci, which read
// "Left Family" and "Right Family".
TEST_F(SettingsReach, FamilyReachesTheRarefactionCurveAndNotTheDoubleSonicLocus) {
  lines("Calculation Mode: General\nLeft WorkArea Resol.: 2 17 17\nRight WorkArea Resol.: 2 17 17\n"
        "Family: Slow\nUnclassified Double Sonic");
  std::vector<double> const slow = coordinates(zul().unclassifiedDoubleSonic.plCurve());
  ASSERT_FALSE(slow.empty());
  lines("Family: Fast\nUnclassified Double Sonic");
  EXPECT_EQ(coordinates(zul().unclassifiedDoubleSonic.plCurve()), slow);
  lines("Left Family: Slow\nUnclassified Double Sonic");
  EXPECT_NE(coordinates(zul().unclassifiedDoubleSonic.plCurve()), slow);
  lines("Left Family: Fast");

  for (Family const family : {Family::Slow, Family::Fast}) {
    SCOPED_TRACE(static_cast<int>(family));
    lines(std::string("Family: ") + (family == Family::Slow ? "Slow" : "Fast") +
          "\nRarefaction Curve at point: 0.2 0.3");
    auto const& states = zul().rarefactionCurve.states();
    auto const& speeds = zul().rarefactionCurve.speeds();
    ASSERT_GT(states.size(), 5u);
    ASSERT_EQ(states.size(), speeds.size());
    auto s = speeds.begin();
    for (V2 const& u : states) {
      ConsLaw<2>::DVec G, F;
      ConsLaw<2>::DMat DG, DF;
      ConsLaw<2>::Hessians D2G, D2F;
      zul().consLaw.evaluate(G, DG, D2G, F, DF, D2F, u, 1);
      Eigenvalue ev;
      EigenProblem<2>().find_eigenvalue(DF, DG, family, ev);
      EXPECT_NEAR(*s++, ev.real, 1e-8 * std::max(1.0, std::abs(ev.real))) << u;
    }
  }
  lines("Family: Slow\nCalculation Mode: Model\nLeft WorkArea Resol.: 2 127 127\nRight WorkArea Resol.: 2 127 127");
}

// A resolution setting changes the point counts of its own grid only.
TEST_F(SettingsReach, EachResolutionReachesItsOwnGridOnly) {
  ZUL& z = zul();
  struct Grids {
    VecMat::FixedVector<unsigned long, 2> grid, left, right, extension;
    unsigned long parameter, extensionParameter;
    bool operator==(Grids const&) const = default;
  };
  auto now = [&z] {
    return Grids{z.grid.n_points(),        z.leftGrid.n_points(),      z.rightGrid.n_points(),
                 z.extensionGrid.n_points(), z.parameterGrid.n_points()[0], z.extensionParameterGrid.n_points()[0]};
  };
  Grids const initial = now();
  VecMat::FixedVector<unsigned long, 2> const changed = makeVector(17ul, 19ul);
  // The initial counts with one field changed.
  auto with = [&initial](auto Grids::*field, auto value) {
    Grids g = initial;
    g.*field = value;
    return g;
  };
  struct Case {
    char const* line;
    char const* back;
    Grids expected;
  } const cases[] = {
      {"WorkArea Resol.: 2 17 19", "WorkArea Resol.: 2 127 127", with(&Grids::grid, changed)},
      {"Left WorkArea Resol.: 2 17 19", "Left WorkArea Resol.: 2 127 127", with(&Grids::left, changed)},
      {"Right WorkArea Resol.: 2 17 19", "Right WorkArea Resol.: 2 127 127", with(&Grids::right, changed)},
      {"Extension WorkArea Resol.: 2 17 19", "Extension WorkArea Resol.: 2 127 127",
       with(&Grids::extension, changed)},
      {"1D Parameter Resol.: 33", "1D Parameter Resol.: 127", with(&Grids::parameter, 33ul)},
      {"Extension 1D Parameter Resol.: 33", "Extension 1D Parameter Resol.: 127",
       with(&Grids::extensionParameter, 33ul)},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.line);
    lines(c.line);
    EXPECT_TRUE(now() == c.expected);
    lines(c.back);
    EXPECT_TRUE(now() == initial);
  }
}

// "Exclusion Factor 4D" reaches the loci of pairs of states (and not the
// extension of the rarefaction curve), "Exclusion Factor 3D" the extension
// (and not the loci of pairs): a factor that excludes every cube near the
// trivial solution changes what the computation it reaches finds.
TEST_F(SettingsReach, EachExclusionFactorReachesItsOwnDimensionOnly) {
  lines("Calculation Mode: General\nWorkArea Resol.: 2 41 41\n1D Parameter Resol.: 41\n"
        "Left WorkArea Resol.: 2 17 17\nRight WorkArea Resol.: 2 17 17\nRarefaction Curve at point: 0.2 0.3");
  struct Found {
    std::vector<double> extension, doubleSonic, secBif;
  };
  auto all = [&] {
    lines("Unclassified Rarefaction Curve Extension at provided point\nUnclassified Double Sonic\n"
          "Unclassified Secondary Bifurcation");
    return Found{coordinates(zul().rarefactionExtension.extension().plCurve()),
                 coordinates(zul().unclassifiedDoubleSonic.plCurve()), coordinates(zul().unclassifiedSecBif.plCurve())};
  };
  Found const initial = all();
  ASSERT_FALSE(initial.extension.empty());
  ASSERT_FALSE(initial.doubleSonic.empty());
  ASSERT_FALSE(initial.secBif.empty());
  lines("Exclusion Factor 4D: 40");
  Found const wide4D = all();
  EXPECT_EQ(wide4D.extension, initial.extension);
  EXPECT_NE(wide4D.doubleSonic, initial.doubleSonic);
  EXPECT_NE(wide4D.secBif, initial.secBif);
  lines("Exclusion Factor 4D: 2\nExclusion Factor 3D: 40");
  Found const wide3D = all();
  EXPECT_NE(wide3D.extension, initial.extension);
  EXPECT_EQ(wide3D.doubleSonic, initial.doubleSonic);
  EXPECT_EQ(wide3D.secBif, initial.secBif);
  lines("Exclusion Factor 3D: 5\nCalculation Mode: Model\nWorkArea Resol.: 2 127 127\n1D Parameter Resol.: 127\n"
        "Left WorkArea Resol.: 2 127 127\nRight WorkArea Resol.: 2 127 127");
}

// The left wave curve and its extension run forward and the right ones
// backward whatever "Sense" says; the plain wave curve follows "Sense". (The two fixed curves
// set "Family" and "Sense" to their own when they are made.)
TEST_F(SettingsReach, TheLeftAndRightWaveCurvesKeepTheirSenses) {
  for (char const* sense : {"Forward", "Backward"}) {
    SCOPED_TRACE(sense);
    lines(std::string("Sense: ") + sense + "\nWave Curve at point: 0.2 0.3");
    EXPECT_EQ(zul().waveCurve.actualSense(), std::string(sense) == "Forward" ? Sense::Forward : Sense::Backward);
    for (char const* line : {"Left Wave Curve at point: 0.2 0.3", "Right Wave Curve at point: 0.5 0.3"})
      lines(std::string("Sense: ") + sense + "\n" + line);
    EXPECT_EQ(zul().leftWaveCurve.actualSense(), Sense::Forward);
    EXPECT_EQ(zul().rightWaveCurve.actualSense(), Sense::Backward);
    // So do their extensions; the plain wave curve's extension and the
    // others follow "Sense".
    lines(std::string("Sense: ") + sense);
    Sense const chosen = std::string(sense) == "Forward" ? Sense::Forward : Sense::Backward;
    EXPECT_EQ(zul().leftWaveCurveExtension.sense(), Sense::Forward);
    EXPECT_EQ(zul().rightWaveCurveExtension.sense(), Sense::Backward);
    EXPECT_EQ(zul().waveCurveExtension.sense(), chosen);
    EXPECT_EQ(zul().hugoniotExtension.sense(), chosen);
  }
  lines("Sense: Forward\nFamily: Slow");
}

// Every closest-point search guesses from the Guess point and writes the
// second state: searched from two guesses on the same curve it finds, for
// each guess, a point no farther from it than the other guess's point, and
// leaves the Guess point where it was.
TEST_F(SettingsReach, EveryClosestPointGuessesFromTheGuessPointAndWritesTheSecondState) {
  ZUL& z = zul();
  struct Case {
    char const* made;  // the lines that make the searched curve
    char const* search;
    bool oneNearest = false;  // both guesses are nearest to one point of the curve
  } const cases[] = {
      {"Hugoniot at point: 0.2 0.3", "Hugoniot Closest Point"},
      {"Unclassified Hugoniot at point: 0.2 0.3", "Unclassified Hugoniot Closest Point"},
      {"Integral Curve at point: 0.2 0.3", "Integral Curve Closest Point"},
      {"Rarefaction Curve at point: 0.2 0.3", "Rarefaction Curve Closest Point"},
      {"Shock Curve at point: 0.2 0.3", "Shock Curve Closest Point"},
      {"Rarefaction Curve Extension at point: 0.2 0.3", "Rarefaction Curve Extension Closest Point"},
      {"Composite Curve at point: 0.2 0.3", "Composite Curve Closest Point"},
      {"Wave Curve at point: 0.2 0.3", "Wave Curve Closest Point"},
      {"Left Wave Curve at point: 0.2 0.3", "Left Wave Curve Closest Point"},
      {"Right Wave Curve at point: 0.5 0.3", "Right Wave Curve Closest Point"},
      {"Inflection", "Inflection Closest Point"},
      {"Double Sonic", "Double Sonic Closest Point", true},
      {"Secondary Bifurcation", "Secondary Bifurcation Closest Point"},
  };
  lines("WorkArea Resol.: 2 41 41\n1D Parameter Resol.: 41\nLeft WorkArea Resol.: 2 33 33\n"
        "Right WorkArea Resol.: 2 33 33");
  V2 const guesses[] = {makeVector(0.15, 0.15), makeVector(0.3, 0.6)};
  for (auto const& c : cases) {
    SCOPED_TRACE(c.search);
    lines(c.made);
    V2 found[2];
    for (int i = 0; i < 2; ++i) {
      z.clickPoint = guesses[i];
      z.secondState = makeVector(-1.0, -1.0);
      lines(std::string(c.search) + " at provided point");
      found[i] = z.secondState;
      EXPECT_EQ(z.clickPoint, guesses[i]);
      EXPECT_NE(found[i], makeVector(-1.0, -1.0)) << "nothing was written";
    }
    if (!c.oneNearest) {
      EXPECT_NE(found[0], found[1]);
    }
    for (int i = 0; i < 2; ++i)
      EXPECT_LE(distance(found[i], guesses[i]), distance(found[1 - i], guesses[i]) + 1e-9) << found[i];
  }
  lines("WorkArea Resol.: 2 127 127\n1D Parameter Resol.: 127\nLeft WorkArea Resol.: 2 127 127\n"
        "Right WorkArea Resol.: 2 127 127");
}

// The coincidence and Bogdanov-Takens searches take the second state as
// their reference state: a search starts from the answer of the one before
// it, which its reference-state marker shows. (The three-phase law's
// coincidence locus is empty at its default parameters: the search runs on a
// line of the general locus made here.)
TEST_F(SettingsReach, CoincidenceAndBogdanovTakensSearchesStartFromThePreviousAnswer) {
  ZUL& z = zul();
  struct Case {
    char const* locus;
    Coincidence<2>::Curve* curve;
    ClassStateClosestPoint<2>* search;
  } const cases[] = {{"Coincidence", &z.coincidence.plCurve(), &z.coincidenceClosestPoint},
                     {"BogdanovTakens", &z.bogdanovTakens.plCurve(), &z.bogdanovTakensClosestPoint}};
  for (auto const& c : cases) {
    SCOPED_TRACE(c.locus);
    lines(std::string("Calculation Mode: General\n") + c.locus);
    c.curve->clear();
    c.curve->emplace_back();
    for (int i = 0; i <= 10; ++i) {
      ClassPoint<2> p;
      p.coords_ = makeVector(0.1 + 0.05 * i, 0.2 + 0.02 * i);
      c.curve->back().push_back(p);
    }
    z.secondState = makeVector(0.05, 0.05);
    V2 const guesses[] = {makeVector(0.15, 0.15), makeVector(0.5, 0.5)};
    V2 previous = z.secondState;
    for (V2 const& guess : guesses) {
      z.clickPoint = guess;
      lines(std::string(c.locus) + " Closest Point at provided point");
      // The answer lies on the line.
      EXPECT_NEAR(z.secondState[1], 0.2 + 0.4 * (z.secondState[0] - 0.1), 1e-12);
      auto const& markers = c.search->refStateMarkers().points();
      ASSERT_EQ(markers.size(), 1u);
      EXPECT_EQ(markers.front().coords_, previous);
      EXPECT_NE(z.secondState, previous);
      previous = z.secondState;
    }
    c.curve->clear();
  }
  lines("Calculation Mode: Model");
}

// The model hands out objects built on the process's one application
// object: a second one is refused before anything of it is built.
TEST_F(SettingsReach, ASecondApplicationObjectIsRefused) {
  EXPECT_THROW(ZUL(zul().model, io()), std::logic_error);
  EXPECT_EQ(ZUL::constructions(), 1U);
  lines("Family: Fast");
}

}  // namespace
