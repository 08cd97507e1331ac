// The classification of extensions: the sign strings and types of sonic
// shocks, the sign patterns of a choice, and the components, change points
// and popping flags of a classified three-phase extension.
#include <cmath>
#include <sstream>

#include "ExtensionFixtures.h"
#include "extension/ExtensionClassified.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "settings/EnumIO.h"

using namespace extension_test;

namespace {

// Goes through the stream operator, so the table test checks the printed name of a type together
// with its recognition.
std::string nameOf(ViscSignsType t) {
  std::ostringstream os;
  os << t;
  return os.str();
}

// A classification over settings of its own.
struct ClassificationSetup {
  // The classification follows later changes of these members, so tests assign family or side
  // directly. The members it takes are declared before it and so are built first and destroyed
  // last.
  ClassificationSetup() : law(), scales(triangle(33)), c(law, scales, family, sense, projection, side) {
    plainThreePhase(law);
  }
  TamsinConsLaw law;
  Scales<2> scales;
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  Projection projection = Projection::Right;
  CharacteristicSide side = CharacteristicSide::Curve;
  ExtensionClassification c;
};

// Sets only the real parts, which decide the signs.
std::array<Eigenvalue, 2> evs(double a, double b) {
  std::array<Eigenvalue, 2> e{};
  e[0].real = a;
  e[1].real = b;
  return e;
}

}  // namespace

TEST(ExtensionSignsTable, TheFiveStringsOfEachFamilyAndSonicSide) {
  // One expected recognition: the string and the settings it is read under, with the printed name
  // of the resulting type. Some types print as the bare sign string, others as a name ending in
  // it.
  struct Row {
    Family family;
    Sense sense;
    CharacteristicSide side;
    char const* signs;
    char const* type;
  };
  using F = Family;
  using S = Sense;
  using C = CharacteristicSide;
  // Sonic left: Forward with Curve or Backward with Interior; sonic right otherwise.
  Row const rows[] = {
      {F::Slow, S::Forward, C::Curve, "0+++", "0+++"},
      {F::Slow, S::Forward, C::Curve, "0+-+", "Slow_Left_Sonic_0+-+"},
      {F::Slow, S::Backward, C::Interior, "0+--", "Overcompressive_Slow_Left_Sonic_0+--"},
      {F::Slow, S::Forward, C::Curve, "0+0+", "Slow_Slow_Double_Sonic_0+0+"},
      {F::Slow, S::Forward, C::Curve, "0+-0", "Slow_Fast_Double_Sonic_0+-0"},
      {F::Fast, S::Forward, C::Curve, "-0++", "-0++"},
      {F::Fast, S::Forward, C::Curve, "-0-+", "-0-+"},
      {F::Transitional, S::Backward, C::Interior, "-0--", "Fast_Left_Sonic_-0--"},
      {F::Fast, S::Forward, C::Curve, "-00+", "Fast_Slow_Double_Sonic_-00+"},
      {F::Fast, S::Forward, C::Curve, "-0-0", "Fast_Fast_Double_Sonic_-0-0"},
      {F::Slow, S::Backward, C::Curve, "++0+", "Slow_Right_Sonic_++0+"},
      {F::Slow, S::Forward, C::Interior, "-+0+", "-+0+"},
      {F::Slow, S::Backward, C::Curve, "--0+", "--0+"},
      {F::Slow, S::Backward, C::Curve, "0+0+", "Slow_Slow_Double_Sonic_0+0+"},
      {F::Slow, S::Backward, C::Curve, "-00+", "Fast_Slow_Double_Sonic_-00+"},
      {F::Fast, S::Forward, C::Interior, "++-0", "Overcompressive_Fast_Right_Sonic_++-0"},
      {F::Fast, S::Backward, C::Curve, "-+-0", "Fast_Right_Sonic_-+-0"},
      {F::Fast, S::Backward, C::Curve, "---0", "---0"},
      {F::Fast, S::Forward, C::Interior, "0+-0", "Slow_Fast_Double_Sonic_0+-0"},
      {F::Unrecognized, S::Backward, C::Curve, "-0-0", "Fast_Fast_Double_Sonic_-0-0"},
  };
  // Recognition runs inside the capture so that a row that gives the right type but also prints a
  // warning still fails.
  for (Row const& r : rows) {
    std::string const err = captureStderr([&] {
      EXPECT_EQ(nameOf(ExtensionClassification::toViscSignsType(r.signs, r.family, r.sense, r.side)), r.type)
          << r.signs;
    });
    EXPECT_EQ(err, "");
  }
  // The word All does not depend on the settings: two families, three senses and two sides give
  // twelve combinations with the same result.
  for (F f : {F::Slow, F::Fast})
    for (S s : {S::Forward, S::Backward, S::Both})
      for (C c : {C::Curve, C::Interior})
        EXPECT_EQ(ExtensionClassification::toViscSignsType("All", f, s, c), ViscSignsType::All);
  // A string of another row is not recognised.
  ViscSignsType t{};
  // For the fast family with a sonic left state the zero belongs in the second place, as in
  // "-0-0". The string "0+-0" has it in the first, although the table accepts it for Slow with the
  // same sense and side.
  std::string const err = captureStderr(
      [&] { t = ExtensionClassification::toViscSignsType("0+-0", F::Fast, S::Forward, C::Curve); });
  EXPECT_EQ(t, ViscSignsType::Unrecognized);
  EXPECT_EQ(err,
            "WARNING: ExtensionClassification::toViscSignsType(): unrecognized signs\n"
            "family = Fast, sense = Forward, signs = '0+-0'\n");
}

