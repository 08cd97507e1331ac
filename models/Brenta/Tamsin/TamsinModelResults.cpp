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
                   zul.coincidenceAttributes.value_, zul.speedInterval, zul.parallelMode.value_) {}

TamsinModelResults::~TamsinModelResults() = default;
