// The extension contour: its pairs of states against the sonic shock
// condition, against the extension without pre-calculation, its popping
// flags, text, Octave/Matlab and JSON forms, and the jet's derivatives.
#include <sstream>

#include <nlohmann/json.hpp>

#include "DifferenceQuotients.h"
#include "ExtensionFixtures.h"
#include "results/JSONTable.h"
#include "extension/ExtensionJet.h"
#include "extension/ExtensionNoPreCalc.h"
#include "results/Makeable.h"

using namespace extension_test;

namespace {

struct Case {
  CharacteristicSide side;
  Sense sense;
  Family family;
};

}  // namespace

// The points of one extension as (U, V, s): U on the base curve, V the
// extension state, s the curve parameter.
struct Triple {
  V2 U, V;
  double s;
};

std::vector<Triple> triples(Extension<ConsPoint<4>> const& e, Sense sense) {
  std::vector<Triple> out;
  auto raw = e.multiPolyline3().begin();
  for (auto const& line : e.plCurve()) {
    auto r = raw->begin();
    for (auto const& p : line) {
      V2 const a = vec(p.coords_[0], p.coords_[1]), b = vec(p.coords_[2], p.coords_[3]);
      out.push_back({sense == Sense::Forward ? a : b, sense == Sense::Forward ? b : a, (r++)->coords_[2]});
    }
    ++raw;
  }
  return out;
}

TEST(ExtensionCurve, PairsSolveTheSonicShockConditionAtSecondOrder) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ::Curve<2> const base = segment(vec(0.1, 0.2), vec(0.3, 0.5));
  for (Case c : {Case{CharacteristicSide::Curve, Sense::Forward, Family::Slow},
                 Case{CharacteristicSide::Curve, Sense::Backward, Family::Fast},
                 Case{CharacteristicSide::Interior, Sense::Forward, Family::Fast},
                 Case{CharacteristicSide::Interior, Sense::Backward, Family::Slow}}) {
    SCOPED_TRACE(testing::Message() << "side " << int(c.side) << ", sense " << int(c.sense) << ", family "
                                    << int(c.family));
    double worst[2] = {0, 0};
    unsigned long const sizes[2] = {33, 65};
    for (int k = 0; k < 2; ++k) {
      unsigned long const n = sizes[k];
      double const h = 1.0 / static_cast<double>(n - 1);
      ExtensionSetup s(law, triangle(n), unitGrid(n), base);
      s.side = c.side;
      s.sense = c.sense;
      s.family = c.family;
      s.extension.make();
      auto const points = triples(s.extension, c.sense);
      ASSERT_GT(points.size(), 50U);
      for (Triple const& t : points) {
        V2 C;
        base.evaluate(C, VecMat::FixedVector<double, 1>(t.s));
        // U is the base curve's point at the contour's parameter.
        EXPECT_LT(norm(t.U - C), 1e-12);
        EXPECT_LT(distanceToCurve(t.U, base), 1e-12);
        // V lies off the band of the trivial solution V = U.
        EXPECT_GT(std::max(std::fabs(t.V[0] - C[0]), std::fabs(t.V[1] - C[1])), h);
        worst[k] = std::max(worst[k], sonicResidual(law, t.U, t.V, c.family, c.side));
      }
      EXPECT_LT(worst[k], 16 * h * h) << "n = " << n;
    }
    // Halving the cells divides the residual by about four.
    EXPECT_GT(worst[0] / worst[1], 3.0);
  }
}