TEST(ExtensionSignsTable, SignStringsOfSonicShocksAndOfChoices) {
  using F = Family;
  using S = Sense;
  using C = CharacteristicSide;
  // The left state is sonic and the family slow, so the first place is '0'. The other values 2, -1
  // and 3 give '+', '-' and '+'.
  EXPECT_EQ(ExtensionClassification::toSigns(evs(0, 2), evs(-1, 3), F::Slow, S::Forward, C::Curve), "0+-+");
  // A zero real part counts as '-'; the sonic state of Both and
  // Unrecognized with Interior is the left one.
  EXPECT_EQ(ExtensionClassification::toSigns(evs(0, 0), evs(1, 0), F::Fast, S::Both, C::Interior), "-0+-");
  // The zero is set by place, not by value: the second eigenvalue is 2, yet its place holds '0'
  // because the fast family is sonic at the left state.
  EXPECT_EQ(ExtensionClassification::toSigns(evs(1, 2), evs(3, 4), F::Fast, S::Unrecognized, C::Interior), "+0++");
  // Both with Curve makes the right state sonic, so the slow family's zero moves to the third
  // place.
  EXPECT_EQ(ExtensionClassification::toSigns(evs(1, 2), evs(3, 4), F::Slow, S::Both, C::Curve), "++0+");
  EXPECT_EQ(ExtensionClassification::toSigns(evs(1, 2), evs(3, 4), F::Fast, S::Forward, C::Interior), "+++0");

  ClassificationSetup s;
  // The captured family is that of the last classification.
  s.family = F::Fast;
  // An empty list yields no components, but the call still captures the family, which the sign
  // strings of a choice depend on.
  s.c.makeClassification({});
  // The choice gives the two signs of the state that is not sonic. Fast and sonic on the left
  // fixes "-0" for the first pair, and MinusPlus adds "-+".
  EXPECT_EQ(s.c.toSigns(SignsChoice::MinusPlus), "-0-+");
  EXPECT_EQ(s.c.toSigns(SignsChoice::All), "All");
  EXPECT_EQ(s.c.toSigns(SignsChoice::PlusPlus), "-0++");
  s.side = C::Interior;
  // The side takes effect without a new classification, unlike the family. The right state is now
  // sonic, so the chosen "--" comes first and the fixed "-0" second.
  EXPECT_EQ(s.c.toSigns(SignsChoice::MinusMinus), "---0");
  s.family = F::Slow;
  // Without this call the strings would still be those of the fast family. For the slow one the
  // sonic pair is "0+", which turns PlusPlus into "++0+".
  s.c.makeClassification({});
  EXPECT_EQ(s.c.toSigns(SignsChoice::PlusPlus), "++0+");
  EXPECT_EQ(s.c.toViscSignsType(s.c.toSigns(SignsChoice::PlusPlus)), ViscSignsType::Slow_Right_Sonic);
  // A value outside the known choices throws instead of giving a string that could be taken for a
  // pattern.
  EXPECT_THROW(s.c.toSigns(static_cast<SignsChoice>(7)), std::logic_error);
}

