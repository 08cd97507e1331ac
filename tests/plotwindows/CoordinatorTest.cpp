// View coordinators: which work areas follow which, that only the setting
// the user changed reaches the journal, and that the journal is active again
// after a derived publication that throws.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "StreamCapture.h"
#include "Points.h"
#include "numerics/basics/Grid.h"
#include "plot/BoundaryCoordinator.h"
#include "plot/ScalesCoordinator.h"
#include "plot/SpeedCoordinator.h"
#include "plot/ThreeDCoordinator.h"
#include "plot/TwoDCoordinator.h"
#include "plot/WorkAreaController.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierInserterControl.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;
using V3 = VecMat::FixedVector<double, 3>;


// A plane work area with its journal writers.
struct Area2 {
  // The controller is built on area, so area must stay declared before it: members are initialised
  // in declaration order.
  Area2(std::string const& name, Domain<2>& d) : area(d), controller(name, area, {"u", "v"}) {}
  WorkArea<2> area;
  WorkAreaController<2> controller;
  WorkAreaNotifier<2>& n() { return controller.notifier_; }
};

// The work areas and coordinators of a run, over the unit square.
struct Views {
  // The initialisers rely on the declaration order below. The plane areas need their domains and
  // grid, and the notifiers need the arrays they span. speedInterval and resolution look straight
  // into speed and the grid's point counts, so a test changes the array first and then calls
  // notify().
  Views()
      : domain(v(0, 0), v(1, 1), Shape::Rectangular), view(domain), grid(domain, VecMat::makeVector(5ul, 5ul), VecMat::makeVector(0ul, 0ul)),
        left(domain), right(domain), ss(v(0, 0, -1), v(1, 1, 1), Shape::Rectangular), lss(ss), rss(ss),
        scales(grid), boundary(domain),
        Domain_("Domain", domain), View("View", view), Work("WorkArea", grid), Left("LeftWorkArea", left),
        Right("RightWorkArea", right), ssArea(ss), lssArea(lss), rssArea(rss),
        StateSpeed("StateSpeed WorkArea", ssArea, {"u", "v", "s"}),
        LeftSS("Left Wave Manifold WorkArea", lssArea, {"u", "v", "s"}),
        RightSS("Right Wave Manifold WorkArea", rssArea, {"u", "v", "s"}),
        speedInterval("Speed Interval", std::span<double>(speed), {"Min", "Max"}), speedInserter(speedInterval),
        resolution("WorkArea Resol.", std::span<unsigned long>(grid.n_points().data(), 2), {"u", "v"}, 3ul, 4000ul) {
    // The first notifier is the source and the second the target, so a change of Domain fans out
    // to four plane areas. The positions in this vector matter, because the Identities test picks
    // entries 0 and 4.
    coordinators.push_back(std::make_unique<TwoDCoordinator>(Domain_.n(), View.n()));
    coordinators.push_back(std::make_unique<TwoDCoordinator>(Domain_.n(), Work.n()));
    coordinators.push_back(std::make_unique<TwoDCoordinator>(Domain_.n(), Left.n()));
    coordinators.push_back(std::make_unique<TwoDCoordinator>(Domain_.n(), Right.n()));
    // Each state-and-speed box is tied to its own plane area, but all three share the one speed
    // interval. That shared interval is how a speed range set in one box reaches the other two.
    coordinators.push_back(std::make_unique<ThreeDCoordinator>(StateSpeed.notifier_, Work.n(), speedInterval));
    coordinators.push_back(std::make_unique<ThreeDCoordinator>(LeftSS.notifier_, Left.n(), speedInterval));
    coordinators.push_back(std::make_unique<ThreeDCoordinator>(RightSS.notifier_, Right.n(), speedInterval));
    // Boundary and scales listen to WorkArea, not to Domain, so a change of Domain gets to them in
    // two steps.
    coordinators.push_back(std::make_unique<BoundaryCoordinator>(boundary, Work.n()));
    coordinators.push_back(std::make_unique<ScalesCoordinator>(scales, Work.n(), resolution));
  }

