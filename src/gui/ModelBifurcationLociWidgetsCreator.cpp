/*
 * Supplies the default creator, which leaves the group untouched and returns an empty pointer.
 */
#include "gui/ModelBifurcationLociWidgetsCreator.h"

ModelBifurcationLociWidgetsCreator::~ModelBifurcationLociWidgetsCreator() = default;

std::shared_ptr<void> ModelBifurcationLociWidgetsCreator::create(plenar::WidgetGroup&) const { return nullptr; }
