#include "TamsinModelExtra.h"

#include "StandaloneStarShapedHugoniot.h"
#include "TamsinModelResults.h"
#include "app/ZUL.h"
#include "commands/ListenerCommand.h"

TamsinModelExtra::TamsinModelExtra(TamsinConsLaw& law, ZUL& zul, IOControl const& io)
    : ModelExtra(zul, io), law_(law), baseLine_(TamsinSecBifBaseLine::GasBaseLine_GD, ""),
      capillarityForm_(law.capillarityForm, ""),
      viscosityListener_(zul.paramScene, zul.paramSpaceMap, zul.consLaw, law.fluxParamsNotifier(), zul.inputMode,
                         zul.stateScene, zul.replayResultTable) {}

TamsinModelExtra::~TamsinModelExtra() = default;

void TamsinModelExtra::setupResultFactory() {
  zul_.resultFactory.enroll<StandaloneTamsinUnclassifiedHugoniot>("Model Unclassified Hugoniot", zul_.consLaw,
                                                                   zul_.scales, zul_.grid);
}

// The model's results are the three-phase results whenever this model built
// them; anything else is a wiring fault (std::bad_cast).
void TamsinModelExtra::setupConfigurationCommands() {
  auto& results = dynamic_cast<TamsinModelResults&>(zul_.modelResults);
  zul_.commandSetup.notifierWidget(results.secBifLineLabel_);
  zul_.commandSetup.notifierWidget(results.secBifSense_);
  zul_.commandSetup.notifierWidget(capillarityForm_);
}

// The model's own result commands replace the application's crossings of
// the wave curves with the secondary-bifurcation locus.
void TamsinModelExtra::setupResultCommands() {}

void TamsinModelExtra::setupTableCommands() {
  zul_.commandFactory.enroll<ListenerCommand>("Vary Parameters in Table", zul_.plotWindows.paramSpaceWindow_,
                                              viscosityListener_);
}

void TamsinModelExtra::startGUImessage() {}
