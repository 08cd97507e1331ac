/*
 * Opens a window around one set of settings widgets, passing the notifiers it is given straight on
 * to them. The panel keeps no setting of its own.
 */
#include "gui/BifurcationLociSettingsPanel.h"

#include "kestra/Frame.h"
#include "kestra/GUI.h"

// The widgets take the arguments in another order than this constructor: boundaryExtensions comes
// after the families, and the double-sonic and secondary-bifurcation settings after the exclusion
// factor. Several share a type, such as family, leftFamily and rightFamily, so a swapped pair
// would still compile.
BifurcationLociSettingsPanel::BifurcationLociSettingsPanel(
    bool boundaryExtensions, std::string const& title, Notifier<Family>& family,
    Notifier<CurveAttributes>& inflectionAttributes, Notifier<Family>& leftFamily, Notifier<Family>& rightFamily,
    Notifier<Projection>& doubleSonicProjection, Notifier<CurveAttributes>& doubleSonicAttributes,
    Notifier<Projection>& secondaryBifurcationProjection, Notifier<CurveAttributes>& secondaryBifurcationAttributes,
    Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
    Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
    Notifier<double>& exclusionFactor4D, ModelBifurcationLociWidgetsCreator const& creator)
    : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      settings(panel(), family, inflectionAttributes, leftFamily, rightFamily, boundaryExtensions, boundarySide,
               characteristicSide, extensionProjection, signsChoice, exclusionFactor4D, doubleSonicProjection,
               doubleSonicAttributes, secondaryBifurcationProjection, secondaryBifurcationAttributes, creator) {
  display_label(title);
  show();
}
