#pragma once
// The settings of the bifurcation loci, a row each: the inflection locus,
// the boundary extension (when the model's boundary takes part in
// extensions), the double-sonic locus and the secondary-bifurcation locus;
// last the widgets the model adds.
// The boundary sides come first: toolkit headers bring X11 macros such as
// None, one of the sides' names.
#include "BrentaEnums.h"

#include <memory>

#include <FL/Fl_Float_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/WidgetGroup.h"
#include "gui/BoundaryExtensionSettingsWidgets.h"
#include "gui/ModelBifurcationLociWidgetsCreator.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

struct BifurcationLociSettingsWidgets {
  using Attributes = plenar::NotifierToggleGeneral<CurveAttributes, BitsetConverter<CurveAttributes>>;

  BifurcationLociSettingsWidgets(plenar::WidgetGroup& group, Notifier<Family>& family,
                                 Notifier<CurveAttributes>& inflectionAttributes, Notifier<Family>& leftFamily,
                                 Notifier<Family>& rightFamily, bool boundaryExtensions,
                                 Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
                                 Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice,
                                 Notifier<double>& exclusionFactor4D, Notifier<Projection>& doubleSonicProjection,
                                 Notifier<CurveAttributes>& doubleSonicAttributes,
                                 Notifier<Projection>& secondaryBifurcationProjection,
                                 Notifier<CurveAttributes>& secondaryBifurcationAttributes,
                                 ModelBifurcationLociWidgetsCreator const& creator);

  plenar::MessageWidget inflectionHeading;
  plenar::NotifierChoice<Family, 0> family;
  Attributes inflectionAttributes;
  // Absent when the boundary takes no part in extensions.
  std::unique_ptr<BoundaryExtensionSettingsWidgets> boundaryExtension;
  plenar::MessageWidget doubleSonicHeading;
  plenar::NotifierChoice<Family, 0> leftFamily;
  plenar::NotifierChoice<Family, 0> rightFamily;
  plenar::NotifierChoice<Projection, 0> doubleSonicProjection;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> exclusionFactor4D;
  Attributes doubleSonicAttributes;
  plenar::MessageWidget secondaryBifurcationHeading;
  plenar::NotifierChoice<Projection, 0> secondaryBifurcationProjection;
  Attributes secondaryBifurcationAttributes;
  // What the model's creator built.
  std::shared_ptr<void> modelWidgets;
};
