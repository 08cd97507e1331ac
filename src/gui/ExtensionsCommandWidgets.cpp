/*
 * Lays out the extension commands in rows as the members are constructed. The modifiers each carry
 * the CommandState they stand for, while the boundary's button is a plain command and is made only
 * on request.
 */
#include "gui/ExtensionsCommandWidgets.h"

// A newline() call starts a row and no_newline() stays on it, so the declaration order in the
// header is also the order on screen.
ExtensionsCommandWidgets::ExtensionsCommandWidgets(plenar::WidgetGroup& group, bool boundaryExtensions)
    : familyHeading(group.newline(), "", "Extension by Family:"),
      extension(group.no_newline(), "Extension ->", CommandState::Extension, true),
      extensionCorrespondence(group.no_newline(), "Extension Correspondence ->", CommandState::ExtensionCorrespondence,
                              true),
      extensionFlowCorrespondence(group.no_newline(), "Extension Flow Correspondence ->",
                                  CommandState::ExtensionFlowCorrespondence, true),
      extensionInvariantManifoldsCorrespondence(group.newline(), "Extension Invariant Manifolds Correspondence ->",
                                                CommandState::ExtensionInvariantManifoldsCorrespondence, true),
      doubleExtension(group.no_newline(), "Double Extension ->", CommandState::DoubleExtension, true),
      doubleExtensionCorrespondence(group.no_newline(), "Double Extension Correspondence ->",
                                    CommandState::DoubleExtensionCorrespondence, true),
      workAreaHeading(group.newline(), "", "Extension Limited by WorkArea: "),
      workAreaExtension(group.no_newline(), "WorkArea Extension ->", CommandState::WorkAreaExtension, true) {
  // Runs after all the fixed members, so the button ends the work area's row. With false the
  // pointer stays null, and users must test it first.
  if (boundaryExtensions)
    boundary = std::make_unique<CommandButtonWidget>(group.no_newline(), "Boundary", false, neverQuiet(), true);
}
