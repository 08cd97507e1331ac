#pragma once
// The orbit commands: eigenvectors at a shock, viscous-profile orbits and
// flows, the Poincare segment on one row; the invariant manifolds on the
// next.
#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct OrbitsCommandWidgets {
  explicit OrbitsCommandWidgets(plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  CommandButtonWidget hugoniot;
  CommandButtonWidget shockEigenvectors;
  CommandButtonWidget allEigenvectors;
  CommandButtonWidget profileOrbit;
  CommandButtonWidget profileFlow;
  CommandButtonWidget poincareSegment;
  CommandButtonWidget shockInvariantManifolds;
  CommandButtonWidget allInvariantManifolds;
  CommandButtonWidget connectedInvariantManifolds;
  CommandButtonWidget changePointInvariantManifolds;
};
