/*
 * Assembles the panel from a help button, the locus commands and a settings button, then labels
 * and shows it.
 */
#include "gui/BifurcationLociPanel.h"

#include "kestra/GUI.h"

BifurcationLociPanel::BifurcationLociPanel(bool boundaryExtensions, std::string const& title, bool const& quiet,
                                           plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "13-Bifurcation_Loci_Help"), commands(panel(), boundaryExtensions),
      settings(panel(), "Bifurcation Loci Settings...", false, quiet, true) {
  display_label(title);
  // Shown only now, when the widgets and the title are in place.
  show();
}
