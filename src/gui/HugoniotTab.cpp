/*
 * Places help and three modifier buttons on a tab, then the commands and the settings on rows
 * started by newline().
 */
#include "gui/HugoniotTab.h"

// The swap states are the last parameter here but come before the speed choices in the settings
// constructor, so the two argument lists must not be assumed to match.
HugoniotTab::HugoniotTab(plenar::Tabs& tabs, Notifier<ContourAlgorithm>& contourAlgorithm, Notifier<Sense>& sense,
                         Notifier<Projection>& projection, Notifier<SpeedDisplayChoices>& speedDisplayChoices,
                         Notifier<CurveAttributes>& attributes, Notifier<SwapStates>& swapStates)
    : plenar::Tab(tabs, "Hugoniot Loci", plenar::WidgetGroup::Horizontal), help(*this, "04-Hugoniot_Loci_Help"),
      unclassified(*this, "Unclassified ->", CommandState::Unclassified, true),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline()),
      settings(newline(), contourAlgorithm, sense, projection, swapStates, speedDisplayChoices, attributes) {}