TEST(ExtensionClassificationOfAnExtension, PointsAreSonicShocksAndChangePointsSitWhereASignFlips) {
  ClassifiedSetup s;
  s.e.make();
  ExtensionClassification const& c = s.e.classification();
  // Makes sure that the walk over neighbouring components below has joints to examine.
  ASSERT_GE(c.changePointList().size(), 2U);
  EigenvaluesExpression<2> eigen(s.law);
  // Every point is a shock that is sonic for the family at the base state.
  for (auto const& comp : c.plCurve())
    for (auto const& p : comp) {
      // A point holds both states of the shock: coordinates 0 and 1 are the base state, 2 and 3
      // the extension state.
      V2 const U = vec(p.coords_[0], p.coords_[1]), V = vec(p.coords_[2], p.coords_[3]);
      Eigenvalue e;
      eigen.get(U, e, Family::Fast);
      // The tolerance grows with the eigenvalue but never falls below 1e-5, so small speeds are
      // not held to an impossibly tight bound.
      EXPECT_NEAR(e.real, p.shockSpeed_, 1e-5 * std::max(1.0, std::fabs(e.real)));
      V2 GU, FU, GV, FV;
      accumulationAndFlux(s.law, U, GU, FU);
      accumulationAndFlux(s.law, V, GV, FV);
      // The Rankine-Hugoniot condition: the jump in flux equals the shock speed times the jump in
      // accumulation.
      EXPECT_LT(norm((FV - FU) - p.shockSpeed_ * (GV - GU)), 1e-6);
    }
  // Each change point closes one component and opens the next, with the
  // types of the components on either side; the sign that flips between
  // the neighbouring points is zero there and its eigenvalue lies between.
  std::size_t found = 0, interpolated = 0;
  for (auto a = c.plCurve().begin(), b = std::next(a); b != c.plCurve().end(); ++a, ++b) {
    // Neighbouring components that share no point come from different polylines, so there is no
    // change point between them.
    if (a->back().coords_ != b->front().coords_) continue;
    ++found;
    // The last point of a and the first of b are the change point itself, so the neighbours to
    // compare are one step further in on each side.
    auto const& before = *std::prev(a->end(), 2);
    auto const& after = *std::next(b->begin());
    // Finds the first place where the signs differ. Place 1 is skipped because it belongs to the
    // sonic eigenvalue here: it is zero by construction and says nothing about the change. For
    // example, "-0-+" against "-0++" stops at 2.
    std::size_t k = 0;
    while (k < 4 && (k == 1 || before.signs_[k] == after.signs_[k])) ++k;
    ASSERT_LT(k, 4U) << before.signs_ << " " << after.signs_;
    // Exact comparison is intended: the component ends carry the same coordinates as the listed
    // change point.
    auto const cp = std::find_if(c.changePointList().begin(), c.changePointList().end(),
                                 [&](auto const& q) { return q.coords_ == b->front().coords_; });
    ASSERT_NE(cp, c.changePointList().end());
    // Where the interpolated candidate gives no sonic shock the change point
    // is the next point itself, with its type.
    if (cp->coords_ == after.coords_) {
      EXPECT_EQ(cp->viscSignsType_, after.viscSignsType_);
    } else {
      ++interpolated;
      EXPECT_EQ(cp->signs_[k], '0') << before << "\n" << after << "\n" << *cp;
      EXPECT_LE(std::fabs(cp->spectrum_[k].real),
                std::max(std::fabs(before.spectrum_[k].real), std::fabs(after.spectrum_[k].real))) << before << "\n" << after << "\n" << *cp;
    }
    // The two ends share their coordinates but not their type, so each is looked up through its
    // own component, once as a back and once as a front.
    EXPECT_EQ(a->back().viscSignsType_, c.table().backChangePoint(*a).viscSignsType_);
    EXPECT_EQ(b->front().viscSignsType_, c.table().frontChangePoint(*b).viscSignsType_);
    EXPECT_NE(ExtensionClassification::viscSignsType(*a), ExtensionClassification::viscSignsType(*b));
  }
  // Equal counts mean that no listed change point is left without a joint between two components.
  EXPECT_EQ(found, c.changePointList().size());
  // Guards the test itself: without an interpolated change point the checks on the zero sign would
  // not have run.
  EXPECT_GE(interpolated, 1U);
}

