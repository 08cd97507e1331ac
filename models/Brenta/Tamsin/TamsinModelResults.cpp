/*
 * Wires the closed-form loci into chains on the application's settings, grids and scales. The
 * unclassified Hugoniot locus feeds the classified one; the unclassified secondary-bifurcation
 * locus feeds its classification, which in turn feeds the correspondence result and the curve
 * extension. Members are initialised in the header's order, so a source must stay declared before
 * what is built on it, and secBifSense_ before the two loci that take its value.
 */
#include "TamsinModelResults.h"

#include "app/ZUL.h"

// The application object's law is the model's own law (the model hands the
// same object to both), so either may be used.
TamsinModelResults::TamsinModelResults(ZUL& zul, TamsinConsLaw const& law)
    : ModelResults(zul), law_(law), secBifProjection_(zul.secondaryBifurcationProjection.value_),
      secBifSense_(zul.sense.value_, "Sec. Bif. "), secBifLineLabel_(TamsinSecBifLineLabel::All, ""),
      unclassifiedHugoniot_(zul.consLaw, zul.scales, zul.grid, zul.refState.value_),
      hugoniot_(unclassifiedHugoniot_, zul.sense.value_, zul.consLaw, zul.scales, zul.grid,
                zul.hugoniotAttributes.value_, zul.hugoniotProjection.value_, zul.speedInterval),
      coincidence_(zul.consLaw, zul.scales, zul.gridValues, zul.sense.value_, zul.curve2DProjection.value_,
                   zul.coincidenceAttributes.value_, zul.speedInterval, zul.parallelMode.value_),
      unclassifiedSecBif_(law_, zul.scales, zul.leftGrid, zul.rightGrid, zul.parallelMode.value_,
                          zul.noPrecalculation.value_, zul.exclusionFactor4D.value_, secBifSense_.value_,
                          secBifProjection_),
      secBif_(unclassifiedSecBif_, law_, zul.scales, secBifSense_.value_, secBifProjection_,
              zul.secondaryBifurcationAttributes.value_),
      equilibria_(zul.unclassifiedEquilibria),
      secBifCorrespResult_(law_, zul.scales, secBif_.correspondence(), zul.sense.value_, secBifProjection_,
                           zul.secondaryBifurcationAttributes.value_, zul.clickPoint, zul.refShockWave, equilibria_),
      secBifExtension_(secBif_, law_, zul.scales, zul.grid, zul.parameterGrid, zul.speedInterval, zul.family.value_,
                       zul.sense.value_, secBifProjection_, zul.characteristicSide.value_, zul.signsChoice.value_,
                       zul.extensionCurveAttributes.value_, zul.parallelMode.value_, zul.exclusionFactor4D.value_) {}

TamsinModelResults::~TamsinModelResults() = default;

// Defined here because the header only declares Equilibria, while the call needs the full type.
// The constructor merely binds the reference, so the application's equilibria must have been built
// by the time this runs.
void TamsinModelResults::EquilibriaMake::make() { equilibria_.make(); }
