// The application object built once, on a test model that hands out the
// three-phase model's law, boundary, parameter domain and intervals with the
// default results, hooks and widget creators: the model is asked for its
// objects at three moments of the construction (first the six geometric
// queries, then its results after the line results, then its widget
// creators and extra hooks after the last listener), each time finding every
// earlier member built with its starting value and no later one built; each
// result slot comes right after its general result and before its selector.
// Then the object right after construction: the reference state and shock
// at the law's typical state, "Calculation Mode" "Model", triangular
// domains, the model's speed interval, no scene of the two state-against-
// speed spaces.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "RecordingModel.h"
#include "StreamCapture.h"
#include "app/IOControl.h"
#include "app/ZUL.h"

namespace {

// The object in storage filled with the untouched byte before it is built.
class PatternedRun {
public:
  PatternedRun()
      : storage_(static_cast<unsigned char*>(::operator new(sizeof(ZUL), std::align_val_t(alignof(ZUL))))),
        model_(setupModel(), storage_) {
    std::memset(storage_, RecordingModel::untouchedByte, sizeof(ZUL));
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    zul_ = new (storage_) ZUL(model_, io_);
    constructionOutput_ = out.str() + err.str();
  }
  ~PatternedRun() {
    zul_->~ZUL();
    ::operator delete(storage_, std::align_val_t(alignof(ZUL)));
  }
  PatternedRun(PatternedRun const&) = delete;
  PatternedRun& operator=(PatternedRun const&) = delete;

