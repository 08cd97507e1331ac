#pragma once
// The commands window of the fixed and tiled window behaviours: one page per
// feature, each with its commands and settings. The model adds its widgets
// to the wave-curve, bifurcation-loci and transitional pages through its
// creators.
// Built hidden; the GUI start shows it.
#include <string>

#include "kestra/Frame.h"
#include "kestra/TabsWin.h"
#include "gui/BifurcationLociTab.h"
#include "gui/ConstructionsTab.h"
#include "gui/ExtensionsTab.h"
#include "gui/FundamentalCurvesTab.h"
#include "gui/HugoniotTab.h"
#include "gui/OrbitsTab.h"
#include "gui/RiemannSimulationTab.h"
#include "gui/TableTab.h"
#include "gui/TeachingOrbitsTab.h"
#include "gui/TeachingTransitionalTab.h"
#include "gui/TransitionalTab.h"
#include "gui/WaveCurvesTab.h"

class ZUL;

class SplitTabsCommands : public plenar::TabsWin {
public:
  // Titled "ZUL: " + name + " Model Commands"; the tab row is tabHeight
  // high, the window at (x, y) of the parent frame, w x h.
  SplitTabsCommands(std::string const& name, ZUL& app, plenar::Frame& parent, unsigned tabHeight, unsigned x,
                    unsigned y, unsigned w, unsigned h);
  ~SplitTabsCommands() override;

  HugoniotTab hugoniot;
  FundamentalCurvesTab fundamentalCurves;
  WaveCurvesTab waveCurves;
  RiemannSimulationTab simulations;
  BifurcationLociTab bifurcationLoci;
  ExtensionsTab extensions;
  OrbitsTab orbits;
  TeachingOrbitsTab teachingOrbits;
  TransitionalTab transitional;
  TeachingTransitionalTab teachingTransitional;
  TableTab table;
  ConstructionsTab constructions;
};
