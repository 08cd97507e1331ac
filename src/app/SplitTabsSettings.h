#pragma once
// The settings window of the fixed and tiled window behaviours: one page per
// group of settings, from the run's files and current state over the orbit,
// transitional and command-modifier settings to the general settings. The
// pages bind the settings of the application object, of the I/O control and
// of the model's law; the model adds its widgets through its creators.
// Built hidden; the GUI start shows it.
#include <string>

#include "kestra/Frame.h"
#include "kestra/TabsWin.h"
#include "gui/CommandModifiersTab.h"
#include "gui/DomainViewTab.h"
#include "gui/ExtensionWorkAreasTab.h"
#include "gui/FourDWorkAreasTab.h"
#include "gui/MainTab.h"
#include "gui/ModelTab.h"
#include "gui/OrbitConfigTab.h"
#include "gui/SettingsTab.h"
#include "gui/TransitionalGridTab.h"
#include "gui/TransitionalSettingsTab.h"
#include "gui/WorkAreasTab.h"

class ZUL;
class IOControl;

class SplitTabsSettings : public plenar::TabsWin {
public:
  // Titled "ZUL: " + name + " Model Settings"; the tab row is tabHeight
  // high, the window at (x, y) of the parent frame, w x h.
  SplitTabsSettings(std::string const& name, ZUL& app, IOControl& io, plenar::Frame& parent, unsigned tabHeight,
                    unsigned x, unsigned y, unsigned w, unsigned h);
  ~SplitTabsSettings() override;

  MainTab main;
  ModelTab model;
  DomainViewTab domain;
  WorkAreasTab workAreas;
  ExtensionWorkAreasTab extensionWorkAreas;
  FourDWorkAreasTab fourDWorkAreas;
  OrbitConfigTab rarefactionOrbits;
  OrbitConfigTab profileOrbits;
  TransitionalGridTab transitionalGrid;
  TransitionalSettingsTab transitionalSettings;
  CommandModifiersTab commandModifiers;
  SettingsTab settings;
};
