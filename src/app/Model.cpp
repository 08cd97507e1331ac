/*
 * Supplies the default behaviour behind a model plug-in, so that a model overrides just what it
 * does differently. The result accessors hand back the general computations held in ZUL, the
 * widget bundle hands out creators that it owns itself, and the hooks either do nothing or
 * register panels and commands through ZUL. Results and creators are returned by reference, so
 * ownership stays with ZUL or the bundle.
 */
#include "app/Model.h"

#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/PanelCreatorCommand.h"
#include "gui/BifurcationLociSettingsPanel.h"
#include "gui/ConsLawSettingsPanel.h"
#include "gui/ViscSettingsPanel.h"
#include "gui/TransitionalSettingsPanel.h"

Model::~Model() = default;

ModelResults::~ModelResults() = default;

// Nothing is computed or copied here. Unless a model overrides the accessor, a caller that pairs
// its answer with the general result holds the same object twice, and a change through one is seen
// through the other.
UnclassifiedHugoniot<2>& ModelResults::modelUnclassifiedHugoniot() { return zul_.unclassifiedHugoniot; }

Hugoniot<2>& ModelResults::modelHugoniot() { return zul_.hugoniot; }

// The loci of the whole state space.
Coincidence<2>& ModelResults::modelCoincidence() { return zul_.coincidence; }
BogdanovTakens<2>& ModelResults::modelBogdanovTakens() { return zul_.bogdanovTakens; }
UnclassifiedInflection& ModelResults::modelUnclassifiedInflection() { return zul_.unclassifiedInflection; }
Inflection& ModelResults::modelInflection() { return zul_.inflection; }

// The loci of pairs of states.
UnclassifiedDoubleSonic& ModelResults::modelUnclassifiedDoubleSonic() { return zul_.unclassifiedDoubleSonic; }
DoubleSonic& ModelResults::modelDoubleSonic() { return zul_.doubleSonic; }
// This accessor and modelSecBifCorrespResult have the same return type, so the compiler does not
// notice when an override returns the correspondence of the wrong locus.
ShockPairCorrespondenceResult& ModelResults::modelDoubleSonicCorrespResult() { return zul_.doubleSonicCorrespondence; }
UnclassifiedSecBifBase& ModelResults::modelUnclassifiedSecBif() { return zul_.unclassifiedSecBif; }
SecBif& ModelResults::modelSecBif() { return zul_.secBif; }
ShockPairCorrespondenceResult& ModelResults::modelSecBifCorrespResult() { return zul_.secBifCorrespondence; }
CurvesExtension& ModelResults::modelSecBifExtension() { return zul_.secBifContourExtension; }

ModelWidgetsCreatorsBase::~ModelWidgetsCreatorsBase() = default;

// The creator is a member of this bundle, so the reference is valid only while the bundle lives.
// The same holds for the other five accessors.
ModelBifurcationLociWidgetsCreator const& ModelWidgetsCreatorsBase::modelBifurcationLociWidgetsCreator() const {
  return bifurcationLoci_;
}
ModelConsLawWidgetsCreator const& ModelWidgetsCreatorsBase::modelConsLawWidgetsCreator() const { return consLaw_; }
ModelTransWidgetsCreator const& ModelWidgetsCreatorsBase::modelTransWidgetsCreator() const { return trans_; }
ModelTransitionalPanelCreator const& ModelWidgetsCreatorsBase::modelTransitionalPanelCreator() const {
  return transitionalPanel_;
}
ModelViscWidgetsCreator const& ModelWidgetsCreatorsBase::modelViscWidgetsCreator() const { return visc_; }
ModelWaveCurvesWidgetsCreator const& ModelWidgetsCreatorsBase::modelWaveCurvesWidgetsCreator() const {
  return waveCurves_;
}

ModelExtra::~ModelExtra() = default;

namespace {

// The recreate flag of the conservation law's panel command: it toggles one
// panel.
bool const& recreateFlag() {
  // A static gives the flag an address that lasts until the process ends, so the reference handed
  // to the command cannot dangle. Returning a plain local by reference would.
  static bool const value = false;
  return value;
}

}  // namespace