TEST(ExtensionCurve, TheSlowExtensionOfTheAxisOfAQuadraticLawInClosedForm) {
  double const b = 0.25;
  AxisLaw law(b);
  // The line v = 0 runs through the middle of a row of cells.
  unsigned long const n = 33;
  Grid<2> const grid(Domain<2>(vec(-1, -0.5 - 1.0 / 64), vec(1, 0.5 - 1.0 / 64), Shape::Rectangular),
                     VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul));
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    ExtensionSetup s(law, grid, unitGrid(17), segment(vec(0.4, 0), vec(0.8, 0)));
    s.sense = sense;
    s.extension.make();
    auto const points = triples(s.extension, sense);
    // Near V = U both equations vanish along the family's eigendirection
    // (0, 1), so their zero sets touch there and the contour also finds
    // short pieces at the edge of the excluded band (|V - U| at most about
    // the band's half-width 3 * 1/33 in v). Every point beyond twice that
    // is on the closed form, and the closed form is found along the whole
    // base curve.
    double lo = 1, hi = 0;
    std::size_t far = 0;
    for (Triple const& t : points) {
      if (norm(t.V - t.U) < 0.2) continue;
      ++far;
      // The cells' affine solutions are second-order accurate.
      double const h = 2.0 / static_cast<double>(n - 1);
      EXPECT_NEAR(t.V[0], (2 * b - 1) * t.U[0], h * h / 2) << t.U;
      EXPECT_NEAR(t.V[1], 0.0, h * h / 2) << t.U;
      lo = std::min(lo, t.s);
      hi = std::max(hi, t.s);
    }
    EXPECT_GE(far, 16U);
    EXPECT_LT(lo, 1e-9);
    EXPECT_GT(hi, 1 - 1e-9);
  }
}

TEST(ExtensionCurve, NoPreCalculationFindsTheSamePointsAndTheTrivialBranch) {
  TamsinConsLaw law;
  plainThreePhase(law);
  unsigned long const n = 33;
  double const h = 1.0 / static_cast<double>(n - 1);
  ExtensionSetup s(law, triangle(n), unitGrid(n), segment(vec(0.1, 0.2), vec(0.3, 0.5)));
  s.extension.make();
  ExtensionNoPreCalc plain(law, s.grid, s.parameters, s.curve, s.family, s.side, s.parallelMode);
  plain.make();
  std::vector<VecMat::FixedVector<double, 3>> all;
  std::size_t trivial = 0;
  for (auto const& line : plain.polylines())
    for (auto const& p : line) {
      all.push_back(p.coords_);
      V2 C;
      s.curve.evaluate(C, VecMat::FixedVector<double, 1>(p.coords_[2]));
      if (norm(vec(p.coords_[0], p.coords_[1]) - C) < 2 * h) ++trivial;
    }
  EXPECT_GT(trivial, 30U);
  std::size_t checked = 0;
  for (auto const& line : s.extension.multiPolyline3())
    for (auto const& p : line) {
      double best = INFINITY;
      for (auto const& q : all) {
        auto const d = p.coords_ - q;
        best = std::min(best, std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])}));
      }
      EXPECT_LE(best, h) << p.coords_;
      ++checked;
    }
  EXPECT_GT(checked, 50U);
  // A base curve of one vertex: an empty result.
  ::Curve<2> single;
  single.vCurve_.push_back(vec(0.2, 0.2));
  ExtensionNoPreCalc none(law, s.grid, s.parameters, single, s.family, s.side, s.parallelMode);
  none.make();
  EXPECT_TRUE(none.polylines().empty());
}

TEST(ExtensionCurve, PoppingFlagsMarkPolylinesThatStartOnTheCurvesStartAndCopiesRekeyThem) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ExtensionSetup s(law, triangle(33), unitGrid(33), segment(vec(0.1, 0.2), vec(0.3, 0.5)));
  s.extension.make();
  auto const& e = s.extension;
  std::size_t popping = 0;
  auto raw = e.multiPolyline3().begin();
  for (auto const& line : e.plCurve()) {
    bool const front = e.frontPoppingTable().isPoppingPoint(line);
    bool const back = e.backPoppingTable().isPoppingPoint(line);
    EXPECT_EQ(front, raw->front().coords_[2] == 0.0) << raw->front().coords_;
    EXPECT_EQ(back, raw->back().coords_[2] == 0.0) << raw->back().coords_;
    popping += front + back;
    ++raw;
  }
  EXPECT_GT(popping, 0U);
  Extension<ConsPoint<4>> const copy(e);
  auto a = e.plCurve().begin();
  for (auto const& line : copy.plCurve()) {
    EXPECT_EQ(copy.frontPoppingTable().isPoppingPoint(line), e.frontPoppingTable().isPoppingPoint(*a));
    EXPECT_FALSE(copy.frontPoppingTable().contains(*a));
    ++a;
  }
  EXPECT_THROW(e.frontPoppingTable().isPoppingPoint(std::list<ConsPoint<4>>()), std::out_of_range);
}

