/*
 * Declares a panel whose content is a single group of settings widgets, each bound to a notifier
 * of the caller.
 */
#pragma once
// The panel "Hugoniot Settings": the settings of the Hugoniot loci.
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/HugoniotSettingsWidgets.h"

class HugoniotSettingsPanel : public plenar::WaterfallPanelWin {
public:
  HugoniotSettingsPanel(std::string const& title, Notifier<ContourAlgorithm>& contourAlgorithm,
                        Notifier<Sense>& sense, Notifier<Projection>& projection, Notifier<SwapStates>& swapStates,
                        Notifier<SpeedDisplayChoices>& speedDisplayChoices, Notifier<CurveAttributes>& attributes,
                        plenar::Frame& parent = plenar::Frame::root());

  // Being a member, it is built after the base class whose panel() it is placed in, and destroyed
  // before it.
  HugoniotSettingsWidgets settings;
};