void ModelExtra::setupResultFactory() {}
// The settings panels that take the model's widgets (their panel commands
// are the application's, but for the conservation law's).
void ModelExtra::setupPanelCreators() {
  // The settings names are static so that they outlast this call, whatever the panel factory keeps
  // of the arguments; they are made once, on the first call.
  static std::string const consLawSettings = "ConsLaw Settings";
  static std::string const viscositySettings = "Viscosity Params Settings";
  static std::string const bifurcationLociSettings = "Bifurcation Loci Settings";
  ZUL& z = zul_;
  ModelConsLawWidgetsCreator const& consLawCreator = z.modelWidgetsCreators.modelConsLawWidgetsCreator();
  // This is the one panel here that also takes a switch from io_, the value that says whether
  // output panel lines are omitted.
  z.panelFactory.enroll<ConsLawSettingsPanel>("ConsLaw Settings...", consLawSettings, z.consLaw.fluxParamsNotifier(),
                                              consLawCreator, io_.omitOutputPanels.value_);
  // The command carries the same name as the panel entry above, dots included, and is handed the
  // factory rather than a panel. Change both names together.
  z.commandFactory.enroll<PanelCreatorCommand<ConsLawSettingsPanel>>("ConsLaw Settings...", z.panelFactory,
                                                                      recreateFlag());
  z.panelFactory.enroll<ViscSettingsPanel>("Viscosity Params Settings...", viscositySettings,
                                           z.modelWidgetsCreators.modelViscWidgetsCreator());
  // Unlike the other panels here, this one takes the boundary extensions ahead of its settings
  // name. The notifiers are matched by position, so a setting added or moved here has to follow
  // the panel's constructor.
  z.panelFactory.enroll<BifurcationLociSettingsPanel>(
      "Bifurcation Loci Settings...", z.boundary.boundaryExtensions(), bifurcationLociSettings, z.family.notifier_,
      z.inflectionAttributes.notifier_, z.leftFamily.notifier_, z.rightFamily.notifier_,
      z.doubleSonicProjection.notifier_, z.doubleSonicAttributes.notifier_, z.secondaryBifurcationProjection.notifier_,
      z.secondaryBifurcationAttributes.notifier_, z.boundarySide.notifier_, z.characteristicSide.notifier_,
      z.extensionProjection.notifier_, z.signsChoice.notifier_, z.exclusionFactor4D.notifier_,
      z.modelWidgetsCreators.modelBifurcationLociWidgetsCreator());
  static std::string const transitionalSettings = "Transitional Settings";
  // No widget creator is passed, so overriding modelTransitionalPanelCreator does not change what
  // is enrolled here.
  z.panelFactory.enroll<TransitionalSettingsPanel>(
      "Transitional Settings...", transitionalSettings, z.ssConnCalcMode.notifier_,
      z.showSSBisectionSteps.notifier_, z.showSSNBisectionSteps.notifier_, z.transitionalGridCalculation.notifier_,
      z.transCorrespViewMode.notifier_, z.transitionalAttributes.notifier_);
}
void ModelExtra::setupConfigurationCommands() {}
// The crossings of the left and right wave curves with the secondary
// bifurcation locus; a model that replaces this hook leaves them out.
void ModelExtra::setupResultCommands() {
  // A model that overrides this hook to add commands and wants to keep these two must call this
  // version itself.
  ZUL& z = zul_;
  plenar::View2d& state = z.stateSpaceView();
  // Left and right each have their own listener and result, but both are given z.clickPoint, so
  // they share one picked state.
  z.enrollOnePointCommands("Left Wave Curve Sec. Bif. Intersection", state, z.leftWaveCurveSecBifIntersectionListener,
                           z.resultSceneList, z.leftWaveCurveSecBif, z.clickPoint);
  z.enrollOnePointCommands("Right Wave Curve Sec. Bif. Intersection", state,
                           z.rightWaveCurveSecBifIntersectionListener, z.resultSceneList, z.rightWaveCurveSecBif,
                           z.clickPoint);
}
void ModelExtra::setupTableCommands() {}
void ModelExtra::addToSourceSceneRefLists() {}

// An empty optional means that the model adds no view. A model that does return one hands over a
// reference only, so it must keep the view alive itself.
std::optional<std::reference_wrapper<plenar::View2d>> ModelExtra::modelExtraView2dWindow() { return std::nullopt; }

std::optional<std::reference_wrapper<plenar::View3d>> ModelExtra::modelExtraView3dWindow() { return std::nullopt; }

void ModelExtra::startGUImessage() {}
