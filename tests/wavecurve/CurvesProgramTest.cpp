// The fundamental curves in batch runs of the program: the file commands
// write, read and write again one text; the Matlab matrix is named by
// family and sense; the Matlab data of a shock curve are shocks of its
// input point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "ShockMatlab.h"
#include "TamsinModel.h"
#include "TestFiles.h"
#include "numerics/conslaw/ShockExpression.h"

namespace {

using V = VecMat::FixedVector<double, 2>;

class CurvesProgram : public runfiles::BatchRun {};

}  // namespace

TEST_F(CurvesProgram, SaveReadSaveGivesOneText) {
  auto const r = batch({"Rarefaction Curve at point: 0.2 0.3", "Save Rarefaction Curve to file: r1",
                        "Read Rarefaction Curve from file: r1.zul", "Save Rarefaction Curve to file: r2",
                        "Composite Curve at point: 0.2 0.3", "Save Composite Curve to file: c1",
                        "Read Composite Curve from file: c1.zul", "Save Composite Curve to file: c2"},
                       "out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  std::string const r1 = runfiles::readFile(dir_ / "r1.zul");
  std::string const c1 = runfiles::readFile(dir_ / "c1.zul");
  EXPECT_EQ(r1.rfind("Rarefaction Curve\nRefState\tFamily\tSense\n0.2 0.3\tSlow\tForward\nCurve size: ", 0), 0U)
      << r1;
  EXPECT_EQ(runfiles::readFile(dir_ / "r2.zul"), r1);
  EXPECT_EQ(c1.rfind("Composite Curve\nRefState\tFamily\tSense\n0.2 0.3\tSlow\tForward\nCurve size: ", 0), 0U)
      << c1.substr(0, 200);
  // The composite's extension has components (the file is more than the
  // rarefaction states).
  EXPECT_NE(c1.find("Extension\nClassification\n# n_comps: "), std::string::npos);
  EXPECT_GT(c1.size(), 2 * r1.size());
  EXPECT_EQ(runfiles::readFile(dir_ / "c2.zul"), c1);

  // A file cut short fails the read and leaves the curve: the next save is
  // the same text.
  runfiles::writeFile(dir_ / "cut.zul", r1.substr(0, r1.size() / 2));
  auto const bad = batch({"Rarefaction Curve at point: 0.2 0.3", "Read Rarefaction Curve from file: cut.zul",
                          "Save Rarefaction Curve to file: r3"},
                         "out2");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("ERROR: failed to read from 'cut.zul'"), std::string::npos) << bad.err;
  EXPECT_EQ(runfiles::readFile(dir_ / "r3.zul"), r1);
}

TEST_F(CurvesProgram, MatlabDataNamesTheMatrixByFamilyAndSense) {
  struct Case {
    char const* family;
    char const* sense;
    char const* name;
  };
  std::vector<Case> const cases{{"Slow", "Forward", "fam_slow_sense_forw_rarefaction"},
                                {"Slow", "Backward", "fam_slow_sense_backw_rarefaction"},
                                {"Fast", "Forward", "fam_fast_sense_forw_rarefaction"},
                                {"Fast", "Backward", "fam_fast_sense_backw_rarefaction"}};
  std::vector<std::string> script{"Output Style: MatlabData"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    script.push_back(std::string("Family: ") + cases[i].family);
    script.push_back(std::string("Sense: ") + cases[i].sense);
    script.push_back("Rarefaction Curve at point: 0.2 0.3");
    script.push_back("Save Rarefaction Curve to file: m" + std::to_string(i));
  }
  auto const r = batch(script, "out");
  EXPECT_EQ(r.status, 0) << r.err;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string const m = runfiles::readFile(dir_ / ("m" + std::to_string(i) + ".txt"));
    EXPECT_EQ(m.rfind(std::string("refState = [0.2 0.3];\n") + cases[i].name + " = [0.2 0.3 ", 0), 0U) << m;
    EXPECT_EQ(m.find("plot"), std::string::npos);
  }
}

// Every segment of the Matlab data joins two shocks of the input point:
// each state's speed is the Rankine-Hugoniot speed from the input point.
TEST_F(CurvesProgram, ShockCurveMatlabData) {
  auto const r = batch({"Shock Curve at point: 0.2 0.3", "Output Style: MatlabData", "Save Shock Curve to file: s"},
                       "out");
  EXPECT_EQ(r.status, 0) << r.err;
  curves_test::ShockMatlab const m(runfiles::readFile(dir_ / "s.txt"));
  ASSERT_EQ(m.header.size(), 4U);
  EXPECT_EQ(m.header[0], "Shock:");
  EXPECT_EQ(m.header[1], "%% ShockCurve InputPoint: 0.2 0.3");
  EXPECT_EQ(m.header[2].rfind("%% Resolution: ", 0), 0U);
  EXPECT_NE(m.header[2].find(", Direction: Forward, Family: Slow"), std::string::npos) << m.header[2];
  ASSERT_GE(m.cumulative.size(), 2U);
  EXPECT_EQ(m.cumulative.front(), 0U);
  EXPECT_TRUE(std::is_sorted(m.cumulative.begin(), m.cumulative.end()));

  ConsLaw<2> const& law = setupModel().consLaw();
  V const U0 = VecMat::makeVector(0.2, 0.3);
  V G0, F0;
  accumulationAndFlux(law, U0, G0, F0);
  for (auto const& r : m.rows) {
    for (auto [U, s] : {std::pair(VecMat::makeVector(r[0], r[1]), r[4]), std::pair(VecMat::makeVector(r[2], r[3]), r[5])}) {
      V G, F;
      accumulationAndFlux(law, U, G, F);
      if (norm(G - G0) < 1e-2) continue;
      // F(U) - F(U0) = s (G(U) - G(U0)), up to the six digits written and
      // the contour's resolution.
      EXPECT_LT(norm((F - F0) - s * (G - G0)), 1e-3 * norm(G - G0)) << U;
      EXPECT_NEAR(s, ShockExpression<2>::get(G0, G, F0, F), 1e-3) << U;
    }
  }
  EXPECT_EQ(m.rows.size(), m.cumulative.back());
}
