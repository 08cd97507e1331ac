/*
 * Lays out the teaching commands in a window: help, a heading on a new row, and below it the four
 * buttons side by side.
 */
#include "gui/TeachingOrbitsPanel.h"

#include "kestra/GUI.h"

// Only firstEquilibrium asks for newline(); the other three continue its row, so a button put
// before it would have to take over the break.
TeachingOrbitsPanel::TeachingOrbitsPanel(std::string const& title, bool const&, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "16-Teaching_Orbits_Help"), heading(panel().newline(), "", "Teaching Orbits Commands:"),
      firstEquilibrium(panel().newline(), "First Equilibrium", true, neverQuiet(), true),
      equilibria(panel().no_newline(), "Equilibria", true, neverQuiet(), true),
      secondEquilibrium(panel().no_newline(), "Second Equilibrium", true, neverQuiet(), true),
      profileOrbit(panel().no_newline(), "Profile Orbit", true, neverQuiet(), true) {
  display_label(title);
  show();
}
