// The loci of pairs of states in batch runs of the program on the
// three-phase law: made with and without precalculation, stored under their
// names, consulted, saved (which warns), and the closest points and curve
// extensions of the five bifurcation loci checked against the mathematics:
// a closest point lies on its locus with nothing of the locus nearer to the
// guess, and an extension's pairs (U, V) satisfy F(V) - F(U) =
// s (G(V) - G(U)) with s the characteristic speed of the family at the
// sonic state.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "ExtensionPairs.h"
#include "TamsinConsLaw.h"
#include "loci/DoubleSonic.h"
#include "loci/SecBif.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Scales.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

class PairLociProgram : public runfiles::BatchRun {};

std::vector<std::string> const resolutions{"Left WorkArea Resol.: 2 33 33", "Right WorkArea Resol.: 2 33 33",
                                           "Calculation Mode: General"};

std::vector<std::string> script(std::vector<std::string> lines) {
  lines.insert(lines.begin(), resolutions.begin(), resolutions.end());
  return lines;
}

TEST_F(PairLociProgram, BothLociAreMadeStoredAndConsultedInBothModes) {
  for (char const* mode : {"0", "1"}) {
    runfiles::Outcome const r =
        batch(script({std::string("No Precalculation: ") + mode, "Double Sonic", "Secondary Bifurcation",
                      "Unclassified Double Sonic", "Unclassified Secondary Bifurcation",
                      "Double Sonic Classification at points: 0.3 0.3 0.4 0.4",
                      "Secondary Bifurcation Classification at points: 0.3 0.3 0.4 0.4",
                      "Save Double Sonic to file: f", "Save Secondary Bifurcation to file: g", "Display Table"}),
              "run.out");
    // The two loci have no text form: each save says so, fails its line and
    // writes no file.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "f.zul"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "g.zul"));
    EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
    // Every line names an enrolled command, "No Precalculation" too.
    EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("WARNING: Saving objects of type Double Sonic is not implemented\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("WARNING: Saving objects of type Secondary Bifurcation is not implemented\n"),
              std::string::npos)
        << r.err;
    std::string const out = runfiles::readFile(dir_ / "run.out");
    for (char const* key : {"'Double Sonic'", "'Secondary Bifurcation'", "'Unclassified Double Sonic'",
                            "'Unclassified Secondary Bifurcation'"})
      EXPECT_NE(out.find(key), std::string::npos) << key << ' ' << mode;
    EXPECT_NE(out.find("No Precalculation: " + std::string(mode) + "\n"), std::string::npos);
  }
}

// The two loci of the run, made again in this process on the run's grids.
struct Loci {
  TamsinConsLaw law;
  Grid<2> grid{Domain<2>(makeVector(law.minSaturation, law.minSaturation),
                         makeVector(law.maxSaturation, law.maxSaturation), Shape::Triangular),
               VecMat::FixedVector<unsigned long, 2>(33ul), VecMat::FixedVector<unsigned long, 2>(0ul)};
  Scales<2> scales{grid};
  Family leftFamily = Family::Fast, rightFamily = Family::Slow;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Left;
  ParallelMode mode = ParallelMode::Parallel;
  bool noPrecalculation = false;
  double factor = 2.0;
  CurveAttributes attributes;
  UnclassifiedDoubleSonic rawDS{law, grid, grid, leftFamily, rightFamily, sense, projection, mode,
                                noPrecalculation, factor};
  DoubleSonic ds{rawDS, law, scales, leftFamily, rightFamily, sense, projection, attributes};
  UnclassifiedSecBif rawSB{law, grid, grid, sense, projection, mode, noPrecalculation, factor};
  SecBif sb{rawSB, law, scales, sense, projection, attributes};
};

// The state found by a closest point: the key of the extension stored
// after it.
V2 foundState(std::string const& out, std::string const& name) {
  std::smatch m;
  std::regex const key("'" + name + R"( Extension at point: (\S+) (\S+)')");
  if (!std::regex_search(out, m, key)) return makeVector(std::nan(""), std::nan(""));
  return makeVector(std::stod(m[1]), std::stod(m[2]));
}

TEST_F(PairLociProgram, ClosestPointsAndExtensionsOfTheFiveLoci) {
  V2 const guess = makeVector(0.3, 0.3);
  std::vector<std::string> const names{"Inflection", "Coincidence", "BogdanovTakens", "Double Sonic",
                                       "Secondary Bifurcation"};
  std::vector<std::string> lines;
  for (auto const& n : names) {
    lines.push_back(n);
    lines.push_back(n + " Closest Point at point: 0.3 0.3");
    lines.push_back(n + " Extension at point: 0.3 0.3");
    lines.push_back("Save " + n + " Extension to file: ext" + std::to_string(lines.size()));
  }
  lines.push_back("Display Table");
  runfiles::Outcome const r = batch(script(lines), "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("unrecognized"), std::string::npos) << r.err;
  std::string const out = runfiles::readFile(dir_ / "run.out");
  Loci loci;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string const file = "ext" + std::to_string(4 * i + 3) + ".zul";
    std::size_t const pairs = extensionpairs::check(loci.law, runfiles::readFile(dir_ / file), names[i]);
    // On the three-phase law the extensions of the inflection and double
    // sonic loci through these closest points are not empty.
    if (names[i] == "Inflection" || names[i] == "Double Sonic") {
      EXPECT_GT(pairs, 10u) << names[i];
    }
  }

  // The closest points of the two loci of pairs, against the loci made
  // here: on the curve of the states of their projections (right states
  // for the double sonic locus, left states for the secondary bifurcation
  // locus), and no point of it nearer the guess.
  loci.ds.make();
  loci.sb.make();
  double const h = 1.0 / 32;
  for (auto const* locus : {static_cast<CorrespInterface<Correspondence<2, ClassShockPoint<2>>> const*>(&loci.ds),
                            static_cast<CorrespInterface<Correspondence<2, ClassShockPoint<2>>> const*>(&loci.sb)}) {
    std::string const name = locus == &loci.ds ? "Double Sonic" : "Secondary Bifurcation";
    auto const& corresp = locus->correspondence();
    if (!corresp.isValid()) continue;
    V2 const found = foundState(out, name);
    ASSERT_FALSE(std::isnan(found[0])) << name << '\n' << out;
    Correspondence<2, ClassShockPoint<2>>::Iterator it{};
    double t = 0;
    bool const side = locus != &loci.ds;
    double const onCurve = std::sqrt(corresp.find_closest_point(found, side, it, t));
    EXPECT_LT(onCurve, 0.1 * h) << name << ' ' << found;
    double const nearest = std::sqrt(corresp.find_closest_point(guess, side, it, t));
    EXPECT_LT(std::hypot(found[0] - guess[0], found[1] - guess[1]), nearest + 0.1 * h) << name << ' ' << found;
  }
}

}  // namespace
