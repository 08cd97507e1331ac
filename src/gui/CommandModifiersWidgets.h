/*
 * Groups the controls that prepare a command press with the settings for curtains and output. The
 * state buttons share one pending modifier, so pressing a second one replaces the first, whichever
 * heading it stands under. The number, toggle and choice widgets work on notifiers instead and
 * leave that modifier alone.
 */
#pragma once
// The command-modifier buttons with the curtain and output settings and the
// post-erase list, as the command-modifiers panel and tab show them. Each
// state button sets the modifier of the next command press.
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

// Members are constructed in the order declared here, so the constructor's initializer list has to
// be read in this order too.
struct CommandModifiersWidgets {
  CommandModifiersWidgets(plenar::WidgetGroup& group, Notifier<bool>& saveCurtain,
                          Notifier<bool>& listenerAutomaticSaving, Notifier<OutputStyle>& outputStyle,
                          Notifier<unsigned long>& pointFrequency);

  plenar::MessageWidget heading;
  CommandStateButton unclassified;
  CommandStateButton classification;
  CommandStateButton extension;
  CommandStateButton attributes;
  CommandStateButton closestPoint;
  CommandStateButton redraw;

  plenar::MessageWidget correspondenceHeading;
  CommandStateButton correspondence;
  CommandStateButton flowCorrespondence;
  CommandStateButton invariantManifoldsCorrespondence;
  CommandStateButton extensionCorrespondence;
  CommandStateButton extensionFlowCorrespondence;
  CommandStateButton extensionInvariantManifoldsCorrespondence;

  plenar::MessageWidget curtainsHeading;
  plenar::NotifierNumberEntry<unsigned long, Fl_Value_Input, 0> pointFrequency;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> saveCurtain;
  CommandStateButton curtain;
  CommandStateButton curtainSurfaceCurve;

  plenar::MessageWidget outputHeading;
  plenar::NotifierToggleGeneral<bool, Cast<bool, unsigned int>> listenerAutomaticSaving;
  plenar::NotifierChoice<OutputStyle, 0> outputStyle;
  CommandStateButton readFromFile;
  CommandStateButton saveToFile;

  plenar::MessageWidget postEraseHeading;
  // This and the next are command buttons: outside help mode they run a line at once and use up a
  // pending modifier, unlike the two state buttons after them.
  CommandButtonWidget postEraseShow;
  CommandButtonWidget postEraseClear;
  CommandStateButton postEraseAdd;
  CommandStateButton postEraseRemoveMatches;
};
