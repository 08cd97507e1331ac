/*
 * Offers the panel's four teaching commands on a tab page, and adds "Hugoniot" before them and the
 * "Closest Point" and "Redraw" buttons beside help.
 */
#include "gui/TeachingOrbitsTab.h"

// Those two buttons are given a CommandState value where the command buttons take a quiet flag.
// The one newline(), at the heading, separates them from the teaching commands.
TeachingOrbitsTab::TeachingOrbitsTab(plenar::Tabs& tabs)
    : plenar::Tab(tabs, "Teach Orbits", plenar::WidgetGroup::Horizontal), help(*this, "16-Teaching_Orbits_Help"),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true),
      heading(newline(), "", "Teaching Orbits Commands:"), hugoniot(*this, "Hugoniot", true, neverQuiet(), true),
      firstEquilibrium(*this, "First Equilibrium", true, neverQuiet(), true),
      equilibria(*this, "Equilibria", true, neverQuiet(), true),
      secondEquilibrium(*this, "Second Equilibrium", true, neverQuiet(), true),
      profileOrbit(*this, "Profile Orbit", true, neverQuiet(), true) {}