  Domain<2> domain, view;
  Grid<2> grid;
  Domain<2> left, right;
  Domain<3> ss, lss, rss;
  Scales<2> scales;
  Boundary<2> boundary;
  Area2 Domain_, View, Work, Left, Right;
  WorkArea<3> ssArea, lssArea, rssArea;
  WorkAreaController<3> StateSpeed, LeftSS, RightSS;
  std::array<double, 2> speed{-1.0, 1.0};
  Notifier<double> speedInterval;
  NotifierInserter<double> speedInserter;
  Notifier<unsigned long> resolution;
  // Declared last and therefore destroyed first, while the notifiers the coordinators were given
  // still exist.
  std::vector<std::unique_ptr<Subscriber>> coordinators;
};

class Coordinators : public testing::Test {
protected:
  // The control's state is static and outlives a test. A pause left open would silence the tests
  // that follow, hence the check, and the stack is emptied so that each test starts from the same
  // state.
  void TearDown() override {
    EXPECT_TRUE(NotifierInserterControl::isActive());
    while (!NotifierInserterControl::stack().empty()) NotifierInserterControl::stack().pop();
  }
};

// The replayed text is what follows the colon of a journal line: the number of values, then the
// values. One line is expected although four areas and their followers change too.
TEST_F(Coordinators, DomainCornerReachesEveryTargetAndOnlyItsLineIsJournaled) {
  Views w;
  StreamCapture out(std::cout);
  std::istringstream line(" 2 0.9 0.8");
  w.Domain_.n().upperRight_.replay(line);
  EXPECT_EQ(out.str(), "Domain UpperRight Corner: 2 0.9 0.8\n");
  for (Domain<2> const* d : std::initializer_list<Domain<2> const*>{&w.view, &w.grid, &w.left, &w.right}) {
    EXPECT_EQ(d->upper_[0], 0.9);
    EXPECT_EQ(d->upper_[1], 0.8);
    EXPECT_EQ(d->lower_[0], 0.0);
  }
  // "WorkArea" went on to the state-and-speed box, the boundary and the scales.
  EXPECT_EQ(w.ss.upper_[0], 0.9);
  EXPECT_EQ(w.lss.upper_[1], 0.8);
  EXPECT_EQ(w.boundary.upper_[0], 0.9);
  // The grid has 5 cells along u, so the new width 0.9 gives cells of 0.18.
  EXPECT_DOUBLE_EQ(w.scales.cellSize_[0], 0.9 / 5);
}

// Moving the lower left corner of View to 0.5 must leave WorkArea, and what hangs on it, at the
// starting values.
TEST_F(Coordinators, ViewIsOnlyATarget) {
  Views w;
  std::istringstream line(" 2 0.5 0.5");
  w.View.n().lowerLeft_.replay(line);
  EXPECT_EQ(w.grid.lower_[0], 0.0);
  EXPECT_EQ(w.ss.lower_[0], 0.0);
  EXPECT_EQ(w.speed[0], -1.0);
}

TEST_F(Coordinators, SpeedIntervalSetsTheThirdCoordinates) {
  Views w;
  w.speed = {-2.0, 3.0};
  w.speedInterval.notify();
  for (Domain<3> const* d : {&w.ss, &w.lss, &w.rss}) {
    EXPECT_EQ(d->lower_[2], -2.0);
    EXPECT_EQ(d->upper_[2], 3.0);
  }
}

