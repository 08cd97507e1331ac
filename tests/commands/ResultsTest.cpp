// Result bases, multi-space dispatch, consults and the result wrappers.

#include "Fixture.h"
#include "helia/Publisher.h"
#include "plenar/Scene.h"
#include "helia/Subscriber.h"
#include "plenar/MultiPoint.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"
#include "commands/CopyCommand.h"
#include "results/Factory.h"
#include "commands/OptimizeSpeedRangeCommand.h"
#include "results/CalcModeSelectorResult.h"
#include "results/PlotControl.h"
#include "results/CompoundResult.h"
#include "results/Consult.h"
#include "results/CopyResult.h"
#include "results/NotifyResult.h"
#include "results/Table.h"
#include "results/UnrecognizedResult.h"

namespace {

using ResultsTest = CommandFixture;

// Gives 0 for an object that is no scene as well as for a scene without elements, so a test that
// must tell them apart also checks empty().
std::size_t sceneSize(plenar::GeomObj const& obj) {
  auto const* s = dynamic_cast<plenar::ActualScene const*>(obj.actual().get());
  return s ? s->list().size() : 0;
}

TEST_F(ResultsTest, DefaultsWarnAndNameThemselves) {
  UnrecognizedResult r;
  std::ostringstream os;
  testing::internal::CaptureStderr();
  r.insert(os);
  // The output style is shared by all results, so it is put back to Internal below before other
  // tests write anything.
  Makeable::outputStyle() = OutputStyle::MatlabData;
  r.insert(os);
  Makeable::outputStyle() = OutputStyle::Internal;
  std::istringstream is("1 2");
  r.extract(is);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Saving objects of type Result is not implemented\n"
            "WARNING: Saving objects of type Result to Matlab is not implemented\n"
            "WARNING: Reading objects of type Result is not implemented\n");
  EXPECT_EQ(os.str(), "");
  EXPECT_EQ(r.search_string(), "Result:");
  EXPECT_EQ(result.search_string(), "Test:");
  EXPECT_TRUE(r.geomObj(stateSpace).empty());
}

// TestResult supplies only the state-space picture. A space name without a meaning of its own,
// such as "parameter plane", gets that Point; the speed and wave manifold names lead to the base
// class pictures, which are scenes.
TEST_F(ResultsTest, MultiSpaceResultDispatchesByTheSpaceName) {
  result.refState = v2(1, 2);
  plenar::Space other("parameter plane", 2);
  plenar::Space waves("left wave manifold", 2);
  EXPECT_EQ(result.geomObj(other).actual()->name(), "Point");  // state-space picture
  EXPECT_EQ(result.geomObj(speedSpace).actual()->name(), "Scene");
  EXPECT_EQ(result.geomObj(waves).actual()->name(), "Scene");
}

// Even with keeping asked for, an empty picture leaves no element behind, so there is nothing to
// hide or remove later.
TEST_F(ResultsTest, EmptyPictureIsNeitherAddedNorRecorded) {
  UnrecognizedResult r;
  r.draw(sceneList, true);
  EXPECT_EQ(scene.n_objects(), 0u);
  EXPECT_TRUE(r.elemList().empty());
  EXPECT_TRUE(r.swapList().empty());
}

TEST_F(ResultsTest, RemoveFromKeepsOtherScenes) {
  result.draw(sceneList, true);
  // One kept picture for each scene in sceneList: the state scene and the speed scene.
  EXPECT_EQ(result.elemList().size(), 2u);
  // Hiding paints the kept pictures in the background colour, and showing
  // puts their colours back (the scene text shows the colours).
  auto text = [&] {
    std::ostringstream os;
    for (auto const& e : result.elemList()) e.geomObj.print(os);
    return os.str();
  };
  std::string const shown = text();
  result.obscure();
  std::string const hidden = text();
  EXPECT_NE(hidden, shown);
  result.reveal();
  EXPECT_EQ(text(), shown);
  // A second round of hiding and showing checks that the first one lost no colours.
  result.obscure();
  EXPECT_EQ(text(), hidden);
  result.reveal();
  result.removeFrom(scene);
  EXPECT_EQ(scene.n_objects(), 0u);
  EXPECT_EQ(speedScene.n_objects(), 1u);
  ASSERT_EQ(result.elemList().size(), 1u);
  result.remove();
  EXPECT_EQ(speedScene.n_objects(), 0u);
  EXPECT_TRUE(result.elemList().empty());
  result.draw(scene, false);  // not kept: out of reach of remove
  result.remove();
  // The picture drawn without keeping is still in the scene, since remove works from elemList,
  // which has no entry for it.
  EXPECT_EQ(scene.n_objects(), 1u);
}

