/*
 * Records, while a ZUL is being constructed, which model hooks it calls, in what order, and how
 * far its construction has come at each call. A hook adds its name to calls_, stores named
 * true-or-false facts in facts_, then answers with an object of the wrapped physics_ or with a
 * default object it creates. The result slots go through RecordingResults, which modelResults()
 * makes and which reports back to the same recorder. Progress is judged from raw bytes, so the
 * storage has to be filled with untouchedByte before construction starts. Nothing here asserts: a
 * test reads calls_ and facts_ afterwards.
 */
#include "RecordingModel.h"

#include <algorithm>

#include "app/IOControl.h"
#include "app/ZUL.h"

namespace {

// The default results, each slot recording its call and whether, at that
// moment, the general result it is paired with is built and the selector
// that follows it is not.
class RecordingResults : public ModelResults {
public:
  // The ZUL passed on here is still under construction. The overrides below reach its members
  // through the inherited zul_, and may do no more than examine them until they are built.
  RecordingResults(ZUL& zul, RecordingModel& model) : ModelResults(zul), model_(model) {}

  // The pattern of all the slots: note() runs first, so the facts describe the object at the
  // moment of the call, and the base class then supplies the default result.
  UnclassifiedHugoniot<2>& modelUnclassifiedHugoniot() override {
    note("modelUnclassifiedHugoniot", zul_.unclassifiedHugoniot, zul_.unclassifiedHugoniotSelector);
    return ModelResults::modelUnclassifiedHugoniot();
  }
  // The member checked as not yet built is hugoniotService here, where the other slots up to the
  // extension name a selector.
  Hugoniot<2>& modelHugoniot() override {
    note("modelHugoniot", zul_.hugoniot, zul_.hugoniotService);
    return ModelResults::modelHugoniot();
  }
  // The order of the overrides in this class has no effect on the record. The construction asks
  // for both inflection slots before this one, and calls_ shows that order.
  Coincidence<2>& modelCoincidence() override {
    note("modelCoincidence", zul_.coincidence, zul_.coincidenceSelector);
    return ModelResults::modelCoincidence();
  }
  BogdanovTakens<2>& modelBogdanovTakens() override {
    note("modelBogdanovTakens", zul_.bogdanovTakens, zul_.bogdanovTakensSelector);
    return ModelResults::modelBogdanovTakens();
  }
  UnclassifiedInflection& modelUnclassifiedInflection() override {
    note("modelUnclassifiedInflection", zul_.unclassifiedInflection, zul_.unclassifiedInflectionSelector);
    return ModelResults::modelUnclassifiedInflection();
  }
  Inflection& modelInflection() override {
    note("modelInflection", zul_.inflection, zul_.inflectionSelector);
    return ModelResults::modelInflection();
  }
  UnclassifiedDoubleSonic& modelUnclassifiedDoubleSonic() override {
    note("modelUnclassifiedDoubleSonic", zul_.unclassifiedDoubleSonic, zul_.unclassifiedDoubleSonicSelector);
    return ModelResults::modelUnclassifiedDoubleSonic();
  }
  DoubleSonic& modelDoubleSonic() override {
    note("modelDoubleSonic", zul_.doubleSonic, zul_.doubleSonicSelector);
    return ModelResults::modelDoubleSonic();
  }
  // The recorded string follows the method's name, ending in CorrespResult, while the members are
  // named doubleSonicCorrespondence. The test compares the method names, so the two spellings must
  // not be unified here alone.
  ShockPairCorrespondenceResult& modelDoubleSonicCorrespResult() override {
    note("modelDoubleSonicCorrespResult", zul_.doubleSonicCorrespondence, zul_.doubleSonicCorrespondenceSelector);
    return ModelResults::modelDoubleSonicCorrespResult();
  }
  UnclassifiedSecBifBase& modelUnclassifiedSecBif() override {
    note("modelUnclassifiedSecBif", zul_.unclassifiedSecBif, zul_.unclassifiedSecBifSelector);
    return ModelResults::modelUnclassifiedSecBif();
  }
  SecBif& modelSecBif() override {
    note("modelSecBif", zul_.secBif, zul_.secBifSelector);
    return ModelResults::modelSecBif();
  }
  ShockPairCorrespondenceResult& modelSecBifCorrespResult() override {
    note("modelSecBifCorrespResult", zul_.secBifCorrespondence, zul_.secBifCorrespondenceSelector);
    return ModelResults::modelSecBifCorrespResult();
  }
  // The extension has no selector: the member after it is the extension
  // of the locus through its closest point.
  CurvesExtension& modelSecBifExtension() override {
    note("modelSecBifExtension", zul_.secBifContourExtension, zul_.secBifExtension);
    return ModelResults::modelSecBifExtension();
  }

private:
  // Both members are taken by reference because next has not been constructed at this point:
  // copying it would read an object that does not exist yet. The template lets each slot pass its
  // own pair of types.
  template <class General, class Next>
  void note(std::string const& slot, General const& general, Next const& next) {
    model_.calls_.push_back(slot);
    model_.fact(slot, "its general result is built", RecordingModel::built(general));
    model_.fact(slot, "the member after it is not built", RecordingModel::notBuilt(next));
  }

