/*
 * Puts a heading on a new line of the widget group and adds the command buttons after it; they are
 * constructed in the order the header declares them, not the order of this initializer list.
 */
#include "gui/BifurcationLociCommandWidgets.h"

BifurcationLociCommandWidgets::BifurcationLociCommandWidgets(plenar::WidgetGroup& group, bool boundaryExtensions)
    : heading(group.newline(), "", "Bif. Loci Commands:"), inflection(group, "Inflection", false, neverQuiet(), true),
      coincidence(group, "Coincidence", false, neverQuiet(), true),
      bogdanovTakens(group, "BogdanovTakens", false, neverQuiet(), true),
      doubleSonic(group, "Double Sonic", false, neverQuiet(), true),
      secondaryBifurcation(group, "Secondary Bifurcation", true, neverQuiet(), true) {
  // Created last, after the fixed buttons. Without boundary extensions the pointer stays null, so
  // users must test it first.
  if (boundaryExtensions)
    boundaryExtension = std::make_unique<CommandButtonWidget>(group, "Boundary Extension", false, neverQuiet(), true);
}