class TestConsult : public Consult {
public:
  // The space named "nothing here" stands for a consult without an answer; elsewhere the text is
  // placed by bestTextPosition, so the end points must be set first.
  plenar::GeomObj info(plenar::Space const& space) const override {
    if (space.name() == "nothing here") return {};
    return plenar::Text(space, "answer", 10, bestTextPosition());
  }
};

TEST_F(ResultsTest, ConsultDrawsItsLineAndPlacesItsText) {
  TestConsult c;
  c.startingPoint_ = v2(0, 0);
  c.endingPoint_ = v2(10, 0);
  plenar::GeomObj const picture = c.geomObj(stateSpace);
  // The two elements are the line, which comes first, and the text from info.
  ASSERT_EQ(sceneSize(picture), 2u);
  auto const& line = dynamic_cast<plenar::ActualScene const&>(*picture.actual()).list().front();
  auto const* poly = dynamic_cast<plenar::ActualMultiPoint const*>(line.actual().get());
  ASSERT_NE(poly, nullptr);
  // The coordinates are stored as x, y pairs, so index 0 is the x of the first point and index 2
  // that of the second. A line from 0 to 10 is drawn from 1 to 9, short of both ends.
  EXPECT_DOUBLE_EQ(poly->coords()[0], 1.0);
  EXPECT_DOUBLE_EQ(poly->coords()[2], 9.0);
  // Without an answer the line is left out too.
  EXPECT_EQ(sceneSize(c.geomObj(plenar::Space("nothing here", 2))), 0u);

  struct Case {
    V2 end;
    plenar::Graphics::TextPosition position;
  };
  // The start is still (0, 0), so each end is also the direction. The larger component decides:
  // (-3, 1) gives Left and (3, -1) gives Right. The tie (1, -1) goes to the vertical side, Below,
  // and a zero direction gives Above.
  for (Case const& k : {Case{v2(-3, 1), plenar::Graphics::Left}, Case{v2(3, -1), plenar::Graphics::Right},
                        Case{v2(1, -1), plenar::Graphics::Below}, Case{v2(0, 0), plenar::Graphics::Above}}) {
    c.endingPoint_ = k.end;
    EXPECT_EQ(c.bestTextPosition(), k.position);
  }
  c.startingPoint_ = v2(0.5, 0.5);
  // Even without keeping, store makes the starting point the current state.
  c.store(false);
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, (v2(0.5, 0.5)));

  std::string label = "first";
  Labeler labeler(label);
  labeler.endingPoint_ = v2(1, 1);
  // The labeler reads the string when info runs, not when it is built, so the text shows "second".
  label = "second";
  plenar::GeomObj const text = labeler.info(stateSpace);
  EXPECT_EQ(dynamic_cast<plenar::ActualText const&>(*text.actual()).text(), "second");
  labeler.startingPoint_ = v2(7, 7);
  labeler.store(true);
  // Storing a labeler leaves the current state alone: it is still the consult's 0.5 0.5, not 7 7.
  EXPECT_EQ(CurrentStateSpeed<2>::currentStateSpeed().state_, (v2(0.5, 0.5)));
}