TEST(ExtensionCurve, TextFormReadsBackAndAWrongHeaderKeepsThePairs) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ExtensionSetup s(law, triangle(33), unitGrid(33), segment(vec(0.1, 0.2), vec(0.3, 0.5)));
  s.extension.make();
  std::ostringstream os;
  s.extension.insert(os);
  EXPECT_EQ(os.str().rfind("Unclassified Extension\n# n_comps: ", 0), 0U);
  ExtensionSetup t(law, triangle(33), unitGrid(33), segment(vec(0.1, 0.2), vec(0.3, 0.5)));
  std::istringstream is(os.str());
  t.extension.extract(is);
  ASSERT_TRUE(is);
  ASSERT_EQ(t.extension.plCurve().size(), s.extension.plCurve().size());
  auto a = s.extension.plCurve().begin();
  for (auto const& line : t.extension.plCurve()) {
    ASSERT_EQ(line.size(), a->size());
    auto p = a->begin();
    for (auto const& q : line) EXPECT_LT(norm(q.coords_ - (p++)->coords_), 1e-5);
    ++a;
  }
  std::istringstream wrong("Extension\n" + os.str().substr(os.str().find('\n') + 1));
  t.extension.extract(wrong);
  EXPECT_FALSE(wrong);
  EXPECT_EQ(t.extension.plCurve().size(), s.extension.plCurve().size());
}

// Restores the process-wide output style.
struct OutputStyleGuard {
  explicit OutputStyleGuard(OutputStyle style) : saved(Makeable::outputStyle()) { Makeable::outputStyle() = style; }
  ~OutputStyleGuard() { Makeable::outputStyle() = saved; }
  OutputStyle saved;
};

