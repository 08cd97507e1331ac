#pragma once
// The commands of the bifurcation loci: inflection, coincidence,
// Bogdanov-Takens, double-sonic and secondary-bifurcation loci, and the
// boundary extension when the model's boundary takes part in extensions.
#include <memory>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct BifurcationLociCommandWidgets {
  BifurcationLociCommandWidgets(plenar::WidgetGroup& group, bool boundaryExtensions);

  plenar::MessageWidget heading;
  CommandButtonWidget inflection;
  CommandButtonWidget coincidence;
  CommandButtonWidget bogdanovTakens;
  CommandButtonWidget doubleSonic;
  CommandButtonWidget secondaryBifurcation;
  // Absent when the boundary takes no part in extensions.
  std::unique_ptr<CommandButtonWidget> boundaryExtension;
};
