/*
 * Builds the bifurcation-loci settings by handing one widget group from member to member, so the
 * order of construction is the layout. Members set up with newline() begin a row and those with
 * no_newline() continue it. The notifiers are passed straight through to the widgets that edit
 * them, and boundaryRow() decides whether the optional row exists. The model's creator gets the
 * group last and so adds its widgets below the rest.
 */
#include "gui/BifurcationLociSettingsWidgets.h"

namespace {

// The boundary-extension row, on a row of its own, when the flag is set.
std::unique_ptr<BoundaryExtensionSettingsWidgets> boundaryRow(plenar::WidgetGroup& group, bool boundaryExtensions,
                                                              Notifier<BoundarySide>& boundarySide,
                                                              Notifier<CharacteristicSide>& characteristicSide,
                                                              Notifier<Projection>& extensionProjection,
                                                              Notifier<SignsChoice>& signsChoice) {
  // Returning before group.newline() is evaluated leaves the group untouched, so a model without
  // boundary extensions gets no empty row between the inflection and double-sonic settings.
  if (!boundaryExtensions) return nullptr;
  return std::make_unique<BoundaryExtensionSettingsWidgets>(group.newline(), boundarySide, characteristicSide,
                                                            extensionProjection, signsChoice);
}

}  // namespace

// C++ initializes members in the order the struct declares them, whatever the order of this list.
// Moving a declaration in the header therefore moves the widget on the page and can put it in
// another row; keep both orders the same.
BifurcationLociSettingsWidgets::BifurcationLociSettingsWidgets(
    plenar::WidgetGroup& group, Notifier<Family>& familySetting, Notifier<CurveAttributes>& inflectionAttributesSetting,
    Notifier<Family>& leftFamilySetting, Notifier<Family>& rightFamilySetting, bool boundaryExtensions,
    Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
    Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
    Notifier<double>& exclusionFactor4DSetting, Notifier<Projection>& doubleSonicProjectionSetting,
    Notifier<CurveAttributes>& doubleSonicAttributesSetting, Notifier<Projection>& secondaryBifurcationProjectionSetting,
    Notifier<CurveAttributes>& secondaryBifurcationAttributesSetting, ModelBifurcationLociWidgetsCreator const& creator)
    : inflectionHeading(group.newline(), "", "Inflection Settings:"), family(group.no_newline(), familySetting),
      inflectionAttributes(group.no_newline(), inflectionAttributesSetting),
      boundaryExtension(
          boundaryRow(group, boundaryExtensions, boundarySide, characteristicSide, extensionProjection, signsChoice)),
      doubleSonicHeading(group.newline(), "", "Double Sonic Settings:"),
      leftFamily(group.no_newline(), leftFamilySetting), rightFamily(group.no_newline(), rightFamilySetting),
      doubleSonicProjection(group.no_newline(), doubleSonicProjectionSetting),
      exclusionFactor4D(group.no_newline(), exclusionFactor4DSetting),
      doubleSonicAttributes(group.no_newline(), doubleSonicAttributesSetting),
      secondaryBifurcationHeading(group.newline(), "", "Sec. Bif. Settings:"),
      secondaryBifurcationProjection(group.no_newline(), secondaryBifurcationProjectionSetting),
      secondaryBifurcationAttributes(group.no_newline(), secondaryBifurcationAttributesSetting),
      modelWidgets(creator.create(group.newline())) {}