// The box is split on its way out: the first two coordinates go to the grid, the third to the
// speed interval, which hands it on to the left and right boxes. So -0.5 arrives in lss without
// lss being published by the test.
TEST_F(Coordinators, WholeStateSpeedBoxIsCopiedBackSilently) {
  Views w;
  StreamCapture out(std::cout);
  w.ssArea.lower_ = v(0.1, 0.2, -0.5);
  w.ssArea.upper_ = v(0.6, 0.7, 0.5);
  {
    // The inner braces end the pause right after the publication, before TearDown checks that the
    // journal is active.
    NotifierInserterPause const pause;  // as the point commands and listeners publish it
    w.StateSpeed.notifier_.notify();
  }
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(w.grid.lower_[1], 0.2);
  EXPECT_EQ(w.grid.upper_[0], 0.6);
  EXPECT_EQ(w.speed[0], -0.5);
  EXPECT_EQ(w.speed[1], 0.5);
  EXPECT_EQ(w.lss.lower_[2], -0.5);  // through the speed interval
  EXPECT_EQ(w.rss.upper_[2], 0.5);
}

// A range typed into a state-versus-speed window is journaled as the corner
// lines of "StateSpeed WorkArea"; replayed one by one, they give the same
// plane box and speed interval.
TEST_F(Coordinators, ReplayedStateSpeedCornerLinesGiveTheSameRanges) {
  Views live;
  StreamCapture out(std::cout);
  live.ssArea.lower_ = v(0.1, 0.2, -0.5);
  live.ssArea.upper_ = v(0.6, 0.7, 0.25);
  // Published without a pause, unlike in the test above, so both corner lines are written, while
  // the derived changes of grid and speed add none.
  live.StateSpeed.notifier_.notify();
  std::string const journal = out.str();
  EXPECT_EQ(journal,
            "StateSpeed WorkArea LowerLeft Corner: 3 0.1 0.2 -0.5\n"
            "StateSpeed WorkArea UpperRight Corner: 3 0.6 0.7 0.25\n");

  Views replay;
  std::istringstream lines(journal);
  for (std::string l; std::getline(lines, l);) {
    auto const colon = l.find(':');
    std::istringstream values(l.substr(colon + 1));
    // The text before the colon selects the corner. The journal holds just two kinds of line, so
    // whatever is not the lower left corner is the upper right one.
    auto& n = replay.StateSpeed.notifier_;
    (l.rfind(n.lowerLeft_.name_, 0) == 0 ? n.lowerLeft_ : n.upperRight_).replay(values);
  }
  // Between the two lines the box is (0.1, 0.2, -0.5) to (1, 1, 1), still in order, so the first
  // corner can be applied before the second arrives.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(replay.grid.lower_[i], live.grid.lower_[i]);
    EXPECT_EQ(replay.grid.upper_[i], live.grid.upper_[i]);
  }
  EXPECT_EQ(replay.speed, live.speed);
  EXPECT_EQ(replay.lss.upper_[2], 0.25);
}

TEST_F(Coordinators, JournalIsActiveAgainAfterAThrowingDerivedPublication) {
  Views w;
  std::istringstream line(" 2 -1 0.5");  // upper x below lower x: the scales refuse the grid
  // The exception leaves through replay() while a derived publication is under way, so the journal
  // has to be reactivated during unwinding.
  EXPECT_THROW(w.Domain_.n().upperRight_.replay(line), std::logic_error);
  EXPECT_TRUE(NotifierInserterControl::isActive());
}

TEST_F(Coordinators, ResolutionReachesOnlyTheScales) {
  Views w;
  // This writes into the array that resolution spans. With 10 cells over the unit width, the cell
  // size becomes 0.1.
  w.grid.n_points()[0] = 10;
  w.resolution.notify();
  EXPECT_DOUBLE_EQ(w.scales.cellSize_[0], 0.1);
  EXPECT_EQ(w.ss.upper_[0], 1.0);
}

TEST_F(Coordinators, Identities) {
  Views w;
  EXPECT_EQ(w.coordinators[0]->subscriberId(), "TwoDCoordinator of Domain and View");
  EXPECT_EQ(w.coordinators[4]->subscriberId(),
            "ThreeDCoordinator of StateSpeed WorkArea, WorkArea, and Speed Interval");
}

}  // namespace
