/*
 * Puts the teaching steps and the model's widgets on a tab page, below a first row of help and
 * modifiers.
 */
#include "gui/TeachingTransitionalTab.h"

// commands opens its later rows itself, so modelWidgets needs its own newline() to leave the last
// of them.
TeachingTransitionalTab::TeachingTransitionalTab(plenar::Tabs& tabs, ModelTransWidgetsCreator const& creator)
    : plenar::Tab(tabs, "Teach Trans.", plenar::WidgetGroup::Horizontal),
      help(*this, "07-Teaching_Transitional_Help"),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline()),
      modelWidgets(creator.create(newline())) {}
