/*
 * Puts the extension settings in a window of their own. The window only passes the notifiers on to
 * its widgets, which are the same ones the Extensions page uses.
 */
#include "gui/ExtensionsSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// There is no parent parameter, unlike in the panels that default to the root frame, so a caller
// cannot place this window elsewhere.
ExtensionsSettingsPanel::ExtensionsSettingsPanel(std::string const& title, Notifier<Family>& family,
                                                 Notifier<CharacteristicSide>& characteristicSide,
                                                 Notifier<Projection>& extensionProjection,
                                                 Notifier<SignsChoice>& signsChoice,
                                                 Notifier<CorrespondenceMode>& correspondenceMode,
                                                 Notifier<double>& exclusionFactor3D,
                                                 Notifier<CurveAttributes>& attributes)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), family, characteristicSide, extensionProjection, signsChoice, correspondenceMode,
               exclusionFactor3D, attributes) {
  // Labelled before it is shown, so the window first appears with its title.
  display_label(title);
  show();
}
