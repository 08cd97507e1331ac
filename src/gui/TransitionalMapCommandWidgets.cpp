/*
 * Supplies the map row that both the transitional commands and their teaching version embed.
 */
#include "gui/TransitionalMapCommandWidgets.h"

// The heading calls newline() itself, so a caller passes its group as it stands. The row stays
// open at the end, and whatever follows must break it.
TransitionalMapCommandWidgets::TransitionalMapCommandWidgets(plenar::WidgetGroup& group)
    : heading(group.newline(), "", "Transitional Map:"),
      addPoint(group.no_newline(), "Add Transitional Point", false, neverQuiet(), true),
      removePoint(group.no_newline(), "Remove Transitional Point", false, neverQuiet(), true),
      map(group.no_newline(), "Transitional Map", false, neverQuiet(), true),
      clearMap(group.no_newline(), "Clear Transitional Map", false, neverQuiet(), true),
      boundary(group.no_newline(), "Transitional Boundary", false, neverQuiet(), true),
      correspondence(group.no_newline(), "Transitional Correspondence", false, neverQuiet(), true) {}
