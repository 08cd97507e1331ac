/*
 * Puts the transitional commands and the model's widgets on a tab page, under a row of help and
 * modifiers.
 */
#include "gui/TransitionalTab.h"

// The newline() before commands matters, because its heading does not break the row itself.
TransitionalTab::TransitionalTab(plenar::Tabs& tabs, ModelTransWidgetsCreator const& creator)
    : plenar::Tab(tabs, "Transitional", plenar::WidgetGroup::Horizontal), help(*this, "06-Transitional_Help"),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline()),
      modelWidgets(creator.create(newline())) {}