  unsigned char* storage_;
  IOControl io_;
  RecordingModel model_;
  ZUL* zul_ = nullptr;
  std::string constructionOutput_;
};

// The process's one application object (ProcessRun.h).
class Phases : public ::testing::Test {
protected:
  static PatternedRun& run() { return inprocess::processWide<PatternedRun>(); }
  static ZUL& zul() { return *run().zul_; }
  static RecordingModel& model() { return run().model_; }
};

TEST_F(Phases, TheModelIsAskedAtTheThreeMomentsInOrder) {
  EXPECT_EQ(model().calls_,
            (std::vector<std::string>{
                "consLaw", "boundary", "paramDomain", "speedInterval", "timeInterval", "arclengthInterval",
                "modelResults", "modelUnclassifiedHugoniot", "modelHugoniot", "modelUnclassifiedInflection",
                "modelInflection", "modelCoincidence", "modelBogdanovTakens", "modelUnclassifiedDoubleSonic",
                "modelDoubleSonic", "modelUnclassifiedSecBif", "modelSecBif", "modelDoubleSonicCorrespResult",
                "modelSecBifCorrespResult", "modelSecBifExtension", "modelWidgetsCreators", "modelExtra"}));
  EXPECT_EQ(run().constructionOutput_, "");
}

// Every fact each request found: the members built before it with their
// values, none after it.
TEST_F(Phases, EachRequestFindsTheEarlierMembersBuiltAndNoLaterOne) {
  // Six queries, 13 slots with two facts each, and the three hooks.
  ASSERT_GE(model().facts_.size(), 6U + 26U + 20U);
  for (auto const& [fact, holds] : model().facts_) EXPECT_TRUE(holds) << fact;
}

// The object keeps what the model handed out: the references of the six
// queries and the default hooks' objects.
TEST_F(Phases, TheObjectKeepsTheModelsObjects) {
  Model& physics = setupModel();
  EXPECT_EQ(&zul().consLaw, &physics.consLaw());
  EXPECT_EQ(&zul().boundary, &physics.boundary());
  EXPECT_EQ(&zul().paramDomain, &physics.paramDomain());
  EXPECT_EQ(&zul().speedInterval, &physics.speedInterval());
  EXPECT_EQ(&zul().timeInterval, &physics.timeInterval());
  EXPECT_EQ(&zul().arclengthInterval, &physics.arclengthInterval());
  EXPECT_EQ(&zul().modelResults, model().results_.get());
  EXPECT_EQ(&zul().modelWidgetsCreators, model().widgetsCreators_.get());
  EXPECT_EQ(&zul().modelExtra, model().extra_.get());
  // With the default results both sides of each pair are one object.
  EXPECT_EQ(&zul().modelUnclassifiedHugoniot, &zul().unclassifiedHugoniot);
  EXPECT_EQ(&zul().modelInflection, &zul().inflection);
  EXPECT_EQ(&zul().modelDoubleSonicCorrespondence, &zul().doubleSonicCorrespondence);
}

TEST_F(Phases, RightAfterConstructionTheStateIsTheLawsTypicalState) {
  ConsLaw<2>& law = setupModel().consLaw();
  EXPECT_EQ(zul().refState.value_, law.typicalState());
  EXPECT_EQ(zul().initialState, law.typicalState());
  EXPECT_EQ(zul().initialSpeed, law.typicalSpeed());
  // The reference shock: at the typical state, slow family, forward.
  EXPECT_EQ(zul().refShockWave.refState_, law.typicalState());
  EXPECT_EQ(zul().refShockWave.sense_, Sense::Forward);
  EXPECT_EQ(zul().calcMode.value_, CalcMode::Model);
}

// The three-phase boundary is a triangle: the domains copy its shape, and
// the state-and-speed domains span the model's speed interval, not the
// speed range of the domain.
TEST_F(Phases, RightAfterConstructionTheDomainsAreTriangularAndSpanTheModelsSpeeds) {
  Boundary<2>& boundary = setupModel().boundary();
  Interval& speeds = setupModel().speedInterval();
  ASSERT_EQ(boundary.shape(), Shape::Triangular);
  for (Domain<3> const* d : {&zul().stateSpeedDomain, &zul().leftWaveManifoldDomain, &zul().rightWaveManifoldDomain}) {
    EXPECT_EQ(d->shape(), Shape::Triangular);
    EXPECT_EQ(d->lower()[2], speeds.lower());
    EXPECT_EQ(d->upper()[2], speeds.upper());
    EXPECT_EQ(d->lower()[0], boundary.lower()[0]);
    EXPECT_EQ(d->upper()[1], boundary.upper()[1]);
  }
  EXPECT_EQ(zul().stateDomain.shape(), Shape::Triangular);
  EXPECT_EQ(zul().stateDomain.lower(), boundary.lower());
  EXPECT_EQ(zul().stateDomain.upper(), boundary.upper());
  EXPECT_TRUE(zul().stateSpeedDomains.empty());
  EXPECT_EQ(zul().speedIntervalSetting.notifier_.values_[0], speeds.lower());
  EXPECT_EQ(zul().speedIntervalSetting.notifier_.values_[1], speeds.upper());
}

// The two spaces of one state variable against speed exist; no scene and
// no scene list draws in them.
TEST_F(Phases, RightAfterConstructionTheStateAgainstSpeedSpacesHaveNoScene) {
  EXPECT_EQ(zul().state0VsSpeedSpace.dim(), 2U);
  EXPECT_EQ(zul().state1VsSpeedSpace.dim(), 2U);
  plenar::SourceScene const* scenes[] = {&zul().stateScene,       &zul().paramScene,
                                         &zul().leftWaveManifoldScene, &zul().rightWaveManifoldScene,
                                         &zul().stateVsSpeedScene, &zul().charPath1Scene,
                                         &zul().charPath2Scene};
  for (auto const* scene : scenes) {
    EXPECT_FALSE(scene->space() == zul().state0VsSpeedSpace) << scene->space().name();
    EXPECT_FALSE(scene->space() == zul().state1VsSpeedSpace) << scene->space().name();
  }
  for (auto const* list : {&zul().sceneList, &zul().tableSceneList, &zul().stateSceneList, &zul().resultSceneList})
    for (plenar::SourceScene const& scene : list->list()) {
      EXPECT_FALSE(scene.space() == zul().state0VsSpeedSpace);
      EXPECT_FALSE(scene.space() == zul().state1VsSpeedSpace);
    }
  EXPECT_TRUE(zul().tableSceneList.list().empty());
  EXPECT_EQ(zul().sceneList.list().size(), 6U);
  EXPECT_EQ(zul().resultSceneList.list().size(), 6U);
}

}  // namespace
