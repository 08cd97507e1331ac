/*
 * Forwards the four settings to the shared command-modifier widgets, placed on a new row below the
 * head, so that tab and panel offer the same controls.
 */
#include "gui/CommandModifiersTab.h"

CommandModifiersTab::CommandModifiersTab(plenar::Tabs& tabs, Notifier<bool>& saveCurtain,
                                         Notifier<bool>& listenerAutomaticSaving, Notifier<OutputStyle>& outputStyle,
                                         Notifier<unsigned long>& pointFrequency)
    : plenar::Tab(tabs, "Command Mods", plenar::WidgetGroup::Horizontal), head(*this, "14-Command_Modifiers_Help"),
      widgets(newline(), saveCurtain, listenerAutomaticSaving, outputStyle, pointFrequency) {}