TEST(ExtensionClassificationOfAnExtension, SonicAtTheExtensionStateForTheSideInterior) {
  for (Sense sense : {Sense::Forward, Sense::Backward}) {
    ClassifiedSetup s;
    // The settings are changed before make(), which is where they reach the extension.
    s.side = CharacteristicSide::Interior;
    s.family = Family::Slow;
    s.sense = sense;
    s.e.make();
    ASSERT_FALSE(s.e.plCurve().empty());
    // The extension state is the right one for Forward, the left one otherwise.
    std::size_t const k = sense == Sense::Forward ? 2 : 0;
    // Equal in value to k but an index into the signs, not the coordinates. The slow family owns
    // the first sign of each pair, so its place is 2 for the right state and 0 for the left.
    std::size_t const sonic = sense == Sense::Forward ? 2 : 0;
    for (auto const& comp : s.e.plCurve())
      for (auto const& p : comp) {
        V2 const V = vec(p.coords_[k], p.coords_[k + 1]);
        EXPECT_NEAR(speedOf(s.law, V, Family::Slow), p.shockSpeed_, 1e-5 * std::max(1.0, std::fabs(p.shockSpeed_)));
        EXPECT_EQ(p.signs_[sonic], '0') << p.signs_;
      }
  }
}

TEST(ExtensionClassificationOfAnExtension, PoppingFlagsGoToTheFirstAndLastComponentOfAPolyline) {
  ClassifiedSetup s;
  s.e.make();
  auto const& lines = s.e.extension().plCurve();
  // Every polyline popping at both ends.
  ExtensionPoppingTable<ConsPoint<4>> front, back;
  // The flags are stored per polyline, so each list has to be entered in both tables before the
  // classification can use them.
  for (auto const& l : lines) {
    front.set(l, true);
    back.set(l, true);
  }
  ExtensionClassification& c = s.e.classification();
  // The tables are handed over before the classification, which passes their flags on to the
  // components it cuts.
  c.setUp(front, back);
  c.makeClassification(lines);
  std::size_t many = 0, single = 0;
  auto comp = c.plCurve().begin();
  for (auto const& l : lines) {
    // The components cut from this polyline follow one another.
    std::size_t n = 1;
    auto first = comp;
    // Advances comp to the last component of this polyline and counts the pieces in n; a gap
    // between one end and the next front marks the start of another polyline.
    while (std::next(comp) != c.plCurve().end() && comp->back().coords_ == std::next(comp)->front().coords_) {
      ++comp;
      ++n;
    }
    std::size_t i = 0;
    for (auto it = first;; ++it, ++i) {
      // Only the outer ends of the polyline can pop. With three pieces the front flags are true,
      // false, false and the back flags false, false, true.
      EXPECT_EQ(c.frontTable().isPoppingPoint(*it), i == 0);
      EXPECT_EQ(c.backTable().isPoppingPoint(*it), i + 1 == n);
      if (it == comp) break;
    }
    (n >= 3 ? many : single) += (n >= 3 || n == 1);
    EXPECT_EQ(vec(first->front().coords_[0], first->front().coords_[1]), vec(l.front().coords_[0], l.front().coords_[1]));
    // Steps from the last piece of this polyline to the first piece of the next, which relies on
    // components keeping the order of the polylines.
    ++comp;
  }
  // Both telling cases must occur: a polyline in three or more pieces has middle ones with neither
  // flag, and an uncut one carries both. Polylines in exactly two pieces are added to neither
  // count.
  EXPECT_GE(many, 1U);
  EXPECT_GE(single, 1U);
  // A polyline of one point: one component of that point with both flags.
  std::list<std::list<ConsPoint<4>>> one{{lines.front().front()}};
  ExtensionPoppingTable<ConsPoint<4>> f1, b1;
  // The two flags differ on purpose, so that swapped front and back tables would be noticed.
  f1.set(one.front(), false);
  b1.set(one.front(), true);
  c.setUp(f1, b1);
  c.makeClassification(one);
  ASSERT_EQ(c.plCurve().size(), 1U);
  EXPECT_EQ(c.plCurve().front().size(), 1U);
  EXPECT_FALSE(c.frontTable().isPoppingPoint(c.plCurve().front()));
  EXPECT_TRUE(c.backTable().isPoppingPoint(c.plCurve().front()));
}