  // A plain reference is enough, since the recorder owns this object through results_ and so
  // outlives it.
  RecordingModel& model_;
};

}  // namespace

// The storage is borrowed, not owned, and is not read here. PatternedRun relies on that: it
// constructs the model first and fills the bytes with the pattern afterwards.
RecordingModel::RecordingModel(Model& physics, unsigned char const* storage)
    : physics_(physics), storage_(storage) {}

// The results, widget creators and extra hooks handed out die with the recorder, while the ZUL
// still refers to them. The ZUL must therefore be destroyed first, as PatternedRun does in its
// destructor body, before its members go.
RecordingModel::~RecordingModel() = default;

// One changed byte among the n is enough for false, and n = 0 gives true. An object whose bytes
// all happened to equal the pattern would also count as untouched.
bool RecordingModel::untouched(void const* p, std::size_t n) {
  auto const* b = static_cast<unsigned char const*>(p);
  return std::all_of(b, b + n, [](unsigned char c) { return c == untouchedByte; });
}

// Tests everything from the member to the end of the object, so one call covers all members
// declared after it. With a ZUL of 1000 bytes and a member at offset 960, the last 40 bytes are
// compared. The member must lie inside the storage: an address past its end would make the
// difference negative and the cast turn it into a huge count.
bool RecordingModel::untouchedFrom(void const* member) const {
  auto const* b = static_cast<unsigned char const*>(member);
  return untouched(b, static_cast<std::size_t>(storage_ + sizeof(ZUL) - b));
}

// The key joins both texts, as in "modelHugoniot: its general result is built". A repeated key
// overwrites the earlier value, which could hide a false one and lowers the number of facts the
// test counts, so each text must be unique within its hook.
void RecordingModel::fact(std::string const& when, std::string const& what, bool holds) {
  facts_[when + ": " + what] = holds;
}

// The six queries come before anything of the object past the model's
// references is built.
namespace {
// The queries receive no ZUL argument, so the object is located through the storage. It is not
// built yet: the reference serves only to form a member's address, never to read a value.
ZUL const& objectAt(unsigned char const* storage) { return *reinterpret_cast<ZUL const*>(storage); }
}  // namespace

