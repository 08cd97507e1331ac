#pragma once
// The page "Teach Orbits" of the command tab window: help, the closest-point
// and redraw modifiers, then the Hugoniot locus, the equilibria and the
// profile orbit as steps of their own.
#include "kestra/MessageWidget.h"
#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"

class TeachingOrbitsTab : public plenar::Tab {
public:
  explicit TeachingOrbitsTab(plenar::Tabs& tabs);

  HelpButtonWidget help;
  CommandStateButton closestPoint;
  CommandStateButton redraw;
  plenar::MessageWidget heading;
  CommandButtonWidget hugoniot;
  CommandButtonWidget firstEquilibrium;
  CommandButtonWidget equilibria;
  CommandButtonWidget secondEquilibrium;
  CommandButtonWidget profileOrbit;
};
