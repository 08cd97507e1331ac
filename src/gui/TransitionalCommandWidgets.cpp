/*
 * Lays out the whole transitional commands, as against their single teaching steps, in three rows.
 */
#include "gui/TransitionalCommandWidgets.h"

// The map is passed the bare group since its constructor starts the row itself; a newline() here
// as well would ask for two breaks.
TransitionalCommandWidgets::TransitionalCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Transitional Commands:"),
      hugoniot(group.no_newline(), "Hugoniot", true, neverQuiet(), true),
      sotomayorLine(group.no_newline(), "Sotomayor Line", false, neverQuiet(), true),
      connectionHeading(group.newline(), "", "Saddle to Saddle Connection:"),
      ssConnection(group.no_newline(), "Saddle to Saddle Connection", false, neverQuiet(), true),
      ssConnectionDrag(group.no_newline(), "Saddle to Saddle Connection Drag", false, neverQuiet(), true),
      ssnConnection(group.no_newline(), "Saddle to Saddle-Node Connection", false, neverQuiet(), true),
      map(group) {}