TEST(ExtensionClassificationOfAnExtension, AnInvalidPointStopsTheClassificationWithOneWarning) {
  ClassifiedSetup s;
  s.e.make();
  // A copy, so the lists built from it below leave the extension's own polylines alone.
  auto lines = s.e.extension().plCurve();
  ExtensionClassification& c = s.e.classification();
  c.setUp(s.e.extension().frontPoppingTable(), s.e.extension().backPoppingTable());
  double const nan = std::nan("");
  // A first point that gives no shock.
  std::list<std::list<ConsPoint<4>>> bad{{ConsPoint<4>{}}};
  // A NaN in the base state spreads through the arithmetic, so no shock can be computed from this
  // point.
  bad.front().front().coords_ = VecMat::makeVector(nan, 0.25, 0.5, 0.5);
  ExtensionPoppingTable<ConsPoint<4>> f, b;
  f.set(bad.front(), false);
  b.set(bad.front(), false);
  c.setUp(f, b);
  std::string err = captureStderr([&] { c.makeClassification(bad); });
  EXPECT_EQ(err, "WARNING: ExtensionClassification::makeClassification(): invalid shock for first = (nan, 0.25, 0.5, 0.5)\n");
  EXPECT_TRUE(c.plCurve().empty());
  // A later point: what was completed before stays, with its table.
  auto& longest = *std::max_element(lines.begin(), lines.end(),
                                    [](auto const& x, auto const& y) { return x.size() < y.size(); });
  std::list<std::list<ConsPoint<4>>> partial{longest};
  ConsPoint<4> broken;
  broken.coords_ = VecMat::makeVector(0.2, nan, 0.5, 0.5);
  // The broken point goes at the end, so the whole valid polyline is processed before the
  // classification stops.
  partial.front().push_back(broken);
  std::list<std::list<ConsPoint<4>>> whole{longest};
  f.set(partial.front(), false);
  b.set(partial.front(), false);
  // The tables hold entries for both lists, so the one setUp below serves the complete and the
  // broken run.
  f.set(whole.front(), false);
  b.set(whole.front(), false);
  c.setUp(f, b);
  c.makeClassification(whole);
  std::size_t const complete = c.plCurve().size();
  err = captureStderr([&] { c.makeClassification(partial); });
  EXPECT_EQ(err.rfind("WARNING: ExtensionClassification::makeClassification(): invalid shock for next = (0.2, nan, 0.5, 0.5)\n", 0), 0U);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  // The component still open when the bad point arrives is not stored. If the whole polyline gives
  // four components, the broken one keeps three.
  EXPECT_EQ(c.plCurve().size() + 1, complete);
  // The lookup must succeed for each kept component, so stopping early may not leave components
  // without their table entry.
  for (auto const& comp : c.plCurve()) EXPECT_NO_THROW(c.table().frontChangePoint(comp));
}
