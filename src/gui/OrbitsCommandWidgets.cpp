/*
 * Builds the heading and ten command buttons in two rows: six buttons beside the heading, then the
 * four for invariant manifolds.
 */
#include "gui/OrbitsCommandWidgets.h"

// neverQuiet() fills the argument slot where OrbitsPanel passes its own quiet flag for its two
// panel buttons, so these buttons do not follow that flag. The single newline() starts the
// manifold row.
OrbitsCommandWidgets::OrbitsCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Orbits Commands:"), hugoniot(group.no_newline(), "Hugoniot", true, neverQuiet(), true),
      shockEigenvectors(group.no_newline(), "Shock Eigenvectors", false, neverQuiet(), true),
      allEigenvectors(group.no_newline(), "All Eigenvectors", true, neverQuiet(), true),
      profileOrbit(group.no_newline(), "Profile Orbit", true, neverQuiet(), true),
      profileFlow(group.no_newline(), "Profile Flow", false, neverQuiet(), true),
      poincareSegment(group.no_newline(), "Poincare Segment", false, neverQuiet(), true),
      shockInvariantManifolds(group.newline(), "Shock Invariant Manifolds", false, neverQuiet(), true),
      allInvariantManifolds(group.no_newline(), "All Invariant Manifolds", true, neverQuiet(), true),
      connectedInvariantManifolds(group.no_newline(), "Connected Invariant Manifolds", false, neverQuiet(), true),
      changePointInvariantManifolds(group.no_newline(), "Change Point Invariant Manifolds", true, neverQuiet(), true) {}
