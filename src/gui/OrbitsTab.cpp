/*
 * Assembles the orbit commands and their settings as one page of a tab window, below a row with
 * help and three modifiers.
 */
#include "gui/OrbitsTab.h"

// The base Tab is built first, so the page itself can serve as the widget group here. The two
// newline() calls put the commands and the settings on rows of their own.
OrbitsTab::OrbitsTab(plenar::Tabs& tabs, Notifier<EigenvectorsInfo>& eigenvectorsInfo,
                     Notifier<IncrementMode>& incrementMode, Notifier<ConnCalcMode>& flowConnCalcMode,
                     Notifier<CurveAttributes>& profileOrbitAttributes, Notifier<bool>& isPoincareSegmentEnabled,
                     Notifier<unsigned long>& profileFlowResolution)
    : plenar::Tab(tabs, "Orbits", plenar::WidgetGroup::Horizontal), help(*this, "05-Orbits_Help"),
      unclassified(*this, "Unclassified ->", CommandState::Unclassified, true),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline()),
      settings(newline(), eigenvectorsInfo, incrementMode, flowConnCalcMode, profileOrbitAttributes,
               isPoincareSegmentEnabled, profileFlowResolution) {}
