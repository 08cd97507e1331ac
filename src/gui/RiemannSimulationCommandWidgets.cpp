/*
 * Builds one row from the heading and its three command buttons: the heading takes the group as it
 * comes, and each button asks for no_newline() so that it stays beside it.
 */
#include "gui/RiemannSimulationCommandWidgets.h"

RiemannSimulationCommandWidgets::RiemannSimulationCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Riemann Simulation Commands:"),
      leftState(group.no_newline(), "Riemann Sim. Left State", false, neverQuiet(), true),
      rightState(group.no_newline(), "Riemann Sim. Right State", false, neverQuiet(), true),
      simulation(group.no_newline(), "Riemann Simulation", false, neverQuiet(), true) {}
