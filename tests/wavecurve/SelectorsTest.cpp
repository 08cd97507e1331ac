// The shock and composite selectors: which viscous-sign types each keeps for
// every family and sense, how a polyline's type is judged, and filtering.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <vector>

#include "riemann/wavecurve/CompositeSelector.h"
#include "riemann/wavecurve/ShockSelector.h"

namespace {

using Signs = ViscSignsType;

// Only the sign type is set on each point, so the selectors' verdict on such a polyline has to
// come from the types and their order.
template <class P>
std::list<P> line(std::vector<Signs> const& types) {
  std::list<P> l;
  for (Signs t : types) {
    P p;
    p.viscSignsType_ = t;
    l.push_back(p);
  }
  return l;
}

// Holds each type named in the rows below, since a type missing here would go untested, and also
// types that no row keeps, such as Transitional and Overcompressive.
std::vector<Signs> const candidates{Signs::Slow_Shock,       Signs::Complex_Slow_Shock, Signs::Fast_Shock,
                                Signs::Complex_Fast_Shock, Signs::Slow_Left_Sonic,  Signs::Slow_Right_Sonic,
                                Signs::Fast_Left_Sonic,  Signs::Fast_Right_Sonic,   Signs::Transitional,
                                Signs::Overcompressive,  Signs::Slow_RefState,      Signs::Unrecognized};

struct Row {
  Family family;
  Sense sense;
  // Empty when the shock selector keeps none of the candidates.
  std::vector<Signs> shockKeeps;
  // A single value, because the composite selector keeps exactly one of the candidates for any
  // row.
  Signs compositeKeeps;
};

// For shocks the family alone decides, and the sense changes nothing. For composites Forward
// selects the left sonic type and the other senses the right one, Both included; a family other
// than Slow takes the Fast types, even Transitional and Unrecognized.
std::vector<Row> const rows{
    {Family::Slow, Sense::Forward, {Signs::Slow_Shock, Signs::Complex_Slow_Shock}, Signs::Slow_Left_Sonic},
    {Family::Slow, Sense::Backward, {Signs::Slow_Shock, Signs::Complex_Slow_Shock}, Signs::Slow_Right_Sonic},
    {Family::Slow, Sense::Both, {Signs::Slow_Shock, Signs::Complex_Slow_Shock}, Signs::Slow_Right_Sonic},
    {Family::Fast, Sense::Forward, {Signs::Fast_Shock, Signs::Complex_Fast_Shock}, Signs::Fast_Left_Sonic},
    {Family::Fast, Sense::Backward, {Signs::Fast_Shock, Signs::Complex_Fast_Shock}, Signs::Fast_Right_Sonic},
    {Family::Transitional, Sense::Forward, {}, Signs::Fast_Left_Sonic},
    {Family::Transitional, Sense::Backward, {}, Signs::Fast_Right_Sonic},
    {Family::Unrecognized, Sense::Unrecognized, {}, Signs::Fast_Right_Sonic},
};

// Each row is tried against all the candidates, so a type kept by mistake fails just as a missing
// one does.
TEST(Selectors, KeepTable) {
  for (Row const& row : rows) {
    ShockSelector<2> shock(row.family, row.sense);
    CompositeSelector<2> composite(row.family, row.sense);
    for (Signs t : candidates) {
      bool const shockKept = std::find(row.shockKeeps.begin(), row.shockKeeps.end(), t) != row.shockKeeps.end();
      EXPECT_EQ(shock.keep(t), shockKept) << static_cast<int>(row.family) << " " << static_cast<int>(t);
      EXPECT_EQ(composite.keep(t), t == row.compositeKeeps)
          << static_cast<int>(row.family) << " " << static_cast<int>(row.sense) << " " << static_cast<int>(t);
    }
  }
}

// The selectors are built once and must follow later changes of the two variables, so they refer
// to them instead of holding copies; the variables have to outlive the selectors.
TEST(Selectors, ReadsTheLiveFamilyAndSense) {
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CompositeSelector<2> composite(family, sense);
  ShockSelector<2> shock(family, sense);
  EXPECT_TRUE(composite.keep(Signs::Slow_Left_Sonic));
  EXPECT_TRUE(shock.keep(Signs::Slow_Shock));
  family = Family::Fast;
  sense = Sense::Backward;
  EXPECT_TRUE(composite.keep(Signs::Fast_Right_Sonic));
  EXPECT_FALSE(composite.keep(Signs::Slow_Left_Sonic));
  EXPECT_TRUE(shock.keep(Signs::Fast_Shock));
  EXPECT_FALSE(shock.keep(Signs::Slow_Shock));
}

TEST(Selectors, PolylineTypeAndFilter) {
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ShockSelector<2> shock(family, sense);
  // Ends are change points of other types: a long polyline is judged by its
  // second point, one of one or two points by its first.
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({Signs::Transitional, Signs::Slow_Shock, Signs::Fast_Shock})));
  // Both ends are of a kept type, yet the fast second point decides and the polyline goes.
  EXPECT_TRUE(shock.shouldRemove(line<ClassPoint<2>>({Signs::Slow_Shock, Signs::Fast_Shock, Signs::Slow_Shock})));
  // With two points the second is already an end, so the first decides: slow, hence kept. The next
  // line swaps the two and gets the opposite answer.
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({Signs::Slow_Shock, Signs::Fast_Shock})));
  EXPECT_TRUE(shock.shouldRemove(line<ClassPoint<2>>({Signs::Fast_Shock, Signs::Slow_Shock})));
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({Signs::Complex_Slow_Shock})));
  // An empty polyline has no point to be judged by and counts as one to remove.
  EXPECT_TRUE(shock.shouldRemove(std::list<ClassPoint<2>>{}));

  std::list<std::list<ClassPoint<2>>> lines{line<ClassPoint<2>>({Signs::Slow_Shock}),
                                            line<ClassPoint<2>>({Signs::Fast_Shock, Signs::Fast_Shock, Signs::Fast_Shock}),
                                            line<ClassPoint<2>>({Signs::Transitional, Signs::Complex_Slow_Shock, Signs::Slow_Shock}),
                                            line<ClassPoint<2>>({Signs::Overcompressive})};
  // The first polyline stays by its only point and the third by its second, Complex_Slow_Shock;
  // the other two are erased from the list in place. The order is kept, so the sizes left are 1
  // and 3.
  shock.filter(lines);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines.front().size(), 1U);
  EXPECT_EQ(lines.back().size(), 3U);

  CompositeSelector<2> composite(family, sense);
  std::list<std::list<ClassShockPoint<2>>> shocks{
      line<ClassShockPoint<2>>({Signs::Slow_Right_Sonic, Signs::Slow_Left_Sonic}),
      line<ClassShockPoint<2>>({Signs::Slow_Left_Sonic, Signs::Slow_Right_Sonic}),
      line<ClassShockPoint<2>>({Signs::Slow_Shock, Signs::Slow_Shock, Signs::Slow_Shock}),
      line<ClassShockPoint<2>>({Signs::Slow_Shock, Signs::Slow_Left_Sonic, Signs::Slow_Shock})};
  // Slow and Forward keep Slow_Left_Sonic. The two-point polylines are judged by their first
  // point, so the second of them stays; the three-point ones by their middle point, so the last
  // stays.
  composite.filter(shocks);
  ASSERT_EQ(shocks.size(), 2U);
  EXPECT_EQ(shocks.front().front().viscSignsType_, Signs::Slow_Left_Sonic);
  EXPECT_EQ(shocks.back().size(), 3U);
}

}  // namespace
