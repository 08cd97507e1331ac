// The three-phase model's hooks and widget creators in one in-process run:
// which names they enrol (and that the application's crossings with the
// secondary-bifurcation locus are left out), the settings commands of the
// secondary-bifurcation loci and of the capillarity form with their journal
// lines, and the model's result kind behind the standalone Hugoniot locus,
// which under "Model" is the closed form (Rankine-Hugoniot to rounding)
// and under "General" the contour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "HugoniotFixtures.h"
#include "InProcessSuite.h"
#include "StandaloneStarShapedHugoniot.h"
#include "TamsinModelExtra.h"
#include "TamsinModelResults.h"
#include "TamsinModelWidgetsCreators.h"
#include "loci/StandaloneHugoniot.h"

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

TEST_F(ModelCommands, TheHooksEnrolTheModelsNamesAndLeaveOutTheApplicationsCrossings) {
  for (char const* name : {"Sec. Bif. Line Label", "Sec. Bif. Sense", "Capillarity Form", "Vary Parameters in Table"})
    EXPECT_TRUE(zul().commandFactory.enrolled(name)) << name;
  EXPECT_TRUE(zul().resultFactory.enrolled("Model Unclassified Hugoniot"));
  // Settings of one value have no " at parameters" form.
  for (char const* name : {"Sec. Bif. Line Label at parameters", "Sec. Bif. Sense at parameters",
                           "Capillarity Form at parameters"})
    EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
  for (char const* side : {"Left", "Right"}) {
    std::string const n = std::string(side) + " Wave Curve Sec. Bif. Intersection";
    for (std::string const& name : {n, "Redraw " + n, n + " at point", n + " at provided point"})
      EXPECT_FALSE(zul().commandFactory.enrolled(name)) << name;
  }
  Written const w = run("Left Wave Curve Sec. Bif. Intersection");
  EXPECT_TRUE(contains(w.err, "unrecognized product 'Left Wave Curve Sec. Bif. Intersection'")) << w.err;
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
  ConsLaw<2>::DVec G, F0, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F0, DF, D2F, U0, 0);
  std::vector<double> r;
  for (auto const& line : curve)
    for (auto const& p : line) {
      auto const U = VecMat::makeVector(p.coords_[0], p.coords_[1]);
      law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
      auto const d = U - U0;
      double const dist = std::hypot(d[0], d[1]);
      if (dist < 1e-3) continue;
      r.push_back(std::fabs(d[0] * (F[1] - F0[1]) - d[1] * (F[0] - F0[0])) / dist);
    }
  n = r.size();
  if (r.empty()) return 0;
  std::nth_element(r.begin(), r.begin() + r.size() / 2, r.end());
  return r[r.size() / 2];
}

// The share of a locus's points that are points of the closed form.
template <class Curve, class Polylines>
double closedFormShare(Curve const& curve, Polylines const& closedForm) {
  std::size_t n = 0, closed = 0;
  for (auto const& line : curve)
    for (auto const& p : line) {
      ++n;
      bool found = false;
      for (auto const& l : closedForm)
        for (auto const& q : l)
          found |= std::fabs(q.coords_[0] - p.coords_[0]) < 1e-13 && std::fabs(q.coords_[1] - p.coords_[1]) < 1e-13;
      closed += found;
    }
  return double(closed) / double(n);
}

// A standalone Hugoniot locus made by the result factory, as the shock
// curve makes it: under "Model" its points are those of the closed form,
// under "General" they are the contour's (both satisfy the Hugoniot
// relation to rounding).
TEST_F(ModelCommands, TheStandaloneHugoniotRunsOnTheClosedFormUnderModelOnly) {
  auto const U0 = VecMat::makeVector(0.2, 0.3);
  auto model = std::dynamic_pointer_cast<StandaloneTamsinUnclassifiedHugoniot>(
      zul().resultFactory.create("Model Unclassified Hugoniot"));
  ASSERT_NE(model, nullptr);
  model->ownRefState() = U0;
  model->make();
  auto const& law = dynamic_cast<TamsinConsLaw const&>(zul().consLaw);
  std::size_t n = 0;
  EXPECT_LT(medianResidual(law, U0, model->cCurve_, n), 1e-12);
  EXPECT_GT(n, 100u);
  struct Case {
    char const* mode;
    bool closedForm;
  };
  for (Case const c : {Case{"Model", true}, Case{"General", false}}) {
    SCOPED_TRACE(c.mode);
    run(std::string("Calculation Mode: ") + c.mode);
    auto locus = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(zul().resultFactory.create("Hugoniot"));
    ASSERT_NE(locus, nullptr);
    locus->setRefState(U0);
    locus->setSense(Sense::Forward);
    locus->make();
    EXPECT_LT(medianResidual(law, U0, locus->plCurve(), n), 1e-12);
    EXPECT_GT(n, 100u);
    double const share = closedFormShare(locus->plCurve(), model->cCurve_);
    if (c.closedForm) {
      EXPECT_GT(share, 0.9);
    } else {
      EXPECT_LT(share, 0.1);
    }
  }
  run("Calculation Mode: Model");
}

}  // namespace
