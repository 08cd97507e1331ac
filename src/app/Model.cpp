#include "app/Model.h"

#include "app/ZUL.h"

Model::~Model() = default;

ModelResults::~ModelResults() = default;

UnclassifiedHugoniot<2>& ModelResults::modelUnclassifiedHugoniot() { return zul_.unclassifiedHugoniot; }

Hugoniot<2>& ModelResults::modelHugoniot() { return zul_.hugoniot; }

// The loci of the whole state space.
Coincidence<2>& ModelResults::modelCoincidence() { return zul_.coincidence; }
BogdanovTakens<2>& ModelResults::modelBogdanovTakens() { return zul_.bogdanovTakens; }
UnclassifiedInflection& ModelResults::modelUnclassifiedInflection() { return zul_.unclassifiedInflection; }
Inflection& ModelResults::modelInflection() { return zul_.inflection; }

ModelWidgetsCreatorsBase::~ModelWidgetsCreatorsBase() = default;

ModelExtra::~ModelExtra() = default;

void ModelExtra::setupResultFactory() {}
void ModelExtra::setupPanelCreators() {}
void ModelExtra::setupConfigurationCommands() {}
void ModelExtra::setupResultCommands() {}
void ModelExtra::setupTableCommands() {}
void ModelExtra::addToSourceSceneRefLists() {}

std::optional<std::reference_wrapper<plenar::View2d>> ModelExtra::modelExtraView2dWindow() { return std::nullopt; }

std::optional<std::reference_wrapper<plenar::View3d>> ModelExtra::modelExtraView3dWindow() { return std::nullopt; }

void ModelExtra::startGUImessage() {}
