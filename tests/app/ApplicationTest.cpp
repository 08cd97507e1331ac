// The model object of the three-phase plug-in, the application object built
// on it, and the registration of the command names.
#include "AppRun.h"
#include "TamsinModel.h"
#include "TamsinModelExtra.h"
#include "TamsinModelResults.h"
#include "TamsinModelWidgetsCreators.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "commands/QuitCommand.h"
#include "plot/PointForms.h"

#include "JSONRecorder.h"
#include "StreamCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Capture = StreamCapture;
using DVec2 = VecMat::FixedVector<double, 2>;

// The process's application object: the model is process-wide and the
// application object borrows it, as in the program.
class Application : public ::testing::Test {
protected:
  static ZUL& zul() { return appRun().zul; }
  static IOControl& io() { return appRun().io; }
  // Runs a command line's name and arguments through the command store.
  void execute(std::string const& name, std::string const& args) { zul().commandStore.execute(name, args); }
};

}  // namespace

TEST(TamsinModelObject, IsOneObjectWithTheTriangleAndTheIntervals) {
  Model& model = setupModel();
  EXPECT_EQ(&model, &setupModel());
  Boundary<2> const& b = model.boundary();
  EXPECT_EQ(b.lower()[0], 5e-8);
  EXPECT_EQ(b.lower()[1], 5e-8);
  EXPECT_EQ(b.upper()[0], 0.9999999);
  EXPECT_EQ(b.upper()[1], 0.9999999);
  EXPECT_EQ(b.shape(), Shape::Triangular);
  EXPECT_EQ(b.tag(), 0);
  EXPECT_TRUE(b.boundaryExtensions());
  Domain<2> const& p = model.paramDomain();
  EXPECT_EQ(p.lower()[0], 0.0);
  EXPECT_EQ(p.upper()[1], 1.0);
  EXPECT_EQ(p.shape(), Shape::Triangular);
  EXPECT_EQ(model.speedInterval().lower(), 0.0);
  EXPECT_EQ(model.speedInterval().upper(), 3.0);
  EXPECT_EQ(model.timeInterval().upper(), 1.0);
  EXPECT_EQ(model.arclengthInterval().upper(), 1.0);
  EXPECT_EQ(model.consLaw().name(), "Tamsin");
}

