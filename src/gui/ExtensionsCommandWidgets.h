#pragma once
// The commands of the curve extensions: the modifiers that turn the next
// press of a curve's button into its extension, and the domain boundary's
// button when the model's boundary takes part in extensions.
#include <memory>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/CommandButtonWidget.h"

struct ExtensionsCommandWidgets {
  ExtensionsCommandWidgets(plenar::WidgetGroup& group, bool boundaryExtensions);

  plenar::MessageWidget familyHeading;
  CommandStateButton extension;
  CommandStateButton extensionCorrespondence;
  CommandStateButton extensionFlowCorrespondence;
  CommandStateButton extensionInvariantManifoldsCorrespondence;
  CommandStateButton doubleExtension;
  CommandStateButton doubleExtensionCorrespondence;
  plenar::MessageWidget workAreaHeading;
  CommandStateButton workAreaExtension;
  // Absent when the boundary takes no part in extensions.
  std::unique_ptr<CommandButtonWidget> boundary;
};
