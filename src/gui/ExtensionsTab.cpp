/*
 * Gathers on one page what the panels split between two windows, the extension commands and their
 * settings, and adds the closest-point and redraw modifiers.
 */
#include "gui/ExtensionsTab.h"

// The first three widgets take the page itself as their group and share its opening row; commands
// and settings each begin with newline().
ExtensionsTab::ExtensionsTab(plenar::Tabs& tabs, bool boundaryExtensions, Notifier<Family>& family,
                             Notifier<CharacteristicSide>& characteristicSide,
                             Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
                             Notifier<CorrespondenceMode>& correspondenceMode, Notifier<double>& exclusionFactor3D,
                             Notifier<CurveAttributes>& attributes)
    : plenar::Tab(tabs, "Extensions", plenar::WidgetGroup::Horizontal), help(*this, "11-Extensions_Help"),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline(), boundaryExtensions),
      settings(newline(), family, characteristicSide, extensionProjection, signsChoice, correspondenceMode,
               exclusionFactor3D, attributes) {}
