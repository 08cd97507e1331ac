// The three-phase model's widgets on a virtual display, built by its widget
// creators over the application object: the viscosity settings (the run's
// one capillarity-form setting, shared by every widget set), the rows of the
// bifurcation-loci and transitional settings, the wave-curve buttons; and
// "Vary Parameters in Table", whose click in the parameter-space window sets
// the viscosities and replays the stored Hugoniot locus on the new law.
#include "PanelFixture.h"

#include "PanelPresses.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "HugoniotFixtures.h"
#include "StreamCapture.h"
#include "TamsinModelBifurcationLociWidgets.h"
#include "TamsinModelExtra.h"
#include "TamsinModelResults.h"
#include "TamsinModelTransWidgets.h"
#include "TamsinModelViscWidgets.h"
#include "TamsinModelWaveCurvesWidgets.h"

namespace {

class ModelWidgets : public Panels {
protected:
  static TamsinConsLaw& law() { return dynamic_cast<TamsinConsLaw&>(zul().consLaw); }
  static TamsinModelExtra& extra() { return dynamic_cast<TamsinModelExtra&>(zul().modelExtra); }
  static TamsinModelResults& results() { return dynamic_cast<TamsinModelResults&>(zul().modelResults); }

public:
  static plenar::Map const& paramSpaceMap() { return zul().paramSpaceMap; }
};

bool contains(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

int count(std::string const& text, std::string const& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The general viscosity matrix of a law at a state.
ConsLaw<2>::DMat generalMatrix(TamsinConsLaw const& law, VecMat::FixedVector<double, 2> const& U) {
  ConsLaw<2>::DMat B;
  ConsLaw<2>::Hessians DB;
  law.evaluate_for_general_matrix(B, DB, U, 0);
  return B;
}

bool sameMatrix(ConsLaw<2>::DMat const& a, ConsLaw<2>::DMat const& b) {
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t j = 0; j < 2; ++j)
      if (a(i, j) != b(i, j)) return false;
  return true;
}

TEST_F(ModelWidgets, TheViscosityGroupShowsTheLawsSettingsAndSetsTheCapillarityForm) {
  TestPanel panel;
  std::shared_ptr<void> const built = zul().modelWidgetsCreators.modelViscWidgetsCreator().create(panel.group());
  auto& w = *static_cast<TamsinModelViscWidgets*>(built.get());
  panel.show();
  settle();
  std::vector<double> const expected{1, 0, 0, 1, 1, 1, 0.001};
  ASSERT_EQ(w.viscParams.count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(w.viscParams.widgetValue(i), expected[i]) << i;
  EXPECT_EQ(w.viscParams.notifier().elementNames_,
            (std::vector<std::string>{"b00", "b01", "b10", "b11", "coefPwo", "coefPgo", "ViscParamCorr"}));
  for (std::size_t i = 1; i < expected.size(); ++i)
    EXPECT_EQ(w.viscParams.control(i).y(), w.viscParams.control(0).y()) << "one row";
  EXPECT_EQ(w.viscosityMatrixType.widgetValue(0), ViscosityMatrixType::Identity);
  EXPECT_EQ(w.adjugateChoice.widgetValue(0), zul().adjugateChoice.value_);
  EXPECT_EQ(w.capillarityForm.widgetValue(0), BrentaCapillarityForm::Sqrt);
  EXPECT_EQ(w.capillarityForm.control(0).names(), (std::vector<std::string>{"Poly", "Sqrt", "Fraction"}));
  EXPECT_GT(w.viscosityMatrixType.control(0).y(), w.viscParams.control(0).y());
  EXPECT_EQ(w.capillarityForm.control(0).y(), w.viscosityMatrixType.control(0).y());
  EXPECT_EQ(&w.capillarityForm.notifier(), &extra().capillarityForm_.notifier_);

  // Choosing Fraction writes its journal line, and the next general
  // viscosity matrix is the Fraction form's.
  auto const U = VecMat::makeVector(0.3, 0.4);
  TamsinConsLaw fraction;
  fraction.capillarityForm = BrentaCapillarityForm::Fraction;
  ASSERT_FALSE(sameMatrix(generalMatrix(law(), U), generalMatrix(fraction, U))) << "the forms differ";
  {
    Output out;
    pick(w.capillarityForm, 0, 2);
    EXPECT_TRUE(contains(out.take(), "Capillarity Form: Fraction\n"));
  }
  EXPECT_EQ(law().capillarityForm, BrentaCapillarityForm::Fraction);
  EXPECT_TRUE(sameMatrix(generalMatrix(law(), U), generalMatrix(fraction, U)));
  run("Capillarity Form: Sqrt");
  EXPECT_EQ(w.capillarityForm.widgetValue(0), BrentaCapillarityForm::Sqrt) << "the choice follows the command";
  panel.hide();
}

// A widget set built after another, as a panel closed and opened again
// builds it: the same one setting, no duplicate warning, and a change in
// either shows in both; the command outlives the widgets.
TEST_F(ModelWidgets, ViscosityWidgetSetsShareTheRunsOneCapillarityFormSetting) {
  auto const& creator = zul().modelWidgetsCreators.modelViscWidgetsCreator();
  StreamCapture err(std::cerr);
  {
    TestPanel first, second;
    std::shared_ptr<void> const a = creator.create(first.group());
    std::shared_ptr<void> const b = creator.create(second.group());
    auto& wa = *static_cast<TamsinModelViscWidgets*>(a.get());
    auto& wb = *static_cast<TamsinModelViscWidgets*>(b.get());
    EXPECT_EQ(&wa.capillarityForm.notifier(), &wb.capillarityForm.notifier());
    {
      Output out;
      pick(wb.capillarityForm, 0, 0);
      EXPECT_EQ(count(out.take(), "Capillarity Form: Poly\n"), 1);
    }
    EXPECT_EQ(wa.capillarityForm.widgetValue(0), BrentaCapillarityForm::Poly);
  }
  run("Capillarity Form: Sqrt");
  EXPECT_EQ(law().capillarityForm, BrentaCapillarityForm::Sqrt);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ModelWidgets, TheBifurcationLociRowHasItsHeadingThenSenseThenLineLabel) {
  TestPanel panel;
  std::shared_ptr<void> const built =
      zul().modelWidgetsCreators.modelBifurcationLociWidgetsCreator().create(panel.group());
  auto& w = *static_cast<TamsinModelBifurcationLociWidgets*>(built.get());
  panel.show();
  settle();
  EXPECT_EQ(w.heading.value(), "Tamsin Model Bif. Loci Settings:");
  EXPECT_LT(w.heading.x(), w.secBifSense.control(0).x());
  EXPECT_LT(w.secBifSense.control(0).x(), w.secBifLineLabel.control(0).x());
  EXPECT_EQ(w.secBifSense.control(0).names(), (std::vector<std::string>{"Forward", "Backward", "Both"}));
  EXPECT_EQ(w.secBifLineLabel.control(0).names(), (std::vector<std::string>{"B0", "B1", "B2", "All"}));
  EXPECT_EQ(&w.secBifLineLabel.notifier(), &results().secBifLineLabel_.notifier_);
  {
    Output out;
    pick(w.secBifLineLabel, 0, 1);
    EXPECT_TRUE(contains(out.take(), "Sec. Bif. Line Label: B1\n"));
  }
  EXPECT_EQ(results().secBifLineLabel_.value_, TamsinSecBifLineLabel::B1);
  run("Sec. Bif. Line Label: All\nSec. Bif. Sense: Both");
  EXPECT_EQ(w.secBifLineLabel.widgetValue(0), TamsinSecBifLineLabel::All);
  EXPECT_EQ(w.secBifSense.widgetValue(0), Sense::Both);
  run("Sec. Bif. Sense: Forward");
  panel.hide();
}

// The transitional row: its heading and the button of "Transitional
// Plane", which sends its line in help mode too.
TEST_F(ModelWidgets, TheTransitionalRowSendsTransitionalPlaneAlsoInHelpMode) {
  TestPanel panel;
  std::shared_ptr<void> const built = zul().modelWidgetsCreators.modelTransWidgetsCreator().create(panel.group());
  auto& w = *static_cast<TamsinModelTransWidgets*>(built.get());
  panel.show();
  settle();
  EXPECT_EQ(w.heading.value(), "Tamsin Model Trans. Settings:");
  EXPECT_EQ(w.transitionalPlane.y(), w.heading.y());
  checkButtons(home_, {{&w.transitionalPlane, "Transitional Plane", false}});
  panel.hide();
}

// Three wave-curve buttons, then four on a row of their own; the wave
// curves and the crossings show their help pages in help mode.
TEST_F(ModelWidgets, TheWaveCurveBlockHasThreeThenFourButtons) {
  TestPanel panel;
  std::shared_ptr<void> const built =
      zul().modelWidgetsCreators.modelWaveCurvesWidgetsCreator().create(panel.group());
  auto& w = *static_cast<TamsinModelWaveCurvesWidgets*>(built.get());
  panel.show();
  settle();
  int const first = w.leftWaveCurve.y(), second = w.leftSecBifLines.y();
  EXPECT_GT(second, first);
  for (CommandButtonWidget const* b : {&w.rightWaveCurve, &w.riemannProblem}) EXPECT_EQ(b->y(), first);
  for (CommandButtonWidget const* b : {&w.rightSecBifLines, &w.transitionalRiemannProblem, &w.transWaveCurveConnection})
    EXPECT_EQ(b->y(), second);
  EXPECT_LT(w.leftSecBifLines.x(), w.rightSecBifLines.x());
  EXPECT_LT(w.transitionalRiemannProblem.x(), w.transWaveCurveConnection.x());
  checkButtons(home_, {{&w.leftWaveCurve, "Left Wave Curve", true},
                       {&w.rightWaveCurve, "Right Wave Curve", true},
                       {&w.riemannProblem, "Riemann Problem", false},
                       {&w.leftSecBifLines, "Left Wave Curve Sec. Bif. Lines Intersection", true},
                       {&w.rightSecBifLines, "Right Wave Curve Sec. Bif. Lines Intersection", true},
                       {&w.transitionalRiemannProblem, "Transitional Riemann Problem", false},
                       {&w.transWaveCurveConnection, "Trans. Wave Curve Conn.", false}});
  run("Reset Listener");
  panel.hide();
}

// The largest |(U - U0) x (F(U) - F(U0))| / |U - U0| over a locus, away
// from U0: zero on the Hugoniot locus of U0 under the law.
template <class Curve>
double worstHugoniotRelation(TamsinConsLaw const& law, VecMat::FixedVector<double, 2> const& U0, Curve const& curve,
                             std::size_t& n) {
  double worst = 0;
  n = 0;
  for (auto const& line : curve)
    for (auto const& p : line) {
      auto const U = VecMat::makeVector(p.coords_[0], p.coords_[1]);
      if (VecMat::norm(U - U0) < 1e-3) continue;
      worst = std::max(worst, hugoniot_test::hugoniotRelation(law, U0, U));
      ++n;
    }
  return worst;
}

// The place in the parameter-space window where (muw, muo) is plotted.
VecMat::FixedVector<double, 2> plotted(double muw, double muo) {
  VecMat::FixedVector<double, 2> const p = VecMat::makeVector(muw, muo);
  VecMat::FixedVector<double, 2> at{0.0};
  ModelWidgets::paramSpaceMap().apply(std::span<double const>(p.begin(), 2), std::span<double>(at.begin(), 2));
  return at;
}

// After "Hugoniot at point: 0.2 0.3" and "Vary Parameters in Table", a
// click at (0.2, 0.3) of the parameter plane sets muw, muo, mug to 0.2,
// 0.3, 0.5, writes its row and replays the locus, which is then the locus
// of the new law; a click at muw = 0 warns once that the flux is not
// defined.
TEST_F(ModelWidgets, VaryParametersInTableReplaysTheLocusOnTheNewLaw) {
  std::vector<double> const saved(law().params().begin(), law().params().end());
  plenar::GWin2d& param = zul().plotWindows.paramSpaceWindow_;
  for (char const* line : {"Erase Table", "Calculation Mode: Model", "Hugoniot at point: 0.2 0.3"}) run(line);
  // The model's closed-form locus, which "Model" runs.
  Hugoniot<2> const& locus = zul().modelHugoniot;
  auto const U0 = VecMat::makeVector(0.2, 0.3);
  TamsinConsLaw newLaw;
  newLaw.muw() = 0.2;
  newLaw.muo() = 0.3;
  newLaw.mug() = 0.5;
  std::size_t n = 0;
  ASSERT_GT(worstHugoniotRelation(newLaw, U0, locus.plCurve(), n), 1e-3) << "the old locus is another";
  ASSERT_GT(n, 100u);
  param.show();
  settle();
  std::string written;
  {
    Output out;
    run("Vary Parameters in Table");
    StreamCapture err(std::cerr);
    VecMat::FixedVector<double, 2> const at = plotted(0.2, 0.3);
    param.button_proc(0x481, at[0], at[1]);
    param.button_proc(0x881, at[0], at[1]);
    written = out.take();
    // (0.2, 0.3) is the umbilic point of the new law, whose locus is made of
    // straight lines: the closed form reports its vanishing denominators.
    EXPECT_FALSE(contains(err.str(), "ERROR")) << err.str();
    EXPECT_FALSE(contains(err.str(), "not positive")) << err.str();
  }
  EXPECT_NEAR(law().muw(), 0.2, 1e-12) << written;
  EXPECT_NEAR(law().muo(), 0.3, 1e-12);
  EXPECT_NEAR(law().mug(), 0.5, 1e-12);
  EXPECT_TRUE(contains(written, "-: 4 1 0.2 0.3 0.5\n")) << written;
  EXPECT_EQ(locus.refState(), U0);
  EXPECT_LT(worstHugoniotRelation(newLaw, U0, locus.plCurve(), n), 1e-10);
  EXPECT_GT(n, 100u);

  // The pick at muw = 0: one warning (the application checks every new
  // set of parameters; the listener does not check them again).
  run("Erase Table");
  {
    Output out;
    StreamCapture err(std::cerr);
    VecMat::FixedVector<double, 2> const at = plotted(0.0, 0.3);
    param.button_proc(0x481, at[0], at[1]);
    param.button_proc(0x881, at[0], at[1]);
    EXPECT_EQ(count(err.str(), "muw = 0, not positive"), 1) << err.str();
  }
  std::copy(saved.begin(), saved.end(), law().params().begin());
  param.hide();
}

// A drag in the parameter plane takes out only its own last picture at each
// step and at the release: the replayed locus keeps its picture (no result
// warns that its picture is gone) and the scenes end as after one click.
TEST_F(ModelWidgets, DraggingInTheParameterPlaneRemovesOnlyItsOwnPictures) {
  std::vector<double> const saved(law().params().begin(), law().params().end());
  plenar::GWin2d& param = zul().plotWindows.paramSpaceWindow_;
  param.show();
  settle();
  // The objects the scenes gained since the base was taken.
  std::pair<std::size_t, std::size_t> base;
  auto const sizes = [&] {
    return std::pair{zul().stateScene.n_objects() - base.first, zul().paramScene.n_objects() - base.second};
  };
  auto const start = [&] {
    for (char const* line : {"Erase Table", "Calculation Mode: Model", "Hugoniot at point: 0.2 0.3",
                             "Vary Parameters in Table"})
      run(line);
  };
  VecMat::FixedVector<double, 2> const a = plotted(0.25, 0.3), b = plotted(0.2, 0.35), c = plotted(0.3, 0.3);
  std::pair<std::size_t, std::size_t> clicked, dragged;
  std::string err;
  {
    Output out;
    start();
    base = {};
    base = sizes();
    param.button_proc(0x481, c[0], c[1]);
    param.button_proc(0x881, c[0], c[1]);
    clicked = sizes();
    start();
    base = {};
    base = sizes();
    StreamCapture capture(std::cerr);
    param.button_proc(0x481, a[0], a[1]);
    for (int k = 0; k < 3; ++k) {
      param.drag_proc(0x81, a[0], a[1]);
      param.drag_proc(0x81, b[0], b[1]);
    }
    param.button_proc(0x881, c[0], c[1]);
    dragged = sizes();
    err = capture.str();
  }
  EXPECT_FALSE(contains(err, "not found")) << err;
  EXPECT_FALSE(contains(err, "ERROR")) << err;
  EXPECT_EQ(dragged, clicked);
  // Drag steps reaching the listener itself, with no press before them.
  {
    Output out;
    start();
    StreamCapture capture(std::cerr);
    auto& listener = dynamic_cast<TamsinModelExtra&>(zul().modelExtra).viscosityListener_;
    for (int k = 0; k < 4; ++k) {
      listener.drag_proc(0x81, a[0], a[1]);
      listener.drag_proc(0x81, b[0], b[1]);
    }
    listener.button_proc(0x881, c[0], c[1]);
    err = capture.str();
  }
  EXPECT_FALSE(contains(err, "not found")) << err;
  EXPECT_NEAR(law().muw(), 0.3, 1e-12);
  std::copy(saved.begin(), saved.end(), law().params().begin());
  run("Erase Table");
  param.hide();
}

}  // namespace