TEST(ExtensionCurve, OctaveFormOfAnEmptyExtensionAndRowsOfTheBackwardSense) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ::Curve<2> single;
  single.vCurve_.push_back(vec(0.2, 0.2));
  ExtensionSetup empty(law, triangle(17), unitGrid(17), single);
  empty.sense = Sense::Backward;
  empty.extension.make();
  EXPECT_TRUE(empty.extension.plCurve().empty());
  {
    OutputStyleGuard guard(OutputStyle::MatlabProgram);
    std::ostringstream os;
    empty.extension.insert(os);
    std::string const n = "fam_slow_sense_backward_char_curve_extension";
    EXPECT_EQ(os.str(), n + " = cell(0, 1);\nfor i=1:0\n\tx = " + n + "{i}(:,1);\n\ty = " + n +
                            "{i}(:,2);\n\txe = " + n + "{i}(:,3);\n\tye = " + n + "{i}(:,4);\n\ts = " + n +
                            "{i}(:,5);\n\tplot3(x,y,s);\n\thold on;\n\tplot3(xe,ye,s);\nend\n");
  }
  {
    OutputStyleGuard guard(OutputStyle::MatlabData);
    std::ostringstream os;
    empty.extension.insert(os);
    EXPECT_EQ(os.str(), "fam_slow_sense_backward_char_curve_extension = cell(0, 1);\n");
  }
  // Backward: every row is the extension state, the base state and the
  // characteristic speed at the base state (side Curve).
  ExtensionSetup s(law, triangle(17), unitGrid(17), segment(vec(0.1, 0.2), vec(0.3, 0.5)));
  s.sense = Sense::Backward;
  s.family = Family::Fast;
  s.extension.make();
  OutputStyleGuard guard(OutputStyle::MatlabData);
  std::ostringstream os;
  s.extension.insert(os);
  std::istringstream is(os.str());
  std::string line;
  std::getline(is, line);
  EXPECT_EQ(line, "fam_fast_sense_backward_char_curve_extension = cell(" +
                      std::to_string(s.extension.multiPolyline3().size()) + ", 1);");
  std::size_t rows = 0, blocks = 0;
  while (std::getline(is, line)) {
    // A block opens with its first row on the same line.
    if (std::size_t const open = line.find("} = ["); open != std::string::npos) {
      ++blocks;
      EXPECT_EQ(line.substr(0, open + 5),
                "fam_fast_sense_backward_char_curve_extension{" + std::to_string(blocks) + "} = [");
      line = line.substr(open + 5);
    }
    if (line == "];") continue;
    std::istringstream row(line);
    double v0, v1, u0, u1, sigma;
    ASSERT_TRUE(row >> v0 >> v1 >> u0 >> u1 >> sigma) << line;
    EXPECT_LT(distanceToCurve(vec(u0, u1), s.curve), 1e-5);
    EXPECT_NEAR(sigma, speedOf(law, vec(u0, u1), Family::Fast), 1e-4);
    EXPECT_LT(sonicResidual(law, vec(u0, u1), vec(v0, v1), Family::Fast, CharacteristicSide::Curve), 0.05);
    ++rows;
  }
  std::size_t expected = 0;
  for (auto const& l : s.extension.multiPolyline3()) expected += l.size();
  EXPECT_EQ(blocks, s.extension.multiPolyline3().size());
  EXPECT_EQ(rows, expected);
}

TEST(ExtensionCurve, OctaveFormsOfASmallExtensionWordForWord) {
  TamsinConsLaw law;
  plainThreePhase(law);
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    ExtensionSetup s(law, triangle(9), unitGrid(5), segment(vec(0.1, 0.2), vec(0.3, 0.5), 3));
    s.sense = sense;
    s.extension.make();
    ASSERT_FALSE(s.extension.multiPolyline3().empty());
    // Each row: both states in Sense order and the slow speed at the base
    // state C(s), written as the stream writes numbers.
    bool const forward = sense == Sense::Forward;
    std::string const n = forward ? "fam_slow_sense_forward_char_curve_extension"
                                  : "fam_slow_sense_backward_char_curve_extension";
    std::ostringstream expected;
    expected << n << " = cell(" << s.extension.multiPolyline3().size() << ", 1);\n";
    std::size_t b = 1;
    for (auto const& line : s.extension.multiPolyline3()) {
      expected << n << "{" << b++ << "} = [";
      for (auto const& p : line) {
        V2 U;
        s.curve.evaluate(U, VecMat::FixedVector<double, 1>(p.coords_[2]));
        V2 const V = vec(p.coords_[0], p.coords_[1]);
        V2 const& first = forward ? U : V;
        V2 const& second = forward ? V : U;
        expected << first[0] << ' ' << first[1] << ' ' << second[0] << ' ' << second[1] << ' '
                 << speedOf(law, U, Family::Slow) << '\n';
      }
      expected << "];\n";
    }
    // The program style (the backward case) adds the plotting loop.
    if (!forward)
      expected << "for i=1:" << s.extension.multiPolyline3().size() << "\n\tx = " << n << "{i}(:,1);\n\ty = " << n
               << "{i}(:,2);\n\txe = " << n << "{i}(:,3);\n\tye = " << n << "{i}(:,4);\n\ts = " << n
               << "{i}(:,5);\n\tplot3(x,y,s);\n\thold on;\n\tplot3(xe,ye,s);\nend\n";
    OutputStyleGuard guard(forward ? OutputStyle::MatlabData : OutputStyle::MatlabProgram);
    std::ostringstream os;
    s.extension.insert(os);
    EXPECT_EQ(os.str(), expected.str());
  }
}

