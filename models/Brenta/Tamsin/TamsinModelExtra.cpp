/*
 * Builds the three-phase model's crossings, transitional computations and listeners on the
 * application's objects, then enrols the commands that drive them. The left and right crossings
 * are the shared link: their point listeners, their commands and the transitional Riemann problem
 * are all given the same two objects. The setup methods only register names against members built
 * by the constructor, so a command acts on this object's state and needs it alive.
 */
#include "TamsinModelExtra.h"

#include "StandaloneStarShapedHugoniot.h"
#include "TamsinModelResults.h"
#include "app/ZUL.h"
#include "commands/ListenerCommand.h"
#include "commands/ResultCommand.h"

// Members are initialised in the order of the header, not of this list. The crossings must stay
// declared before the Riemann problem and the listeners that take them, and baseLine_ before
// transitionalPlane_, which is given baseLine_.value_.
TamsinModelExtra::TamsinModelExtra(TamsinConsLaw& law, ZUL& zul, IOControl const& io)
    : ModelExtra(zul, io), law_(law),
      leftCrossings_(law, zul.scales, zul.leftWaveCurve, zul.clickPoint, zul.secondState),
      rightCrossings_(law, zul.scales, zul.rightWaveCurve, zul.clickPoint, zul.secondState),
      transitionalRiemannProblem_(zul.leftWaveCurve, zul.rightWaveCurve, leftCrossings_, rightCrossings_,
                                  zul.consLaw, zul.scales, zul.boundary, zul.speedInterval,
                                  zul.rarefactionOrbitConfig, zul.rarefactionCurveAttributes.value_,
                                  zul.secondaryBifurcationProjection.value_),
      baseLine_(TamsinSecBifBaseLine::GasBaseLine_GD, ""),
      transitionalPlane_(zul.transitionalInterior, zul.transitionalBoundary, law, zul.scales, zul.sense.value_,
                         baseLine_.value_),
      leftCrossingsListener_(zul.resultSceneList, zul.stateSpaceMap, zul.clickPoint, zul.inputMode, leftCrossings_),
      rightCrossingsListener_(zul.resultSceneList, zul.stateSpaceMap, zul.clickPoint, zul.inputMode,
                              rightCrossings_),
      capillarityForm_(law.capillarityForm, ""),
      viscosityListener_(zul.paramScene, zul.paramSpaceMap, zul.consLaw, law.fluxParamsNotifier(), zul.inputMode,
                         zul.stateScene, zul.replayResultTable) {}

TamsinModelExtra::~TamsinModelExtra() = default;

// A new closed-form locus per request, on the application's law, scales and
// state-space grid.
void TamsinModelExtra::setupResultFactory() {
  zul_.resultFactory.enroll<StandaloneTamsinUnclassifiedHugoniot>("Model Unclassified Hugoniot", zul_.consLaw,
                                                                  zul_.scales, zul_.grid);
}

// The model's results are the three-phase results whenever this model built
// them; anything else is a wiring fault (std::bad_cast).
void TamsinModelExtra::setupConfigurationCommands() {
  // The application's modelResults must already refer to the results object here, since two of the
  // three settings enrolled below are members of it.
  auto& results = dynamic_cast<TamsinModelResults&>(zul_.modelResults);
  zul_.commandSetup.notifierWidget(results.secBifLineLabel_);
  zul_.commandSetup.notifierWidget(results.secBifSense_);
  zul_.commandSetup.notifierWidget(capillarityForm_);
}

// The model's own result commands replace the application's crossings of
// the wave curves with the secondary-bifurcation locus.
void TamsinModelExtra::setupResultCommands() {
  plenar::View2d& state = zul_.stateSpaceView();
  // The command, its listener and the crossing are all given zul_.clickPoint, so a point picked in
  // the window or provided by a command is the one the crossing is sought from.
  zul_.enrollOnePointCommands("Left Wave Curve Sec. Bif. Lines Intersection", state, leftCrossingsListener_,
                              zul_.resultSceneList, leftCrossings_, zul_.clickPoint);
  zul_.enrollOnePointCommands("Right Wave Curve Sec. Bif. Lines Intersection", state, rightCrossingsListener_,
                              zul_.resultSceneList, rightCrossings_, zul_.clickPoint);
  // Takes no point of its own: the problem was built on both crossings, so it is enrolled as a
  // plain result command.
  zul_.commandFactory.enroll<ResultCommand>("Transitional Riemann Problem", zul_.resultSceneList,
                                            transitionalRiemannProblem_);
  zul_.commandFactory.enroll<ResultCommand>("Transitional Plane", zul_.resultSceneList, transitionalPlane_);
  // Registers the same object as the command above, so the redraw concerns the plane that command
  // makes.
  zul_.commandFactory.enroll<RedrawCommand>("Redraw Transitional Plane", zul_.resultSceneList, transitionalPlane_);
}

void TamsinModelExtra::setupTableCommands() {
  // The window has to be the parameter-space one, because the listener was built on the parameter
  // scene and its map.
  zul_.commandFactory.enroll<ListenerCommand>("Vary Parameters in Table", zul_.plotWindows.paramSpaceWindow_,
                                              viscosityListener_);
}

// The body is empty, so this model adds no message when the GUI starts.
void TamsinModelExtra::startGUImessage() {}