// The selector takes over the mode only in make, so pictures drawn after a mode change still
// belong to the computation that made them. Its store hands them to that computation, whose table
// copy then holds them.
TEST_F(ResultsTest, CalcModeSelectorHandsItsPicturesToTheSelectedComputation) {
  TestResult general, model;
  general.refState = v2(1, 1);
  model.refState = v2(2, 2);
  CalcMode mode = CalcMode::General;
  CalcModeSelectorResult<TestResult> selector(general, model, mode);
  EXPECT_EQ(&selector.selected(), &model);  // before the first make
  selector.make();
  EXPECT_EQ(general.makes, 1);
  mode = CalcMode::Model;
  EXPECT_EQ(&selector.selected(), &general);  // until the next make
  selector.draw(scene, true);
  EXPECT_EQ(selector.elemList().size(), 1u);
  selector.store(true);
  // A size of 1 relies on the fixture's destructor having emptied the shared table after the test
  // before.
  ASSERT_EQ(Table<GeomRepresentable>::tableList().size(), 1u);
  EXPECT_EQ(Table<GeomRepresentable>::tableList().front().first, "Test at point: 1 1");
  EXPECT_EQ(Table<GeomRepresentable>::tableList().front().second->elemList().size(), 1u);
  selector.make();
  EXPECT_EQ(model.makes, 1);
  // The new make leaves the selector without the old pictures; the table entry had received them
  // at store.
  EXPECT_TRUE(selector.elemList().empty());
}

TEST_F(ResultsTest, CompoundCopyAndNotifyResults) {
  TestResult a, b;
  a.refState = v2(1, 1);
  CompoundResult compound{&a, &b};
  compound.make();
  EXPECT_EQ(a.makes + b.makes, 2);
  EXPECT_EQ(sceneSize(compound.geomObj(stateSpace)), 2u);
  UnrecognizedResult none;
  CompoundResult empty{&none};
  EXPECT_EQ(sceneSize(empty.geomObj(stateSpace)), 0u);
  // A compound whose parts draw nothing still gives a scene with no elements, which is not the
  // same as an empty picture.
  EXPECT_FALSE(empty.geomObj(stateSpace).empty());
  EXPECT_EQ(compound.name(), "Compound Result");

  V2 destination = v2(0, 0);
  V2 const source = v2(3, 4);
  CopyResult<V2> copy(destination, source);
  // The copy happens in make, not in the constructor, and writes through to the caller's
  // destination.
  copy.make();
  EXPECT_EQ(destination, source);

  struct Counter : Subscriber {
    int n = 0;
    void receive(Publisher&) override { ++n; }
  } counter;
  Publisher publisher;
  counter.subscribe(publisher);
  NotifyResult notify(publisher);
  // Each make publishes once, which the subscribed counter sees as one receive.
  notify.make();
  EXPECT_EQ(counter.n, 1);
  EXPECT_EQ(notify.name(), "Notify Result");
}

}  // namespace

namespace {

TEST(ResultFactory, UnknownNameGivesTheDefaultResult) {
  FactoryShared<Result, UnrecognizedResult> results;
  testing::internal::CaptureStderr();
  std::shared_ptr<Result> const r = results.create("Hugoniot");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: FactoryShared<6Result>: unrecognized product 'Hugoniot'\n");
  ASSERT_TRUE(r);
  EXPECT_TRUE(std::dynamic_pointer_cast<UnrecognizedResult>(r));
  results.enroll<TestResult>("Test");
  // Both pointers live until the comparison is done, so different addresses prove two separate
  // objects.
  EXPECT_NE(results.create("Test"), results.create("Test"));  // new at every create
}

}  // namespace


namespace {

// These tests use no fixture, so no parser or factory is set up and the commands are executed
// directly.
TEST(SmallCommands, CopyIntoASettingWritesNoJournalLine) {
  V2 source = v2(0.25, 0.5);
  Primal<V2> refState("RefState", v2(0, 0), {"sw", "so"});
  CopyCommand<V2, V2> copy(source, refState);
  testing::internal::CaptureStdout();
  copy.execute("ignored");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(refState.value_, source);

  ShockWave<2> from, to;
  from.refState_ = v2(1, 2);
  from.shockSpeed_ = 3;
  CopyCommand<ShockWave<2>, ShockWave<2>> copyShock(from, to);
  // The whole shock wave is copied, speed as well as state.
  copyShock.execute("");
  EXPECT_EQ(to.refState_, from.refState_);
  EXPECT_EQ(to.shockSpeed_, 3);
}

// The command runs its optimiser's make exactly once per execute, whatever the optimiser is, so a
// counting result is enough here.
TEST(SmallCommands, OptimizeSpeedRangeMakesItsOptimiser) {
  TestResult optimiser;
  OptimizeSpeedRangeCommand command(optimiser);
  command.execute("Optimize Speed Range");
  EXPECT_EQ(optimiser.makes, 1);
}

}  // namespace