// The one application object of a process of its own, which makes a
// Hugoniot locus and goes: the model's results were built on it and make the
// locus into its members, at its state; after it the model still holds its
// law, domains, results, hooks and widget creators, which go at the exit of
// the process, after the object, without touching its members.
void oneApplicationObjectAndTheExit() {
  Model& model = setupModel();
  std::optional<AppRun> run;
  run.emplace();
  ZUL& zul = run->zul;
  EXPECT_EQ(&zul.modelResults.zul_, &zul);
  EXPECT_EQ(&zul.modelExtra.zul_, &zul);
  EXPECT_EQ(&zul.modelHugoniot, &dynamic_cast<TamsinModelResults&>(zul.modelResults).hugoniot_);
  {
    Capture out(std::cout);
    Capture err(std::cerr);
    zul.commandStore.execute("Hugoniot at point", "0.3 0.2");
    EXPECT_EQ(err.str(), "");
  }
  EXPECT_EQ(zul.modelHugoniot.refState(), VecMat::makeVector(0.3, 0.2));
  EXPECT_FALSE(zul.modelHugoniot.plCurve().empty());
  ModelResults* const results = &zul.modelResults;
  ModelExtra* const extra = &zul.modelExtra;
  ModelWidgetsCreatorsBase* const creators = &zul.modelWidgetsCreators;
  // The GUI start maps markers through the run's state-space map; the map
  // is not used after its run.
  PointForms<2>::map_ptr_ = &zul.stateSpaceMap;
  run.reset();
  EXPECT_EQ(PointForms<2>::map_ptr_, nullptr);
  EXPECT_EQ(ZUL::constructions(), 1U);
  auto& tamsin = dynamic_cast<TamsinModel&>(model);
  EXPECT_EQ(tamsin.results_.get(), results);
  EXPECT_EQ(tamsin.extra_.get(), extra);
  EXPECT_EQ(tamsin.widgetsCreators_.get(), creators);
  EXPECT_EQ(model.consLaw().name(), "Tamsin");
  EXPECT_EQ(model.boundary().shape(), Shape::Triangular);
  std::exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(ApplicationObject, TheModelKeepsWhatItBuiltOnItUntilTheProcessEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(oneApplicationObjectAndTheExit(), testing::ExitedWithCode(0), "");
}

// The model hands out the objects it built whatever the arguments of later
// requests, and keeps them.
TEST_F(Application, TheModelKeepsItsObjectsWhateverTheLaterArguments) {
  ModelResults& results = setupModel().modelResults(zul(), io());
  EXPECT_EQ(&results, &zul().modelResults);
  IOControl otherIo;
  EXPECT_EQ(&setupModel().modelExtra(zul(), otherIo), &zul().modelExtra);
  EXPECT_EQ(&setupModel().modelWidgetsCreators(zul(), otherIo), &zul().modelWidgetsCreators);
  {
    TamsinModel fresh;
    fresh.modelWidgetsCreators(zul(), io());
    ModelResults* const made = fresh.results_.get();
    EXPECT_EQ(&fresh.modelResults(zul(), otherIo), made);
    EXPECT_EQ(fresh.results_.get(), made);
    EXPECT_TRUE(fresh.extra_);
    EXPECT_TRUE(fresh.widgetsCreators_);
  }
}

// The model's results: the closed-form Hugoniot and coincidence loci in the
// model's slots, the application's own Bogdanov-Takens and inflection loci,
// and the two settings of the secondary-bifurcation loci with their journal
// lines. "Sec. Bif. Sense" starts at "Sense" and then goes its own way.
TEST_F(Application, TheModelsResultsHoldTheClosedFormLociAndTheSecBifSettings) {
  auto& results = dynamic_cast<TamsinModelResults&>(zul().modelResults);
  EXPECT_EQ(&zul().modelUnclassifiedHugoniot, &results.unclassifiedHugoniot_);
  EXPECT_EQ(&zul().modelHugoniot, &results.hugoniot_);
  EXPECT_EQ(&zul().modelCoincidence, &results.coincidence_);
  EXPECT_EQ(&zul().modelBogdanovTakens, &zul().bogdanovTakens);
  EXPECT_EQ(&zul().modelInflection, &zul().inflection);
  EXPECT_EQ(&zul().modelUnclassifiedInflection, &zul().unclassifiedInflection);
  EXPECT_EQ(&results.law_, &setupModel().consLaw());
  EXPECT_EQ(&results.secBifProjection_, &zul().secondaryBifurcationProjection.value_);
  EXPECT_EQ(results.secBifSense_.notifier_.name_, "Sec. Bif. Sense");
  EXPECT_EQ(results.secBifLineLabel_.notifier_.name_, "Sec. Bif. Line Label");
  EXPECT_EQ(results.secBifLineLabel_.value_, TamsinSecBifLineLabel::All);
  // Built with the suite's application object, while "Sense" read Forward.
  Sense const before = results.secBifSense_.value_;
  EXPECT_EQ(before, Sense::Forward);
  Capture out(std::cout);
  execute("Sense", "Backward");
  execute("Sense", "Forward");
  execute("Sense", "Backward");
  EXPECT_EQ(results.secBifSense_.value_, before);
  results.secBifLineLabel_.value_ = TamsinSecBifLineLabel::B1;
  results.secBifLineLabel_.notifier_.notify();
  results.secBifSense_.value_ = Sense::Both;
  results.secBifSense_.notifier_.notify();
  EXPECT_NE(out.str().find("Sec. Bif. Line Label: B1\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Sec. Bif. Sense: Both\n"), std::string::npos) << out.str();
  results.secBifSense_.value_ = before;
  results.secBifLineLabel_.value_ = TamsinSecBifLineLabel::All;
  execute("Sense", "Forward");

  // In "Model" mode "Coincidence" stores the four points of the closed form.
  execute("Calculation Mode", "Model");
  execute("Coincidence", "Coincidence");
  ASSERT_FALSE(JSONTable::empty());
  auto const last = JSONTable::lastIter();
  EXPECT_EQ(last->first, "Coincidence");
  nlohmann::json const j = last->second.json();
  EXPECT_TRUE(j.at("plCurve_").empty());
  ASSERT_EQ(j.at("isolatedCoincidencePoints_").size(), 4U);
  auto const& fourth = j.at("isolatedCoincidencePoints_").at(3).at("coords").at("data_");
  EXPECT_EQ(fourth.at(0).get<double>(), results.coincidence_.umbilicPoint_.coords_[0]);
  EXPECT_EQ(fourth.at(1).get<double>(), results.coincidence_.umbilicPoint_.coords_[1]);
}

// The model's secondary-bifurcation loci in "Model" mode: the closed-form
// pairs, stored under their names with their JSON forms; "Sense" changes
// neither "Sec. Bif. Sense" nor the loci, while the correspondence result
// follows it.
TEST_F(Application, TheModelsSecondaryBifurcationLociFollowSecBifSenseOnly) {
  auto& results = dynamic_cast<TamsinModelResults&>(zul().modelResults);
  EXPECT_EQ(&zul().modelUnclassifiedSecBif, &results.unclassifiedSecBif_);
  EXPECT_EQ(&zul().modelSecBif, &results.secBif_);
  EXPECT_EQ(&zul().modelSecBifCorrespondence, &results.secBifCorrespResult_);
  EXPECT_EQ(&zul().modelSecBifExtension, &results.secBifExtension_);
  EXPECT_EQ(&results.secBif_.senseSetting(), &results.secBifSense_.value_);
  Capture out(std::cout);
  Capture err(std::cerr);
  execute("Calculation Mode", "Model");
  execute("Sense", "Forward");
  execute("Unclassified Secondary Bifurcation", "Unclassified Secondary Bifurcation");
  EXPECT_EQ(JSONTable::lastIter()->first, "Unclassified Secondary Bifurcation");
  nlohmann::json j = JSONTable::lastIter()->second.json();
  ASSERT_EQ(j.size(), 1U);
  ASSERT_FALSE(j.at("plCurve_").empty());
  EXPECT_EQ(j.at("plCurve_").at(0).at(0).at("coords_").at("data_").size(), 4U);
  execute("Secondary Bifurcation", "Secondary Bifurcation");
  EXPECT_EQ(JSONTable::lastIter()->first, "Secondary Bifurcation");
  j = JSONTable::lastIter()->second.json();
  EXPECT_TRUE(j.contains("unclassifiedSecBif_.plCurve()"));
  EXPECT_TRUE(j.contains("classif_"));

  TamsinSecBifPairs::Polylines const pairs = results.unclassifiedSecBif_.pairs_;
  Sense const secBifSense = results.secBifSense_.value_;
  execute("Sense", "Backward");
  EXPECT_EQ(results.secBifSense_.value_, secBifSense);
  execute("Secondary Bifurcation", "Secondary Bifurcation");
  ASSERT_EQ(results.unclassifiedSecBif_.pairs_.size(), pairs.size());
  EXPECT_EQ(results.unclassifiedSecBif_.pairs_.back().back().coords_, pairs.back().back().coords_);
  EXPECT_EQ(out.str().find("Sec. Bif. Sense"), std::string::npos);

  // The correspondence result sets its shock with the sense of "Sense".
  ConsPoint<4> const& p = *std::next(pairs.front().begin(), 5);
  for (Sense const sense : {Sense::Backward, Sense::Forward}) {
    execute("Sense", sense == Sense::Forward ? "Forward" : "Backward");
    zul().clickPoint = VecMat::makeVector(p.coords_[0], p.coords_[1]);
    results.secBifCorrespResult_.make();
    EXPECT_TRUE(results.secBifCorrespResult_.found_);
    EXPECT_EQ(results.secBifCorrespResult_.shockWave_.sense_, sense);
  }
  // So does the extension.
  execute("Sense", "Backward");
  results.secBifExtension_.make();
  EXPECT_EQ(results.secBifExtension_.senseValue(), Sense::Backward);
  EXPECT_EQ(results.secBifSense_.value_, secBifSense);
  execute("Sense", "Forward");
}

TEST_F(Application, WidgetCreatorsAskedFirstMakeTheResultsAndHooksFirst) {
  TamsinModel fresh;
  EXPECT_FALSE(fresh.results_);
  fresh.modelWidgetsCreators(zul(), io());
  ASSERT_TRUE(fresh.results_);
  ASSERT_TRUE(fresh.extra_);
  ModelResults* const results = fresh.results_.get();
  EXPECT_EQ(&fresh.modelResults(zul(), io()), results);
  EXPECT_EQ(&fresh.modelExtra(zul(), io()), fresh.extra_.get());
}

TEST_F(Application, ConstructionPublishesNothingAndStartsAtTheModelsValues) {
  EXPECT_EQ(appRun().constructionOutput, "");
  EXPECT_EQ(appRun().constructionErrors, "");
  EXPECT_EQ(appRun().constructionPublished, 0U);
  // The values at construction (every test puts back what it changes).
  ConsLaw<2>& law = setupModel().consLaw();
  EXPECT_EQ(&zul().consLaw, &law);
  EXPECT_EQ(zul().modelTitle, "# Tamsin Model");
  EXPECT_EQ(zul().refState.value_, law.typicalState());
  EXPECT_EQ(zul().refState.notifier_.elementNames_, law.varNames());
  EXPECT_EQ(zul().calcMode.value_, CalcMode::Model);
  EXPECT_EQ(zul().sense.value_, Sense::Forward);
  EXPECT_EQ(zul().stateSpace.dim(), 2U);
  EXPECT_EQ(zul().stateVsSpeedSpace.dim(), 3U);
  EXPECT_EQ(zul().stateDomain.shape(), Shape::Triangular);
  EXPECT_EQ(zul().stateSpeedDomain.shape(), Shape::Triangular);
  EXPECT_EQ(zul().stateSpeedDomain.lower()[2], zul().speedInterval.lower());
  EXPECT_EQ(zul().stateSpeedDomain.upper()[2], zul().speedInterval.upper());
  EXPECT_EQ(zul().grid.n_points()[0], 127UL);
  EXPECT_EQ(zul().parameterGrid.n_points()[0], 127UL);
  EXPECT_EQ(zul().unitBoundary.shape(), Shape::Rectangular);
  EXPECT_EQ(&zul().inputMode, &io().inputMode.value_);
  EXPECT_TRUE(zul().currentStateReady);
}

TEST_F(Application, SettingsCarryTheirNames) {
  struct Case {
    std::string const& name;
    std::string expected;
  };
  for (Case const& c : {Case{zul().leftFamily.notifier_.search_string(), "Left Family"},
                        Case{zul().leftWaveCurveFamily.notifier_.search_string(), "Left Wave Curve Family"},
                        Case{zul().calcMode.notifier_.search_string(), "Calculation Mode"},
                        Case{zul().hugoniotProjection.notifier_.search_string(), "Hugoniot Projection"},
                        Case{zul().curve2DProjection.notifier_.search_string(), "Curve2D Projection"},
                        Case{zul().swapStates.notifier_.search_string(), "Swap States"},
                        Case{zul().speedIntervalSetting.notifier_.search_string(), "Speed Interval"},
                        Case{zul().outputStyle.notifier_.search_string(), "Output Style"},
                        Case{zul().rarefactionODEIntegrator.notifier_.search_string(), "Rarefaction ODE Integrator"},
                        Case{zul().rarefactionSteppingMode.notifier_.search_string(), "Rarefaction Stepping Mode"}})
    EXPECT_EQ(c.name, c.expected);
}

TEST_F(Application, RegistrationWarnsOfNoDuplicateAndKeepsTheFirstEnrolment) {
  // Registration wrote no line but the factories' channel's enrolments.
  std::istringstream listing(appRun().registrationListing);
  for (std::string line; std::getline(listing, line);)
    EXPECT_NE(line.find("<P, D>::enroll(): name = '"), std::string::npos) << line;
  for (char const* name :
       {"Quit", "Erase", "CatchFPE", "PostErase Add", "Input Filename", "File Type", "Label Text", "Read",
        "Read Ignoring Pauses",
        "Send RefState", "Receive Sense", "Flux Params", "Flux Params at parameters", "Viscosity Params",
        "State", "State at parameters", "Speed", "Speed Interval at parameters", "Start", "RefState", "Guess",
        "OppState", "Display Table", "Deselect Table", "Copy OppState to RefState", "Buffering On", "Time Interval"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  for (char const* name : {"Sense at parameters", "Speed at parameters"})
    EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
  Capture err(std::cerr);
  zul().commandSetup.notifierWidget(zul().family);
  EXPECT_EQ(err.str(), "WARNING: Factory<7Command>: duplicate product 'Family'\n");
}

// The extension packages enroll their groups under the composed names; the
// curve-set package has no curtain and no classification.
TEST_F(Application, ExtensionPackagesEnrollTheirCommandGroups) {
  for (char const* name :
       {"Hugoniot Extension", "Redraw Hugoniot Extension", "Hugoniot Extension at point",
        "Hugoniot Extension at provided point", "Save Hugoniot Extension to file",
        "Read Hugoniot Extension from file", "Hugoniot Extension Classification",
        "Redraw Hugoniot Extension Classification", "Hugoniot Extension Classification at points",
        "Hugoniot Extension Closest Point at point", "Hugoniot Extension Curtain",
        "Hugoniot Extension Curtain at point", "Hugoniot Extension Correspondence at provided point",
        "Hugoniot Extension Flow Correspondence", "Redraw Hugoniot Extension Invariant Manifolds Correspondence",
        "Boundary Extension at provided point", "Save Boundary Extension to file",
        "Boundary Extension Classification at points", "Hugoniot WorkArea Extension",
        "Hugoniot WorkArea Extension Closest Point", "Read Hugoniot WorkArea Extension from file",
        "Hugoniot WorkArea Extension Flow Correspondence at provided point",
        "Hugoniot WorkArea Extension Invariant Manifolds Correspondence at point"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  for (char const* name : {"Hugoniot WorkArea Extension Curtain", "Hugoniot WorkArea Extension Classification",
                           "Hugoniot WorkArea Extension Classification at points", "Unclassified Hugoniot Extension"})
    EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
}

// Every grid-resolution setting of a run is built with the floor of two
// points per axis, and refuses a line below it.
TEST_F(Application, GridResolutionSettingsKeepTwoPointsPerAxis) {
  for (Notifier<unsigned long>* n :
       {&zul().workAreaResolution.notifier_, &zul().leftWorkAreaResolution.notifier_,
        &zul().rightWorkAreaResolution.notifier_, &zul().extensionWorkAreaResolution.notifier_,
        &zul().parameterResolution1D.notifier_, &zul().extensionParameterResolution1D.notifier_}) {
    SCOPED_TRACE(n->name_);
    EXPECT_EQ(n->lower_, 2u);
    EXPECT_EQ(n->upper_, 400u);
    std::vector<unsigned long> const before(n->values_.begin(), n->values_.end());
    Capture err(std::cerr);
    std::istringstream one("1 1");
    EXPECT_FALSE(n->read(one));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), n->values_.begin()));
  }
}

TEST_F(Application, SettingsCommandsChangeTheWatchedValues) {
  // The lines that put the run's values back at the end.
  std::ostringstream restore;
  restore.precision(17);
  OrbitConfig<2> const& orbit = zul().rarefactionOrbitConfig;
  restore << "2 " << zul().grid.n_points()[0] << ' ' << zul().grid.n_points()[1] << '\n'
          << orbit.stepSize << '\n'
          << "2 " << orbit.flowResolution[0] << ' ' << orbit.flowResolution[1] << '\n'
          << zul().scales.weakShockReltol_ << '\n';
  Capture out(std::cout);
  execute("WorkArea Resol.", "2 64 32");
  EXPECT_EQ(zul().grid.n_points()[0], 64UL);
  EXPECT_EQ(zul().grid.n_points()[1], 32UL);
  EXPECT_EQ(zul().leftGrid.n_points()[0], 127UL);
  Interval& speeds = setupModel().speedInterval();
  double const lower = speeds.lower(), upper = speeds.upper();
  execute("Speed Interval at parameters", "2 -1 2.5");
  EXPECT_EQ(speeds.lower(), -1.0);
  EXPECT_EQ(speeds.upper(), 2.5);
  execute("Rarefaction Step Size", "0.5");
  EXPECT_EQ(zul().rarefactionOrbitConfig.stepSize, 0.5);
  execute("Rarefaction Flow Resol. at parameters", "2 30 40");
  EXPECT_EQ(zul().rarefactionOrbitConfig.flowResolution[1], 40UL);
  execute("Weak Shock Relative Tolerance", "0.01");
  EXPECT_EQ(zul().scales.weakShockReltol_, 0.01);
  ConsLaw<2> const& law = zul().consLaw;
  ViscosityMatrixType const type = law.viscosityMatrixType();
  execute("Viscosity Matrix Type", "Constant");
  EXPECT_EQ(law.viscosityMatrixType(), ViscosityMatrixType::Constant);
  zul().consLaw.viscosityMatrixType(type);
  EXPECT_EQ(out.str(), "WorkArea Resol.: 2 64 32\nSpeed Interval: 2 -1 2.5\nRarefaction Step Size: 0.5\n"
                       "Rarefaction Flow Resol.: 2 30 40\nWeak Shock Relative Tolerance: 0.01\n"
                       "Viscosity Matrix Type: Constant\n");
  // Put back through the command, so that what follows the interval (the
  // state-and-speed domain) follows it back too.
  std::ostringstream interval;
  interval.precision(17);
  interval << "2 " << lower << ' ' << upper;
  execute("Speed Interval at parameters", interval.str());
  EXPECT_EQ(speeds.lower(), lower);
  EXPECT_EQ(speeds.upper(), upper);
  std::istringstream back(restore.str());
  for (char const* name :
       {"WorkArea Resol.", "Rarefaction Step Size", "Rarefaction Flow Resol.", "Weak Shock Relative Tolerance"}) {
    std::string args;
    std::getline(back, args);
    execute(name, args);
  }
}

// The line that a range typed into a characteristic-path window writes for
// the time interval is read back.
TEST_F(Application, TimeIntervalLineSetsTheModelsTimeInterval) {
  Capture out(std::cout);
  Interval& times = setupModel().timeInterval();
  double const lower = times.lower(), upper = times.upper();
  execute("Time Interval", "2 0.5 7.5");
  EXPECT_EQ(times.lower(), 0.5);
  EXPECT_EQ(times.upper(), 7.5);
  EXPECT_EQ(out.str(), "Time Interval: 2 0.5 7.5\n");
  times.lower() = lower;
  times.upper() = upper;
}

TEST_F(Application, SpecialPointsAreSetAndCopiedWithoutAJournalLine) {
  DVec2 const refState = zul().refState.value_, secondState = zul().secondState;
  Capture out(std::cout);
  execute("OppState", "0.25 0.5");
  execute("Copy OppState to RefState", "Copy OppState to RefState");
  EXPECT_EQ(zul().refState.value_, VecMat::makeVector(0.25, 0.5));
  execute("RefState", "0.1 0.2");
  EXPECT_EQ(zul().refState.value_, VecMat::makeVector(0.1, 0.2));
  EXPECT_EQ(out.str(), "");
  zul().refState.value_ = refState;
  zul().secondState = secondState;
}

TEST_F(Application, TheApplicationChecksTheLawsParametersAfterEveryChange) {
  ConsLaw<2>& law = zul().consLaw;
  std::vector<double> const saved(law.params().begin(), law.params().end());
  Capture out(std::cout);
  Capture err(std::cerr);
  execute("Flux Params at parameters", "3 1 0.5 0.5");
  EXPECT_NE(err.str().find("WARNING: The chosen model has muw == muo.\n"), std::string::npos) << err.str();
  std::copy(saved.begin(), saved.end(), law.params().begin());
}

// "Optimize Speed Range" sets "Speed Interval" to the range of the
// characteristic speeds, publishes it, and a second run publishes the same
// interval; no generalised eigenvalue of (DF, DG) sampled on a fine grid of
// the triangle lies outside.
TEST_F(Application, OptimizeSpeedRangeSpansEveryCharacteristicSpeed) {
  Capture out(std::cout);
  Interval const before = zul().speedInterval;
  std::vector<nlohmann::json> sent;
  for (int run = 0; run < 2; ++run) {
    JSONRecorder published;
    execute("Optimize Speed Range", "");
    for (auto const& [name, j] : published.entries())
      if (name == "Speed Interval") sent.push_back(j);
  }
  // Outside a command loop the setting's change writes its own line.
  EXPECT_EQ(countLines(out.str(), "Speed Interval: 2 "), 2) << out.str();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0], sent[1]);
  Interval const range = zul().speedInterval;
  EXPECT_EQ(range.lower(), zul().speedRange.minSpeed());
  EXPECT_EQ(range.upper(), zul().speedRange.maxSpeed());
  EXPECT_LT(range.lower(), range.upper());

  ConsLaw<2> const& law = zul().consLaw;
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat A, B;
  ConsLaw<2>::Hessians D2G, D2F;
  int const n = 200;
  double lowest = 1e300, highest = -1e300;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; i + j <= n; ++j) {
      law.evaluate(G, B, D2G, F, A, D2F, VecMat::makeVector(double(i) / n, double(j) / n), 1);
      // det(A - s B) = 0: a s^2 + b s + c = 0.
      double const a = B(0, 0) * B(1, 1) - B(0, 1) * B(1, 0);
      double const b = -(A(0, 0) * B(1, 1) + A(1, 1) * B(0, 0) - A(0, 1) * B(1, 0) - A(1, 0) * B(0, 1));
      double const c = A(0, 0) * A(1, 1) - A(0, 1) * A(1, 0);
      double const disc = b * b - 4 * a * c;
      double const re = -b / (2 * a), im = disc < 0 ? 0.0 : std::sqrt(disc) / (2 * std::abs(a));
      lowest = std::min(lowest, re - im);
      highest = std::max(highest, re + im);
    }
  // Round-off at the corners where a speed vanishes.
  EXPECT_LE(range.lower(), lowest + 1e-12);
  EXPECT_GE(range.upper(), highest - 1e-12);
  zul().speedInterval = before;
}
