// The three-phase model's hooks and widget creators in one in-process run:
// which names they enrol (and that the application's crossings with the
// secondary-bifurcation locus are left out), the settings commands of the
// secondary-bifurcation loci and of the capillarity form with their journal
// lines, and the model's closed-form locus of a state of its own behind a
// standalone Hugoniot locus, which runs it under "Model" and the contour
// under "General".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <unistd.h>

#include "HugoniotFixtures.h"
#include "TestFiles.h"
#include "TestVectors.h"
#include "InProcessSuite.h"
#include "StandaloneStarShapedHugoniot.h"
#include "TamsinModelExtra.h"
#include "TamsinModelResults.h"
#include "TamsinModelWidgetsCreators.h"
#include "TransitionalRiemannProblem.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "loci/StandaloneHugoniot.h"
#include "riemann/wavecurve/WaveCurveRiemannProblem.h"

namespace {


struct Written {
  std::string out, err;
};

class ModelCommands : public inprocess::Suite<ModelCommands> {
protected:
  // Runs the lines as the command loop does; what they wrote.
  static Written run(std::string const& lines) {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    Parser::parse_line(lines, false, true);
    return {out.str(), err.str()};
  }
  TamsinModelResults& results() { return dynamic_cast<TamsinModelResults&>(zul().modelResults); }
  TamsinModelExtra& extra() { return dynamic_cast<TamsinModelExtra&>(zul().modelExtra); }
};

bool contains(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

// Along the states and speeds of a Riemann solution the speeds never
// decrease, and each shock (a speed equal to the next one, between distinct
// states) satisfies the Rankine-Hugoniot condition within bound(k, |F1 - F0|)
// for the shock from states[k] to states[k + 1]. Gives the number of shocks.
template <class Bound>
std::size_t expectRisingSpeedsAndShockJumps(ConsLaw<2> const& law, std::vector<V2> const& states,
                                            std::vector<double> const& speeds, Bound const& bound) {
  using V = V2;
  auto const fluxes = [&](V const& U, V& G, V& F) {
    ConsLaw<2>::DMat DG, DF;
    ConsLaw<2>::Hessians D2G, D2F;
    law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
  };
  std::size_t shocks = 0;
  for (std::size_t k = 0; k + 1 < speeds.size(); ++k) {
    EXPECT_GE(speeds[k + 1] - speeds[k], -1e-9) << k;
    if (speeds[k + 1] != speeds[k] || norm(states[k + 1] - states[k]) < 1e-9) continue;
    V G0, F0, G1, F1;
    fluxes(states[k], G0, F0);
    fluxes(states[k + 1], G1, F1);
    double const limit = bound(k, norm(F1 - F0));
    EXPECT_LT(norm(speeds[k] * (G1 - G0) - (F1 - F0)), limit)
        << k << " " << states[k] << " " << states[k + 1] << " bound " << limit;
    ++shocks;
  }
  return shocks;
}

TEST_F(ModelCommands, TheHooksEnrolTheModelsNamesAndLeaveOutTheApplicationsCrossings) {
  for (char const* name : {"Sec. Bif. Line Label", "Sec. Bif. Sense", "Capillarity Form", "Vary Parameters in Table"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  // Settings of one value have no " at parameters" form.
  for (char const* name : {"Sec. Bif. Line Label at parameters", "Sec. Bif. Sense at parameters",
                           "Capillarity Form at parameters"})
    EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
  for (char const* side : {"Left", "Right"}) {
    std::string const n = std::string(side) + " Wave Curve Sec. Bif. Intersection";
    for (std::string const& name : {n, "Redraw " + n, n + " at point", n + " at provided point"})
      EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
  }
  // The line is refused: the first such line of the process has the
  // factory warn of the unknown product, and the command store keeps the
  // command that does nothing for the later ones.
  static int lines = 0;
  Written const w = run("Left Wave Curve Sec. Bif. Intersection");
  if (lines++ == 0)
    EXPECT_TRUE(contains(w.err, "unrecognized product 'Left Wave Curve Sec. Bif. Intersection'")) << w.err;
  else
    EXPECT_EQ(w.err, "");
  {
    StreamCapture err(std::cerr);
    std::unique_ptr<Command> const made = zul().commandFactory.create("Left Wave Curve Sec. Bif. Intersection");
    EXPECT_NE(dynamic_cast<UnrecognizedCommand*>(made.get()), nullptr);
    EXPECT_TRUE(contains(err.str(), "unrecognized product 'Left Wave Curve Sec. Bif. Intersection'")) << err.str();
  }
  // The base line of the transitional computations.
  EXPECT_EQ(extra().baseLine_.notifier_.name_, "Secondary Bifurcation Base Line");
  EXPECT_EQ(extra().baseLine_.value_, TamsinSecBifBaseLine::GasBaseLine_GD);
  // The widget creators: the model's own four, the application's two.
  ModelWidgetsCreatorsBase const& creators = zul().modelWidgetsCreators;
  EXPECT_NE(dynamic_cast<TamsinModelWidgetsCreators const*>(&creators), nullptr);
  EXPECT_EQ(typeid(creators.modelBifurcationLociWidgetsCreator()), typeid(TamsinModelBifurcationLociWidgetsCreator));
  EXPECT_EQ(typeid(creators.modelTransWidgetsCreator()), typeid(TamsinModelTransWidgetsCreator));
  EXPECT_EQ(typeid(creators.modelViscWidgetsCreator()), typeid(TamsinModelViscWidgetsCreator));
  EXPECT_EQ(typeid(creators.modelWaveCurvesWidgetsCreator()), typeid(TamsinModelWaveCurvesWidgetsCreator));
  EXPECT_EQ(typeid(creators.modelConsLawWidgetsCreator()), typeid(ModelConsLawWidgetsCreator));
  EXPECT_EQ(typeid(creators.modelTransitionalPanelCreator()), typeid(ModelTransitionalPanelCreator));
}

// After a left wave curve, its crossing with the base lines nearest to a
// point goes into the second state, on one of the three lines from a vertex
// through the umbilic point, and nothing is stored; the group's four names
// are enrolled for both curves.
TEST_F(ModelCommands, TheWaveCurveCrossingOfTheBaseLinesGoesIntoTheSecondState) {
  for (char const* side : {"Left", "Right"}) {
    std::string const n = std::string(side) + " Wave Curve Sec. Bif. Lines Intersection";
    for (std::string const& name : {n, "Redraw " + n, n + " at point", n + " at provided point"})
      EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  }
  run("Family: Slow\nSense: Forward\nLeft Wave Curve at point: 0.2 0.3");
  zul().secondState = VecMat::makeVector(-1.0, -1.0);
  std::vector<std::string> keys;
  Written w;
  keys = inprocess::addedKeys([&] { w = run("Left Wave Curve Sec. Bif. Lines Intersection at point: 0.2 0.2"); });
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(w.err.find("ERROR"), std::string::npos) << w.err;
  auto const& law = dynamic_cast<TamsinConsLaw const&>(zul().consLaw);
  double const sum = law.muw() + law.muo() + law.mug();
  auto const U = VecMat::makeVector(law.muw() / sum, law.muo() / sum);
  auto const x = zul().secondState;
  ASSERT_GE(x[0], 0.0) << "a crossing was found";
  double const nearest = std::min({lineDistance(x, VecMat::makeVector(0.0, 0.0), U),
                                   lineDistance(x, VecMat::makeVector(1.0, 0.0), U),
                                   lineDistance(x, VecMat::makeVector(0.0, 1.0), U)});
  EXPECT_LT(nearest, 1e-8) << x;
  EXPECT_LT(std::hypot(x[0] - 0.2, x[1] - 0.2), 0.2) << x;
}

// "Transitional Riemann Problem" after both wave curves and both crossings:
// the three groups' entries join into one solution from UL to UR across the
// gas line, speeds never decrease, and every shock (two entries of one
// speed) satisfies the Rankine-Hugoniot condition
//   s (G(U1) - G(U0)) = F(U1) - F(U0);
// nothing is stored.
TEST_F(ModelCommands, TransitionalRiemannProblemJoinsTheGroupsAcrossTheGasLine) {
  EXPECT_TRUE(zul().commandFactory.enrolled("Transitional Riemann Problem"));
  auto const UL = VecMat::makeVector(0.2, 0.3), UR = VecMat::makeVector(0.6, 0.3);
  run("Left Wave Curve at point: 0.2 0.3\nRight Wave Curve at point: 0.6 0.3\n"
      "Left Wave Curve Sec. Bif. Lines Intersection at point: 0.26 0.26\n"
      "Right Wave Curve Sec. Bif. Lines Intersection at point: 0.45 0.45");
  ASSERT_TRUE(extra().leftCrossings_.interpPointPtr());
  ASSERT_TRUE(extra().rightCrossings_.interpPointPtr());
  Written w;
  std::vector<std::string> const keys = inprocess::addedKeys([&] { w = run("Transitional Riemann Problem"); });
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(w.err.find("ERROR"), std::string::npos) << w.err;
  EXPECT_EQ(w.err.find("incompatible"), std::string::npos) << w.err;
  TransitionalRiemannProblem const& problem = extra().transitionalRiemannProblem_;
  using V = VecMat::FixedVector<double, 2>;
  std::vector<V> states;
  std::vector<double> speeds;
  for (WaveGroupBase<2> const* g :
       {static_cast<WaveGroupBase<2> const*>(&problem.leftWaveGroup()),
        static_cast<WaveGroupBase<2> const*>(&problem.transitionalWaveGroup()),
        static_cast<WaveGroupBase<2> const*>(&problem.rightWaveGroup())}) {
    ASSERT_FALSE(g->states().empty());
    // Each group starts where the previous one ended.
    if (!states.empty()) {
      EXPECT_LT(norm(g->states().front() - states.back()), 1e-12);
    }
    states.insert(states.end(), g->states().begin(), g->states().end());
    speeds.insert(speeds.end(), g->speeds().begin(), g->speeds().end());
  }
  EXPECT_LT(norm(states.front() - UL), 1e-12);
  EXPECT_LT(norm(states.back() - UR), 1e-12);
  // The transitional group starts on the gas line of the crossings.
  EXPECT_EQ(extra().leftCrossings_.solutionLine().label_, TamsinSecBifBaseLine::GasBaseLine_GD);
  // A crossing is interpolated, state and speed, on a chord of its wave
  // curve between two states of the curve: it lies off the curve by about
  // L^2 kappa / 8 for a chord of length L and curvature kappa, and a shock
  // that ends there satisfies the jump condition only to that order. The
  // chord of each crossing:
  auto const crossingChord = [](WaveCurveSecBifLinesIntersection const& c) {
    auto const& X = c.componentPtr()->curvePtr()->points();
    std::size_t const i = c.index();
    return std::pair(c.interpPointPtr()->state(), i + 1 < X.size() ? norm(X[i + 1] - X[i]) : 0.0);
  };
  std::array const chords{crossingChord(extra().leftCrossings_), crossingChord(extra().rightCrossings_)};
  std::size_t const shocks =
      expectRisingSpeedsAndShockJumps(zul().consLaw, states, speeds, [&](std::size_t k, double fluxJump) {
        double chord = 0;
        for (auto const& [X, L] : chords)
          if (norm(states[k] - X) < 1e-12 || norm(states[k + 1] - X) < 1e-12) chord = std::max(chord, L);
        return 1e-6 * (1.0 + fluxJump) + chord * chord;
      });
  EXPECT_GE(shocks, 1u);
}

// "Transitional Plane" replaces the points of the transitional map, which
// "Save Transitional Map to file" then writes; nothing of the plane itself is
// stored.
TEST_F(ModelCommands, TransitionalPlaneFillsTheTransitionalMap) {
  auto& points = zul().transitionalInterior.points();
  points.clear();
  points.emplace_back();
  Written const w = run("Transitional Plane");
  EXPECT_EQ(w.err.find("ERROR"), std::string::npos) << w.err;
  ASSERT_GT(points.size(), 10u);
  auto const dir = std::filesystem::temp_directory_path() / ("zul_plane_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  run("Save Transitional Map to file: " + (dir / "map").string());
  // The saved text (the file type's extension is added) beside its
  // companion ".in" file.
  std::string saved;
  for (auto const& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() != ".in") saved = runfiles::readFile(entry.path());
  std::filesystem::remove_all(dir);
  EXPECT_GT(runfiles::lines(saved).size(), points.size() / 2) << saved.substr(0, 200);
  run("Redraw Transitional Plane");
}

// A label by name in any case or by number; a number out of range warns and
// keeps the label.
TEST_F(ModelCommands, SecBifLineLabelReadsNamesAndNumbers) {
  struct Case {
    std::string value;
    TamsinSecBifLineLabel expected;
    bool warns;
  };
  auto& label = results().secBifLineLabel_.value_;
  label = TamsinSecBifLineLabel::All;
  for (Case const& c : {Case{"b1", TamsinSecBifLineLabel::B1, false}, Case{"All", TamsinSecBifLineLabel::All, false},
                        Case{"1", TamsinSecBifLineLabel::B1, false}, Case{"4", TamsinSecBifLineLabel::B1, true},
                        Case{"B2", TamsinSecBifLineLabel::B2, false}, Case{"-1", TamsinSecBifLineLabel::B2, true}}) {
    Written const w = run("Sec. Bif. Line Label: " + c.value);
    EXPECT_EQ(label, c.expected) << c.value;
    EXPECT_EQ(contains(w.err, "WARNING: "), c.warns) << c.value << ": " << w.err;
    if (!c.warns) {
      EXPECT_TRUE(contains(w.out, "Sec. Bif. Line Label: " + EnumIO<TamsinSecBifLineLabel>::enum_names()[int(c.expected)] +
                                      "\n"))
          << w.out;
    }
  }
  label = TamsinSecBifLineLabel::All;
}

// "Sec. Bif. Sense" is the sense of the secondary-bifurcation loci only.
TEST_F(ModelCommands, SecBifSenseLeavesSenseAndTheLociFollowIt) {
  run("Sense: Forward\nSec. Bif. Sense: Forward");
  Written const w = run("Sec. Bif. Sense: Backward");
  EXPECT_TRUE(contains(w.out, "Sec. Bif. Sense: Backward\n")) << w.out;
  EXPECT_EQ(zul().sense.value_, Sense::Forward);
  EXPECT_EQ(results().secBif_.senseSetting(), Sense::Backward);
  EXPECT_EQ(results().unclassifiedSecBif_.secBifSense_, Sense::Backward);
  // "Sense" does not move it back.
  run("Sense: Both");
  EXPECT_EQ(results().secBif_.senseSetting(), Sense::Backward);
  run("Sense: Forward\nSec. Bif. Sense: Forward");
}

// The form of the capillary pressures by name (any case) or number, with
// its journal line, in the law.
TEST_F(ModelCommands, CapillarityFormSetsTheLawsForm) {
  auto& law = dynamic_cast<TamsinConsLaw&>(zul().consLaw);
  ASSERT_EQ(law.capillarityForm, BrentaCapillarityForm::Sqrt);
  struct Case {
    std::string value;
    BrentaCapillarityForm expected;
    std::string journal;
  };
  for (Case const& c : {Case{"poly", BrentaCapillarityForm::Poly, "Capillarity Form: Poly\n"},
                        Case{"2", BrentaCapillarityForm::Fraction, "Capillarity Form: Fraction\n"},
                        Case{"SQRT", BrentaCapillarityForm::Sqrt, "Capillarity Form: Sqrt\n"}}) {
    Written const w = run("Capillarity Form: " + c.value);
    EXPECT_EQ(law.capillarityForm, c.expected) << c.value;
    EXPECT_TRUE(contains(w.out, c.journal)) << w.out;
    EXPECT_EQ(w.err, "");
  }
  Written const bad = run("Capillarity Form: Cubic");
  EXPECT_EQ(law.capillarityForm, BrentaCapillarityForm::Sqrt);
  EXPECT_TRUE(contains(bad.err, "WARNING: ")) << bad.err;
}

// The median over a locus's points of the Hugoniot function
// (U - U0) x (F(U) - F(U0)) divided by |U - U0| (zero exactly on the locus,
// away from U0), and the number of points.
template <class Curve>
double medianResidual(TamsinConsLaw const& law, VecMat::FixedVector<double, 2> const& U0, Curve const& curve,
                      std::size_t& n) {
  std::vector<double> r;
  for (auto const& line : curve)
    for (auto const& p : line) {
      auto const U = VecMat::makeVector(p.coords_[0], p.coords_[1]);
      if (VecMat::norm(U - U0) >= 1e-3) r.push_back(hugoniot_test::hugoniotRelation(law, U0, U));
    }
  n = r.size();
  if (r.empty()) return 0;
  std::nth_element(r.begin(), r.begin() + long(r.size() / 2), r.end());
  return r[r.size() / 2];
}

// The share of a locus's points that are points of the closed form, away
// from U0: within a couple of cells of it the classification joins the lines
// to U0 through states of its own.
template <class Curve, class Polylines>
double closedFormShare(Curve const& curve, Polylines const& closedForm, VecMat::FixedVector<double, 2> const& U0) {
  std::size_t n = 0, closed = 0;
  for (auto const& line : curve)
    for (auto const& p : line) {
      if (std::hypot(p.coords_[0] - U0[0], p.coords_[1] - U0[1]) < 0.02) continue;
      ++n;
      bool found = false;
      for (auto const& l : closedForm)
        for (auto const& q : l)
          found |= std::fabs(q.coords_[0] - p.coords_[0]) < 1e-13 && std::fabs(q.coords_[1] - p.coords_[1]) < 1e-13;
      closed += found;
    }
  return double(closed) / double(n);
}

// The largest difference, over a classified locus's points away from U0,
// between a point's shock speed and the Rankine-Hugoniot speed of the shock
// from U0 to it.
template <class Curve>
double largestSpeedError(TamsinConsLaw const& law, VecMat::FixedVector<double, 2> const& U0, Curve const& curve) {
  double worst = 0;
  for (auto const& line : curve)
    for (auto const& p : line) {
      auto const U = VecMat::makeVector(p.coords_[0], p.coords_[1]);
      if (VecMat::norm(U - U0) < 1e-3) continue;
      double s = 0;
      hugoniot_test::rhResidual(law, U0, U, &s);
      worst = std::max(worst, std::fabs(p.shockSpeed_ - s));
    }
  return worst;
}

// A standalone Hugoniot locus made by name from a result factory that holds
// the model's closed-form locus as "Model Unclassified Hugoniot", as the
// shock curve makes it: under "Model" its points are those of the closed
// form, under "General" they are the contour's (both satisfy the Hugoniot
// relation to rounding). Whichever mode a make meets, first or after the
// other, the locus is classified against the state it was made for: its
// shock speeds are the Rankine-Hugoniot speeds from that state.
TEST_F(ModelCommands, TheStandaloneHugoniotRunsOnTheClosedFormUnderModelOnly) {
  ZUL& z = zul();
  CalcMode calcMode = CalcMode::Model;
  ZUL::ResultFactory factory;
  factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", z.consLaw, z.gridValues,
                                                           z.parallelMode.value_, z.contourAlgorithm.value_);
  factory.enroll<StandaloneTamsinUnclassifiedHugoniot>("Model Unclassified Hugoniot", z.consLaw, z.scales, z.grid);
  factory.enroll<StandaloneHugoniot<2>>("Hugoniot", factory, calcMode, z.consLaw, z.scales, z.grid,
                                        z.hugoniotAttributes.value_, z.hugoniotProjection.value_, z.speedInterval);
  auto const U0 = VecMat::makeVector(0.2, 0.3);
  auto model = std::dynamic_pointer_cast<StandaloneTamsinUnclassifiedHugoniot>(
      factory.create("Model Unclassified Hugoniot"));
  ASSERT_NE(model, nullptr);
  model->ownRefState() = U0;
  model->make();
  auto const& law = dynamic_cast<TamsinConsLaw const&>(z.consLaw);
  std::size_t n = 0;
  EXPECT_LT(medianResidual(law, U0, model->cCurve_, n), 1e-12);
  EXPECT_GT(n, 100u);
  auto locus = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(factory.create("Hugoniot"));
  ASSERT_NE(locus, nullptr);
  auto const U1 = VecMat::makeVector(0.3, 0.15);
  // The closed form of U1, for the share of closed-form points.
  auto model1 = std::dynamic_pointer_cast<StandaloneTamsinUnclassifiedHugoniot>(
      factory.create("Model Unclassified Hugoniot"));
  ASSERT_NE(model1, nullptr);
  model1->ownRefState() = U1;
  model1->make();
  struct Case {
    CalcMode mode;
    bool closedForm;
    VecMat::FixedVector<double, 2> state;
  };
  // One locus made in turn under both modes and at two states, each make on
  // the mode it meets; the first make is under "General".
  for (Case const c : {Case{CalcMode::General, false, U0}, Case{CalcMode::Model, true, U0},
                       Case{CalcMode::General, false, U1}, Case{CalcMode::Model, true, U1},
                       Case{CalcMode::Model, true, U0}}) {
    SCOPED_TRACE(std::string(c.closedForm ? "Model" : "General") + " at (" + std::to_string(c.state[0]) + ", " +
                 std::to_string(c.state[1]) + ")");
    calcMode = c.mode;
    locus->setRefState(c.state);
    locus->setSense(Sense::Forward);
    locus->make();
    EXPECT_EQ(locus->refState(), c.state);
    EXPECT_EQ(locus->classification().actual_refState_, c.state);
    EXPECT_LT(medianResidual(law, c.state, locus->plCurve(), n), 1e-12);
    EXPECT_GT(n, 100u);
    EXPECT_LT(largestSpeedError(law, c.state, locus->plCurve()), 1e-9);
    double const share = closedFormShare(locus->plCurve(), (c.state == U0 ? model : model1)->cCurve_, c.state);
    if (c.closedForm) {
      EXPECT_GT(share, 0.9);
    } else {
      EXPECT_LT(share, 0.1);
    }
  }
}

// The application's shock curves make their loci by name: with the model's
// kind enrolled they run on the closed-form locus under "Model" and on the
// contour under "General". Both loci are the same curve, so a Riemann
// problem solved under either mode has the same solution: a crossing in
// both, middle states within a grid cell of each other, speeds that never
// decrease from the left state to the right one, and every shock (two
// entries of one speed) satisfying the Rankine-Hugoniot condition
//   s (G(U1) - G(U0)) = F(U1) - F(U0).
// The first case's middle state lies on the composite wave that leaves the
// slow rarefaction at its inflection (its states near the inflection lie in
// the band of five cells round the base states that the extension's contour
// leaves out, and are solved by walking from the inflection point).
TEST_F(ModelCommands, ARiemannProblemHasTheSameSolutionUnderModelAndGeneral) {
  EXPECT_TRUE(zul().resultFactory.enrolled("Model Unclassified Hugoniot"));
  using V = VecMat::FixedVector<double, 2>;
  std::size_t const n = 161;
  double const cell = 1.0 / double(n - 1);
  // The settings the runs change come back afterwards.
  struct Restore {
    std::string lines;
    ~Restore() { run(lines); }
  } const restore{std::string("Calculation Mode: ") + (zul().calcMode.value_ == CalcMode::Model ? "Model" : "General") +
                  "\nWorkArea Resol.: 2 " + std::to_string(zul().grid.n_points()[0]) + ' ' +
                  std::to_string(zul().grid.n_points()[1]) + "\nLeft WorkArea Resol.: 2 " +
                  std::to_string(zul().leftGrid.n_points()[0]) + ' ' + std::to_string(zul().leftGrid.n_points()[1]) +
                  "\nRight WorkArea Resol.: 2 " + std::to_string(zul().rightGrid.n_points()[0]) + ' ' +
                  std::to_string(zul().rightGrid.n_points()[1])};
  run("WorkArea Resol.: 2 " + std::to_string(n) + ' ' + std::to_string(n) +
      "\nLeft WorkArea Resol.: 2 17 17\nRight WorkArea Resol.: 2 17 17");
  struct Case {
    V left, right, guess;
  };
  for (Case const c : {Case{VecMat::makeVector(0.57, 0.2), VecMat::makeVector(0.36, 0.35), VecMat::makeVector(0.57, 0.22)},
                       Case{VecMat::makeVector(0.5, 0.3), VecMat::makeVector(0.6, 0.3), VecMat::makeVector(0.55, 0.3)},
                       Case{VecMat::makeVector(0.6, 0.1), VecMat::makeVector(0.3, 0.5), VecMat::makeVector(0.45, 0.3)},
                       Case{VecMat::makeVector(0.2, 0.1), VecMat::makeVector(0.1, 0.1), VecMat::makeVector(0.15, 0.1)}}) {
    std::ostringstream name;
    name << c.left << " to " << c.right;
    SCOPED_TRACE(name.str());
    std::vector<V> middles;
    for (char const* mode : {"Model", "General"}) {
      SCOPED_TRACE(mode);
      std::ostringstream lines;
      lines << "Calculation Mode: " << mode << "\nFamily: Slow\nLeft Wave Curve at point: " << c.left
            << "\nRight Wave Curve at point: " << c.right << "\nRiemann Problem at point: " << c.guess;
      Written const w = run(lines.str());
      EXPECT_EQ(w.err.find("WaveCurveRiemannProblem"), std::string::npos) << w.err;
      WaveCurveRiemannProblem<2> const& problem = zul().riemannProblem;
      ASSERT_TRUE(problem.found());
      std::vector<V> const& left = problem.leftWaveGroup().states();
      std::vector<V> const& right = problem.rightWaveGroup().states();
      ASSERT_FALSE(left.empty());
      ASSERT_FALSE(right.empty());
      EXPECT_LT(norm(left.front() - c.left), 1e-12);
      EXPECT_LT(norm(right.back() - c.right), 1e-12);
      EXPECT_LT(norm(left.back() - right.front()), 1e-12);
      middles.push_back(right.front());
      std::vector<V> states = left;
      states.insert(states.end(), right.begin(), right.end());
      std::vector<double> speeds = problem.leftWaveGroup().speeds();
      speeds.insert(speeds.end(), problem.rightWaveGroup().speeds().begin(),
                    problem.rightWaveGroup().speeds().end());
      ASSERT_EQ(speeds.size(), states.size());
      // A state interpolated between two points of a wave curve lies off the
      // curve by the chord's sagitta, a fraction of a squared cell; the
      // points themselves are solved by Newton's method to a residual of
      // 1e-9 of their jump. A shock that ends a rarefaction (a composite
      // wave) leaves the rarefaction state its composite state was solved
      // from, interpolated on the same chord.
      expectRisingSpeedsAndShockJumps(zul().consLaw, states, speeds,
                                      [&](std::size_t, double fluxJump) { return 1e-6 * (1.0 + fluxJump) + cell * cell; });
    }
    ASSERT_EQ(middles.size(), 2u);
    EXPECT_LT(norm(middles[0] - middles[1]), cell) << middles[0] << " " << middles[1];
  }
}

}  // namespace