// Stringizing the name keeps the logged call, the fact's key and the forwarded query in step. The
// check starts at consLawParamsCheck because the references before it are filled in as the queries
// are answered, so those bytes may already have changed by the second query.
#define ZUL_RECORDED_QUERY(Type, name)                                                                   \
  Type& RecordingModel::name() {                                                                         \
    calls_.push_back(#name);                                                                             \
    fact(#name, "nothing past the model's references is built",                                          \
         untouchedFrom(&objectAt(storage_).consLawParamsCheck));                                         \
    return physics_.name();                                                                              \
  }
// The type must not contain a comma outside parentheses, or the preprocessor would split it into
// two arguments.
ZUL_RECORDED_QUERY(ConsLaw<2>, consLaw)
ZUL_RECORDED_QUERY(Boundary<2>, boundary)
ZUL_RECORDED_QUERY(Domain<2>, paramDomain)
ZUL_RECORDED_QUERY(Interval, speedInterval)
ZUL_RECORDED_QUERY(Interval, timeInterval)
ZUL_RECORDED_QUERY(Interval, arclengthInterval)
#undef ZUL_RECORDED_QUERY

// After the line results and their listeners, before the first Hugoniot
// computation: every member of the earlier groups is built and holds the
// value it starts with.
ModelResults& RecordingModel::modelResults(ZUL& z, IOControl const& io) {
  calls_.push_back("modelResults");
  std::string const w = "modelResults";
  // The law is taken from physics_, not from this object's own consLaw(). That one would log a
  // seventh query and overwrite its fact with false, as many members are built by now.
  ConsLaw<2>& law = physics_.consLaw();
  // The byte checks are measured from storage_, so they say something about z only if both are the
  // same object.
  fact(w, "the object is the one in the storage", reinterpret_cast<unsigned char const*>(&z) == storage_);
  // One fact stands for a whole group: a single unbuilt member makes it false, and the test's
  // message then names the group, not the member.
  fact(w, "the title, domains, spaces, grids and work areas are built",
       built(z.modelTitle) && built(z.stateDomain) && built(z.speedRange) && built(z.stateSpace) &&
           built(z.charPath2Space) && built(z.grid) && built(z.extensionParameterGrid) && built(z.scales) &&
           built(z.domainWorkArea) && built(z.rightWaveManifoldWorkArea));
  fact(w, "the current state, scenes and scene lists are built",
       built(z.refShockWave) && built(z.refState) && built(z.sense) && built(z.transMapPointLines) &&
           built(z.stateScene) && built(z.charPath2Scene) && built(z.sceneList) && built(z.resultSceneList));
  fact(w, "the orbit configuration, the first-level settings, registries and simulation are built",
       built(z.rarefactionOrbitConfig) && built(z.rarefactionFlowResolution) && built(z.labelText) &&
           built(z.hugoniotAttributes) && built(z.baseCurve) && built(z.spaceType) && built(z.stippleFactor) &&
           built(z.commandFactory) &&
           built(z.commandSetup) && built(z.riemannSimulation) && built(z.riemannSimPlot));
  fact(w, "the work-area settings, coordinators, grid values and maps are built",
       built(z.domainSetting) && built(z.rightWaveManifoldWorkAreaSetting) && built(z.arclengthIntervalSetting) &&
           built(z.viewCoordinator) && built(z.speedCoordinator) && built(z.boundaryCoordinator) &&
           built(z.gridValues) && built(z.stateSpaceMap) && built(z.rightWaveManifoldMap) &&
           built(z.paramSpaceMap));
  fact(w, "the line results, the profile configuration and the two line listeners are built",
       built(z.setSystemViaShockSpeed) && built(z.adjugateChoice) && built(z.profileODEConfig) &&
           built(z.selectState) && built(z.labeler) && built(z.tempLine) && built(z.tempParamLine) &&
           built(z.optimizeSpeedRange) && built(z.poincareSegment) && built(z.isPoincareSegmentEnabled) &&
           built(z.sotomayorLine) && built(z.poincareListener) && built(z.sotomayorListener));
  // Scanning from the first computation to the end of the object spares a list of the later
  // members.
  fact(w, "no computation is built", untouchedFrom(&z.unclassifiedHugoniot));
  // The values of the earlier groups.
  fact(w, "the title names the law", z.modelTitle == "# " + law.name() + " Model");
  // Recording a false fact does not stop the hook, so the value checks from here on read their
  // members even when a group above was found unbuilt.
  fact(w, "\"RefState\" is the typical state", z.refState.value_ == law.typicalState());
  fact(w, "the reference shock starts at the typical state",
       z.refShockWave.refState_ == law.typicalState() && z.refShockWave.sense_ == Sense::Forward);
  fact(w, "\"Calculation Mode\" is \"Model\"", z.calcMode.value_ == CalcMode::Model);
  fact(w, "\"Sense\" is \"Forward\" and \"Family\" \"Slow\"",
       z.sense.value_ == Sense::Forward && z.family.value_ == Family::Slow);
  fact(w, "the left wave curve goes forward, the right one backward",
       z.leftWaveCurveSense == Sense::Forward && z.rightWaveCurveSense == Sense::Backward);
  fact(w, "the grids have 127 points an axis",
       z.grid.n_points()[0] == 127UL && z.grid.n_points()[1] == 127UL && z.rightGrid.n_points()[1] == 127UL &&
           z.parameterGrid.n_points()[0] == 127UL);
  // Addresses are compared, not numbers: a copy holding equal limits would fail.
  fact(w, "\"Speed Interval\" watches the model's interval",
       z.speedIntervalSetting.notifier_.values_.data() == physics_.speedInterval().data());
  fact(w, "the input modes are the I/O control's", &z.inputMode == &io.inputMode.value_);
  fact(w, "\"Set System Via Shock Speed\" is off and \"Adjugate Choice\" \"UseInverse\"",
       !z.setSystemViaShockSpeed.value_ && z.adjugateChoice.value_ == AdjugateChoice::UseInverse);
  fact(w, "the lines are named Temp, Temp Param, Poincare and Sotomayor",
       z.tempLine.name_ == "Temp" && z.tempParamLine.name_ == "Temp Param" && z.poincareSegment.name_ == "Poincare" &&
           z.sotomayorLine.name_ == "Sotomayor");
  fact(w, "the Poincare section is off", !z.isPoincareSegmentEnabled.notifier_.values_[0]);
  // The ZUL keeps the returned reference, so this hook may run only once per recorder: a second
  // call would replace results_ and destroy the object still referred to.
  results_ = std::make_unique<RecordingResults>(z, *this);
  return *results_;
}

// After the last listener, before the plot windows.
ModelWidgetsCreatorsBase& RecordingModel::modelWidgetsCreators(ZUL& z, IOControl const&) {
  calls_.push_back("modelWidgetsCreators");
  std::string const w = "modelWidgetsCreators";
  fact(w, "the computations, the last settings and every listener are built",
       built(z.hugoniotService) && built(z.secBifWorkAreaExtensionPackage) && built(z.selectLastInResultTable) &&
           built(z.jetDebugging) && built(z.workAreaResolution) && built(z.scalesCoordinator) &&
           built(z.listenerAutomaticSaving) && built(z.maxWaveCurveSegments) && built(z.profileFlowResolution) &&
           built(z.resetListener) && built(z.transWaveCurveConnListener) && built(z.runTimeListener));
  fact(w, "the plot windows are not built", untouchedFrom(&z.plotWindows));
  fact(w, "the resolutions are 127 points an axis",
       z.workAreaResolution.notifier_.values_[0] == 127UL && z.transitionalGridResolution.notifier_.values_[1] == 127UL &&
           z.extensionParameterResolution1D.notifier_.values_[0] == 127UL);
  fact(w, "\"Listener Automatic Saving\" is off and \"Max Wave Curve Segments\" 0",
       !z.listenerAutomaticSaving.notifier_.values_[0] && z.maxWaveCurveSegments.notifier_.values_[0] == 0UL);
  fact(w, "\"Output Style\" is \"Internal\" and \"Increment Mode\" \"BothWays\"",
       z.outputStyle.notifier_.values_[0] == OutputStyle::Internal &&
           z.incrementMode.notifier_.values_[0] == IncrementMode::BothWays);
  // This holds because RecordingResults returns what ModelResults returns. The comparison is of
  // identity, so an equal but separate result would not pass.
  fact(w, "the model's results are the application's own",
       &z.modelHugoniot == &z.hugoniot && &z.modelSecBif == &z.secBif &&
           &z.modelSecBifExtension == &z.secBifContourExtension);
  widgetsCreators_ = std::make_unique<ModelWidgetsCreatorsBase>();
  return *widgetsCreators_;
}

ModelExtra& RecordingModel::modelExtra(ZUL& z, IOControl const& io) {
  calls_.push_back("modelExtra");
  std::string const w = "modelExtra";
  // The null test comes first so that, if this hook ran before modelWidgetsCreators(), the fact
  // would be false without using a reference that is not bound yet.
  fact(w, "the widget creators are those handed out",
       widgetsCreators_ && &z.modelWidgetsCreators == widgetsCreators_.get());
  // Checked again although the previous hook did so, to show that no plot window was built between
  // the two calls.
  fact(w, "the plot windows are not built", untouchedFrom(&z.plotWindows));
  extra_ = std::make_unique<ModelExtra>(z, io);
  return *extra_;
}

