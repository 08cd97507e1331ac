/*
 * Lays out the bifurcation-loci page from parts that do their own work. The first row holds help
 * and three modifier buttons, and the commands and settings follow from new rows. A modifier
 * pressed in the first row is kept in the shared command state until a command button uses it.
 */
#include "gui/BifurcationLociTab.h"

// boundaryExtensions goes to both commands and settings, so the two parts follow the same flag.
// The tab base is built first, which lets the members use *this as their widget group.
BifurcationLociTab::BifurcationLociTab(
    plenar::Tabs& tabs, Notifier<Family>& family, Notifier<CurveAttributes>& inflectionAttributes,
    Notifier<Family>& leftFamily, Notifier<Family>& rightFamily, bool boundaryExtensions,
    Notifier<BoundarySide>& boundarySide, Notifier<CharacteristicSide>& characteristicSide,
    Notifier<Projection>& extensionProjection, Notifier<SignsChoice>& signsChoice, Notifier<double>& exclusionFactor4D,
    Notifier<Projection>& doubleSonicProjection, Notifier<CurveAttributes>& doubleSonicAttributes,
    Notifier<Projection>& secondaryBifurcationProjection, Notifier<CurveAttributes>& secondaryBifurcationAttributes,
    ModelBifurcationLociWidgetsCreator const& creator)
    : plenar::Tab(tabs, "Bifurcation Loci", plenar::WidgetGroup::Horizontal), help(*this, "13-Bifurcation_Loci_Help"),
      unclassified(*this, "Unclassified ->", CommandState::Unclassified, true),
      closestPoint(*this, "Closest Point ->", CommandState::ClosestPoint, true),
      redraw(*this, "Redraw ->", CommandState::Redraw, true), commands(newline(), boundaryExtensions),
      settings(newline(), family, inflectionAttributes, leftFamily, rightFamily, boundaryExtensions, boundarySide,
               characteristicSide, extensionProjection, signsChoice, exclusionFactor4D, doubleSonicProjection,
               doubleSonicAttributes, secondaryBifurcationProjection, secondaryBifurcationAttributes, creator) {}
