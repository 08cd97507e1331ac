#pragma once
// The panel "Command Modifiers": its help button and the command-modifier
// widgets. Made by the panel line "Command Modifiers...".
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandModifiersWidgets.h"
#include "gui/HelpButtonWidget.h"

class CommandModifiersPanel : public plenar::WaterfallPanelWin {
public:
  CommandModifiersPanel(std::string const& title, Notifier<bool>& saveCurtain, Notifier<bool>& listenerAutomaticSaving,
                        Notifier<OutputStyle>& outputStyle, Notifier<unsigned long>& pointFrequency,
                        plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  CommandModifiersWidgets widgets;
};
