// The shock and composite selectors: which viscous-sign types each keeps for
// every family and sense, how a polyline's type is judged, and filtering.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <vector>

#include "riemann/wavecurve/CompositeSelector.h"
#include "riemann/wavecurve/ShockSelector.h"

namespace {

using T = ViscSignsType;

template <class P>
std::list<P> line(std::vector<T> const& types) {
  std::list<P> l;
  for (T t : types) {
    P p;
    p.viscSignsType_ = t;
    l.push_back(p);
  }
  return l;
}

std::vector<T> const candidates{T::Slow_Shock,       T::Complex_Slow_Shock, T::Fast_Shock,
                                T::Complex_Fast_Shock, T::Slow_Left_Sonic,  T::Slow_Right_Sonic,
                                T::Fast_Left_Sonic,  T::Fast_Right_Sonic,   T::Transitional,
                                T::Overcompressive,  T::Slow_RefState,      T::Unrecognized};

struct Row {
  Family family;
  Sense sense;
  std::vector<T> shockKeeps;
  T compositeKeeps;
};

std::vector<Row> const rows{
    {Family::Slow, Sense::Forward, {T::Slow_Shock, T::Complex_Slow_Shock}, T::Slow_Left_Sonic},
    {Family::Slow, Sense::Backward, {T::Slow_Shock, T::Complex_Slow_Shock}, T::Slow_Right_Sonic},
    {Family::Slow, Sense::Both, {T::Slow_Shock, T::Complex_Slow_Shock}, T::Slow_Right_Sonic},
    {Family::Fast, Sense::Forward, {T::Fast_Shock, T::Complex_Fast_Shock}, T::Fast_Left_Sonic},
    {Family::Fast, Sense::Backward, {T::Fast_Shock, T::Complex_Fast_Shock}, T::Fast_Right_Sonic},
    {Family::Transitional, Sense::Forward, {}, T::Fast_Left_Sonic},
    {Family::Transitional, Sense::Backward, {}, T::Fast_Right_Sonic},
    {Family::Unrecognized, Sense::Unrecognized, {}, T::Fast_Right_Sonic},
};

TEST(Selectors, KeepTable) {
  for (Row const& row : rows) {
    ShockSelector<2> shock(row.family, row.sense);
    CompositeSelector<2> composite(row.family, row.sense);
    for (T t : candidates) {
      bool const shockKept = std::find(row.shockKeeps.begin(), row.shockKeeps.end(), t) != row.shockKeeps.end();
      EXPECT_EQ(shock.keep(t), shockKept) << static_cast<int>(row.family) << " " << static_cast<int>(t);
      EXPECT_EQ(composite.keep(t), t == row.compositeKeeps)
          << static_cast<int>(row.family) << " " << static_cast<int>(row.sense) << " " << static_cast<int>(t);
    }
  }
}

TEST(Selectors, ReadsTheLiveFamilyAndSense) {
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  CompositeSelector<2> composite(family, sense);
  ShockSelector<2> shock(family, sense);
  EXPECT_TRUE(composite.keep(T::Slow_Left_Sonic));
  EXPECT_TRUE(shock.keep(T::Slow_Shock));
  family = Family::Fast;
  sense = Sense::Backward;
  EXPECT_TRUE(composite.keep(T::Fast_Right_Sonic));
  EXPECT_FALSE(composite.keep(T::Slow_Left_Sonic));
  EXPECT_TRUE(shock.keep(T::Fast_Shock));
  EXPECT_FALSE(shock.keep(T::Slow_Shock));
}

TEST(Selectors, PolylineTypeAndFilter) {
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  ShockSelector<2> shock(family, sense);
  // Ends are change points of other types: a long polyline is judged by its
  // second point, one of one or two points by its first.
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({T::Transitional, T::Slow_Shock, T::Fast_Shock})));
  EXPECT_TRUE(shock.shouldRemove(line<ClassPoint<2>>({T::Slow_Shock, T::Fast_Shock, T::Slow_Shock})));
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({T::Slow_Shock, T::Fast_Shock})));
  EXPECT_TRUE(shock.shouldRemove(line<ClassPoint<2>>({T::Fast_Shock, T::Slow_Shock})));
  EXPECT_FALSE(shock.shouldRemove(line<ClassPoint<2>>({T::Complex_Slow_Shock})));
  EXPECT_TRUE(shock.shouldRemove(std::list<ClassPoint<2>>{}));

  std::list<std::list<ClassPoint<2>>> lines{line<ClassPoint<2>>({T::Slow_Shock}),
                                            line<ClassPoint<2>>({T::Fast_Shock, T::Fast_Shock, T::Fast_Shock}),
                                            line<ClassPoint<2>>({T::Transitional, T::Complex_Slow_Shock, T::Slow_Shock}),
                                            line<ClassPoint<2>>({T::Overcompressive})};
  shock.filter(lines);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines.front().size(), 1U);
  EXPECT_EQ(lines.back().size(), 3U);

  CompositeSelector<2> composite(family, sense);
  std::list<std::list<ClassShockPoint<2>>> shocks{
      line<ClassShockPoint<2>>({T::Slow_Right_Sonic, T::Slow_Left_Sonic}),
      line<ClassShockPoint<2>>({T::Slow_Left_Sonic, T::Slow_Right_Sonic}),
      line<ClassShockPoint<2>>({T::Slow_Shock, T::Slow_Shock, T::Slow_Shock}),
      line<ClassShockPoint<2>>({T::Slow_Shock, T::Slow_Left_Sonic, T::Slow_Shock})};
  composite.filter(shocks);
  ASSERT_EQ(shocks.size(), 2U);
  EXPECT_EQ(shocks.front().front().viscSignsType_, T::Slow_Left_Sonic);
  EXPECT_EQ(shocks.back().size(), 3U);
}

}  // namespace
