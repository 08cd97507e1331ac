#pragma once
// The panel "Bifurcation Loci Settings": the settings of the bifurcation
// loci, always under the root frame.
// The boundary sides come first: toolkit headers bring X11 macros such as
// None, one of the sides' names.
#include "BrentaEnums.h"

#include <string>

#include "kestra/PanelWin.h"
#include "gui/BifurcationLociSettingsWidgets.h"

class BifurcationLociSettingsPanel : public plenar::WaterfallPanelWin {
public:
  BifurcationLociSettingsPanel(bool boundaryExtensions, std::string const& title, Notifier<Family>& family,
                               Notifier<CurveAttributes>& inflectionAttributes, Notifier<Family>& leftFamily,
                               Notifier<Family>& rightFamily, Notifier<Projection>& doubleSonicProjection,
                               Notifier<CurveAttributes>& doubleSonicAttributes,
                               Notifier<Projection>& secondaryBifurcationProjection,
                               Notifier<CurveAttributes>& secondaryBifurcationAttributes,
                               Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
                               Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
                               Notifier<double>& exclusionFactor4D, ModelBifurcationLociWidgetsCreator const& creator);

  BifurcationLociSettingsWidgets settings;
};