TEST(ExtensionCurve, StoringAnEmptyExtensionKeepsTwoEmptyArrays) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ::Curve<2> single;
  single.vCurve_.push_back(vec(0.2, 0.2));
  ExtensionSetup s(law, triangle(17), unitGrid(17), single);
  s.extension.make();
  std::size_t const before = JSONTable::size();
  s.extension.store(true);
  ASSERT_EQ(JSONTable::size(), before + 1);
  nlohmann::json const j = JSONTable::lastIter()->second.json();
  EXPECT_EQ(j.at("multiPolyline3_"), nlohmann::json::array());
  EXPECT_EQ(j.at("plCurve_"), nlohmann::json::array());
  s.extension.store(false);
  EXPECT_EQ(JSONTable::size(), before + 1);
}

// A bound on the size of the extension jet's values and of their third
// derivatives near the state checked, for the tolerances of its difference
// quotients, taken from the values alone (not from the derivatives under
// test): the values lie below 0.14, and the third differences
// (f(x+2h) - 2f(x+h) + 2f(x-h) - f(x-2h)) / 2h^3 along each coordinate, on
// both sides, agree to three digits for h = 1e-2, 3e-3 and 1e-3 and stay
// below 72 in size (the largest: the first value along the first state
// coordinate on the side Curve).
constexpr double extensionSize = 100;

TEST(ExtensionJet, FirstDerivativesMatchDifferenceQuotients) {
  TamsinConsLaw law;
  plainThreePhase(law);
  ::Curve<2> const base = segment(vec(0.1, 0.2), vec(0.3, 0.5), 5);
  VecMat::FixedVector<double, 3> const x = VecMat::makeVector(0.35, 0.25, 0.3);
  for (CharacteristicSide side : {CharacteristicSide::Curve, CharacteristicSide::Interior}) {
    ExtensionJet const jet(law, base, Family::Slow, side, true);
    ExtensionJet::Jacobian D;
    ExtensionJet::Hessians H;
    VecMat::FixedVector<double, 2> value;
    jet.evaluate(value, D, H, x, 1);
    // The state columns hold the speed fixed, exact for the side Curve; the
    // parameter column is the full derivative along the base curve: for the
    // side Interior only that column is checked, as the derivative of the
    // values along the parameter alone.
    using V3 = VecMat::FixedVector<double, 3>;
    auto const values = [&jet](V3 const& p) {
      VecMat::FixedVector<double, 2> v;
      static_cast<Mapping<3, 2> const&>(jet).evaluate(v, p);
      return v;
    };
    if (side == CharacteristicSide::Curve) {
      EXPECT_TRUE(quotients::agree([&D](std::size_t i, std::size_t k) { return D(i, k); }, values, x, extensionSize));
    } else {
      auto const alongBase = [&](VecMat::FixedVector<double, 1> const& t) {
        V3 p = x;
        p[2] = t[0];
        return values(p);
      };
      EXPECT_TRUE(quotients::agree([&D](std::size_t i, std::size_t) { return D(i, 2); }, alongBase,
                                   VecMat::makeVector(x[2]), extensionSize));
    }
    EXPECT_THROW(jet.evaluate(value, D, H, x, 2), std::logic_error);
  }
  ExtensionJet const plain(law, base, Family::Slow, CharacteristicSide::Curve, false);
  ExtensionJet::Jacobian D;
  ExtensionJet::Hessians H;
  VecMat::FixedVector<double, 2> value;
  EXPECT_THROW(plain.evaluate(value, D, H, x, 1), std::logic_error);
  EXPECT_EQ(plain.max_order, 0U);
}
